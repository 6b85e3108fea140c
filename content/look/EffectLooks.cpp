#include "content/look/EffectLooks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace content
{
namespace
{
using engine::Color;
using engine::Vec3;

// Glints: a few a second, each a quick flash.
constexpr float SPARKLES_PER_SECOND = 6.0f;
constexpr float SPARKLE_LIFETIME = 0.45f;
constexpr float SPARKLE_SIZE = 0.2f;

// The collapse: one big puff and a second, smaller one as the pieces land.
constexpr int DUST_FIRST_PUFF = 28;
constexpr int DUST_SECOND_PUFF = 14;
constexpr float DUST_SECOND_PUFF_AT = 0.25f;
constexpr float DUST_LIFETIME_MIN = 0.9f;
constexpr float DUST_LIFETIME_MAX = 1.5f;

Color Lighter(Color c, float towardWhite, float alpha)
{
    return {c.r + (1.0f - c.r) * towardWhite, c.g + (1.0f - c.g) * towardWhite,
            c.b + (1.0f - c.b) * towardWhite, alpha};
}
} // namespace

std::shared_ptr<engine::Material> EffectLooks::SparkleMaterial()
{
    return engine::Material::Make({.name = "Site/Sparkle",
                                   .baseColor = {1.0f, 1.0f, 1.0f, 1.0f},
                                   .emission = {1.0f, 1.0f, 1.0f, 1.0f},
                                   .transparent = true,
                                   .unlit = true});
}

engine::ParticleSystem& EffectLooks::GemSparkle(engine::World& world, engine::Transform& gem, float gemRadius,
                                                Color tint, std::shared_ptr<engine::Material> material)
{
    engine::ParticleSystemDesc desc;
    desc.looping = true;
    desc.playOnAwake = true;
    desc.duration = 1.0f;
    desc.maxParticles = 8;
    desc.rateOverTime = SPARKLES_PER_SECOND;
    desc.startLifetime = {SPARKLE_LIFETIME * 0.7f, SPARKLE_LIFETIME};
    desc.startSpeed = {0.25f, 0.5f}; // out of the gem, where they show
    desc.startSize = {SPARKLE_SIZE * 0.7f, SPARKLE_SIZE};
    desc.gravityModifier = 0.0f;
    desc.spinSpeed = 360.0f;
    desc.shape = engine::ParticleShape::Sphere;
    desc.shapeRadius = gemRadius * 1.1f;
    // A glint pops out at full size and shrinks away, bright to the end.
    desc.sizeStart = 1.0f;
    desc.sizeEnd = 0.0f;
    desc.colorStart = Lighter(tint, 0.9f, 1.0f);
    desc.colorEnd = Lighter(tint, 0.95f, 0.9f);
    desc.simulationSpace = engine::ParticleSimulationSpace::Local;
    // The same size of glint on a small gem in the rock as on a big one off the belt.
    desc.scalingMode = engine::ParticleScalingMode::Local;
    engine::GameObject& object = world.CreateObject("Sparkle", &gem);
    auto& sparkle = object.AddComponent<engine::ParticleSystem>(desc);
    sparkle.SetMaterial(std::move(material));
    return sparkle;
}

EffectLooks::DustLook EffectLooks::MakeDustLook()
{
    return {engine::Mesh::Make(engine::Primitives::Sphere(0.5f, 8, 12), "Site/DustPuff"),
            engine::Material::Make({.name = "Site/CollapseDust",
                                    .baseColor = {1.0f, 1.0f, 1.0f, 1.0f},
                                    .transparent = true,
                                    .unlit = true})};
}

engine::ParticleSystem& EffectLooks::CollapseDust(engine::World& world, engine::Transform& wall,
                                                  Vec3 localCentre, Vec3 wallSize, Color rockColor,
                                                  const DustLook& look)
{
    engine::ParticleSystemDesc desc;
    desc.looping = false;
    desc.duration = 1.0f;
    desc.maxParticles = DUST_FIRST_PUFF + DUST_SECOND_PUFF;
    desc.bursts = {{.time = 0.0f, .minCount = DUST_FIRST_PUFF, .maxCount = DUST_FIRST_PUFF},
                   {.time = DUST_SECOND_PUFF_AT, .minCount = DUST_SECOND_PUFF, .maxCount = DUST_SECOND_PUFF}};
    desc.startLifetime = {DUST_LIFETIME_MIN, DUST_LIFETIME_MAX};
    desc.startSpeed = {1.0f, 2.6f};
    const float span = std::max(wallSize.x, wallSize.y);
    desc.startSize = {span * 0.16f, span * 0.26f};
    desc.gravityModifier = -0.02f; // the cloud hangs and drifts up a little
    desc.drag = 2.2f;
    desc.spinSpeed = 60.0f;
    desc.shape = engine::ParticleShape::Sphere;
    desc.shapeRadius = span * 0.45f;
    desc.sizeStart = 0.6f;
    desc.sizeEnd = 1.5f;
    desc.colorStart = Lighter(rockColor, 0.45f, 0.85f);
    desc.colorEnd = Lighter(rockColor, 0.7f, 0.0f);
    desc.simulationSpace = engine::ParticleSimulationSpace::World;
    engine::GameObject& object = world.CreateObject("CollapseDust", &wall);
    // Low on the wall: the cloud rolls out along the ground where the pieces land.
    object.GetTransform().SetLocalPosition(localCentre + Vec3{0.0f, -wallSize.y * 0.3f, 0.0f});
    auto& dust = object.AddComponent<engine::ParticleSystem>(desc);
    dust.SetMesh(look.puff);
    dust.SetMaterial(look.material);
    return dust;
}
} // namespace content
