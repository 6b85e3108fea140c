#pragma once
// The site's small effects that belong to one object rather than to the shared effect kinds:
// the glints that make gems read as treasure wherever they lie, and the cloud of dust a wall
// throws up as it comes down.
#include <memory>

#include "engine/core/Math.h"

namespace engine
{
class GameObject;
class Material;
class Mesh;
class ParticleSystem;
class Transform;
class World;
} // namespace engine

namespace content
{
class EffectLooks
{
public:
    // The glow-through material every gem's glints share (make one per set of templates).
    static std::shared_ptr<engine::Material> SparkleMaterial();
    // A slow stream of white and tinted glints around a gem, following it wherever it goes
    // (the wall, the ground, the belt, the ladle). Plays from the moment the gem exists.
    static engine::ParticleSystem& GemSparkle(engine::World& world, engine::Transform& gem, float gemRadius,
                                              engine::Color tint, std::shared_ptr<engine::Material> material);
    // The soft round puff and its see-through material that every wall's dust shares.
    struct DustLook
    {
        std::shared_ptr<engine::Mesh> puff;
        std::shared_ptr<engine::Material> material;
    };
    static DustLook MakeDustLook();
    // A puff of rock dust across the foot of a wall of the given size (width, height, depth),
    // laid down in the world so it stays where the wall stood; plays on request.
    static engine::ParticleSystem& CollapseDust(engine::World& world, engine::Transform& wall,
                                                engine::Vec3 localCentre, engine::Vec3 wallSize,
                                                engine::Color rockColor, const DustLook& look);
};
} // namespace content
