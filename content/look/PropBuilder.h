#pragma once
// Builds the site's low-poly props from the engine's primitive shapes: rounded blocks, posts,
// boulders, fences, barrels, plants. Meshes and materials are shared between props of one build
// so the renderer draws repeated props instanced.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/look/SitePalette.h"
#include "engine/core/Math.h"
#include "engine/core/MeshData.h"
#include "engine/render/Material.h"

namespace engine
{
class GameObject;
class Mesh;
class Transform;
class World;
} // namespace engine

namespace content
{
class PropBuilder
{
public:
    PropBuilder(engine::World& world, SitePalette palette);

    const SitePalette& Palette() const { return _palette; }
    engine::World& World() const { return _world; }

    // An empty object placed under `parent` (local position, turned `yaw` degrees about Y).
    engine::GameObject& Group(const std::string& name, engine::Transform* parent, engine::Vec3 position,
                              float yaw = 0.0f);

    // [Shapes] positions are local to the parent. Blocks and balls are placed by their centre,
    // posts, spikes and trunks stand on their base.
    engine::GameObject& Block(const std::string& name, engine::Transform* parent, engine::Vec3 size,
                              engine::Vec3 centre, engine::Color color, float radius = 0.12f);
    engine::GameObject& Post(const std::string& name, engine::Transform* parent, float radius, float height,
                             engine::Vec3 base, engine::Color color, int sides = 10);
    engine::GameObject& Ball(const std::string& name, engine::Transform* parent, float radius,
                             engine::Vec3 centre, engine::Color color);
    engine::GameObject& Spike(const std::string& name, engine::Transform* parent, float radius, float height,
                              engine::Vec3 base, engine::Color color, int sides = 8);
    engine::GameObject& Ring(const std::string& name, engine::Transform* parent, float radius, float tube,
                             engine::Vec3 centre, engine::Color color);
    engine::GameObject& Ramp(const std::string& name, engine::Transform* parent, engine::Vec3 size,
                             engine::Vec3 centre, engine::Color color);
    // A faceted lump of rock of about `size`, its shape fixed by `seed`.
    engine::GameObject& Boulder(const std::string& name, engine::Transform* parent, engine::Vec3 size,
                                engine::Vec3 centre, engine::Color color, unsigned seed);
    // Flat ground patch facing up, lifted by `lift` to sit above what lies below it.
    engine::GameObject& Patch(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              engine::Vec3 centre, engine::Color color, float lift = 0.0f);

    // [Props] standing on `base`.
    engine::GameObject& Fence(engine::Transform* parent, engine::Vec3 from, engine::Vec3 to);
    engine::GameObject& Barrel(engine::Transform* parent, engine::Vec3 base);
    engine::GameObject& Crate(engine::Transform* parent, engine::Vec3 base, float size, float yaw);
    engine::GameObject& Cactus(engine::Transform* parent, engine::Vec3 base, float height);
    engine::GameObject& Pine(engine::Transform* parent, engine::Vec3 base, float height);
    engine::GameObject& Lamp(engine::Transform* parent, engine::Vec3 base);
    engine::GameObject& Cone(engine::Transform* parent, engine::Vec3 base); // a striped traffic cone
    engine::GameObject& TyreStack(engine::Transform* parent, engine::Vec3 base);

    // [Colliders] an invisible static box that the loader cannot pass (centre and full size).
    engine::GameObject& Blocker(const std::string& name, engine::Transform* parent, engine::Vec3 centre,
                                engine::Vec3 size);

    std::shared_ptr<engine::Material> Paint(engine::Color color,
                                            engine::SurfacePattern pattern = engine::SurfacePattern::None,
                                            float patternScale = 1.0f, engine::Color patternColor = {});

private:
    std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                             const std::function<engine::MeshData()>& make);
    engine::GameObject& Shape(const std::string& name, engine::Transform* parent, engine::Vec3 position,
                              std::shared_ptr<engine::Mesh> mesh, engine::Color color);

    engine::World& _world;
    SitePalette _palette;
    std::map<std::string, std::shared_ptr<engine::Mesh>> _meshes;
    std::map<std::string, std::shared_ptr<engine::Material>> _materials;
};
} // namespace content
