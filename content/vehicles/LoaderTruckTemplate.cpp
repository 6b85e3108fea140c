#include "content/vehicles/LoaderTruckTemplate.h"

#include <string>
#include <vector>

#include "content/vehicles/VehicleShapes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Easing.h"
#include "game/player/PlayerController.h"
#include "game/player/TruckCollector.h"
#include "game/player/TruckSettings.h"
#include "game/player/TruckUpgradeFx.h"
#include "game/player/WheelDust.h"
#include "game/transit/PerkBackpack.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TweenAnimation.h"

namespace content
{
namespace
{
const engine::Color YELLOW{0.98f, 0.74f, 0.16f, 1.0f};
const engine::Color DARK{0.22f, 0.23f, 0.26f, 1.0f};
const engine::Color GLASS{0.55f, 0.78f, 0.92f, 1.0f};
const engine::Color STEEL{0.62f, 0.64f, 0.68f, 1.0f};
const engine::Color DUST{0.88f, 0.79f, 0.64f, 0.45f};
constexpr float WHEEL_RADIUS = 0.42f;
// The cab's roof seen from the ladle.
constexpr engine::Vec3 FOSSIL_STAND{0.0f, 1.6f, -1.95f};
// Puffs per second behind each rear wheel at full speed.
constexpr float DUST_RATE = 26.0f;

// The pile in the ladle: layers of collect points, the lower ones filled first.
std::vector<game::BackpackCollectPreset> BuildLadle(engine::World& world, engine::Transform& ladle)
{
    std::vector<game::BackpackCollectPreset> presets;
    for (int row = 0; row < LoaderTruckTemplate::LADLE_ROWS; ++row)
    {
        game::BackpackCollectPreset preset;
        preset.MaxCapacityPercentage = static_cast<float>(row + 1) / LoaderTruckTemplate::LADLE_ROWS;
        for (int column = 0; column < LoaderTruckTemplate::LADLE_COLUMNS; ++column)
        {
            const float x = -0.6f + 0.4f * static_cast<float>(column);
            for (float z : {-0.25f, 0.2f})
            {
                engine::GameObject& point = VehicleShapes::Point(
                    world, "CollectPoint", &ladle, {x, 0.25f + 0.3f * static_cast<float>(row), z});
                preset.CollectPoints.push_back(&point.GetTransform());
            }
        }
        presets.push_back(std::move(preset));
    }
    return presets;
}

// Barrel slots on the engine deck behind the cab, one layout per level of the barrel-capacity
// upgrade: one barrel in the middle, then two side by side.
std::vector<game::BackpackFuelPlace> BuildBarrelSlots(engine::World& world, engine::Transform& root)
{
    std::vector<game::BackpackFuelPlace> places;
    const std::vector<std::vector<float>> layouts = {
        {0.0f}, {-LoaderTruckTemplate::BARREL_SPACING * 0.5f, LoaderTruckTemplate::BARREL_SPACING * 0.5f}};
    for (std::size_t level = 0; level < layouts.size(); ++level)
    {
        const std::string name = "BarrelSlots_" + std::to_string(level + 1);
        engine::GameObject& layout =
            VehicleShapes::Point(world, name, &root, LoaderTruckTemplate::BARREL_DECK);
        game::BackpackFuelPlace place;
        for (float x : layouts[level])
            place.Presets.emplace_back(
                &VehicleShapes::Point(world, "BarrelSlot", &layout.GetTransform(), {x, 0.0f, 0.0f})
                     .GetTransform());
        places.push_back(std::move(place));
    }
    return places;
}

// A dust emitter behind one rear wheel: soft sandy puffs thrown back and up, swelling and fading
// where they were kicked up.
engine::ParticleSystem& WheelDust(engine::World& world, engine::Transform* model, float x)
{
    engine::GameObject& dust = world.CreateObject("WheelDust", model);
    dust.GetTransform().SetLocalPosition({x, 0.15f, -1.3f});
    dust.GetTransform().SetLocalRotation(engine::math::Euler(-25.0f, 180.0f, 0.0f));
    engine::ParticleSystemDesc desc;
    desc.looping = true;
    desc.maxParticles = 120;
    desc.startLifetime = {0.7f, 1.2f};
    desc.startSpeed = {0.6f, 1.6f};
    desc.startSize = {0.25f, 0.45f};
    desc.gravityModifier = -0.04f; // warm dust rises a little
    desc.drag = 1.8f;
    desc.spinSpeed = 40.0f;
    desc.shape = engine::ParticleShape::Cone;
    desc.shapeRadius = 0.25f;
    desc.coneAngle = 35.0f;
    desc.sizeStart = 0.6f;
    desc.sizeEnd = 2.0f;
    desc.colorStart = DUST;
    desc.colorEnd = {DUST.r, DUST.g, DUST.b, 0.0f};
    auto& system = dust.AddComponent<engine::ParticleSystem>(desc);
    system.SetMesh(engine::Mesh::Make(engine::Primitives::Sphere(0.5f, 4, 8), "DustPuff"));
    return system;
}

// Golden sparkles bursting up around the truck when an upgrade is bought.
engine::GameObject& UpgradeSparkles(engine::World& world, engine::Transform* root)
{
    engine::GameObject& fx = world.CreateObject("UpgradeFx", root);
    fx.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    fx.GetTransform().SetLocalRotation(engine::math::Euler(-90.0f, 0.0f, 0.0f)); // the cone points up
    engine::ParticleSystemDesc desc;
    desc.duration = 0.6f;
    desc.maxParticles = 80;
    desc.startLifetime = {0.6f, 1.0f};
    desc.startSpeed = {3.0f, 6.0f};
    desc.startSize = {0.12f, 0.22f};
    desc.gravityModifier = 0.6f;
    desc.shape = engine::ParticleShape::Cone;
    desc.shapeRadius = 1.4f;
    desc.coneAngle = 30.0f;
    desc.sizeEnd = 0.2f;
    desc.colorStart = {1.0f, 0.86f, 0.3f, 1.0f};
    desc.colorEnd = {1.0f, 0.97f, 0.75f, 0.0f};
    desc.bursts.push_back(
        {.time = 0.0f, .cycleCount = 2, .repeatInterval = 0.15f, .minCount = 24, .maxCount = 30});
    auto& system = fx.AddComponent<engine::ParticleSystem>(desc);
    system.SetMesh(
        engine::Mesh::Make(engine::Primitives::Faceted(engine::Primitives::Sphere(0.5f, 2, 4)), "Sparkle"));
    fx.AddComponent<game::TruckUpgradeFx>();
    fx.SetActive(false);
    return fx;
}

// The model's squash as the truck comes to rest (or pops at an upgrade): it starts from `from` and
// springs back to its own size.
game::SelfTweenController& ScalePunch(engine::World& world, engine::GameObject& model, const char* name,
                                      engine::Vec3 from, float duration, engine::Ease ease)
{
    engine::GameObject& holder = world.CreateObject(name, &model.GetTransform());
    auto& scale = holder.AddComponent<game::TweenAnimation>();
    scale.SetTarget(&model);
    scale.Setup(game::TweenAnimationKind::Scale, from, engine::Vec3{1.0f}, duration, 0.0f, ease);
    return holder.AddComponent<game::SelfTweenController>();
}

// A glowing ring on the ground around the collector while the ladle magnet is on, as wide as the
// magnet's reach.
engine::GameObject& MagnetRing(engine::World& world, engine::Transform* collector)
{
    const float radius = game::TruckSettings{}.MagnetProposalRadius;
    engine::GameObject& ring = world.CreateObject("MagnetFx", collector);
    ring.GetTransform().SetLocalPosition({0.0f, -0.75f, 0.0f});
    auto material = engine::Material::Make({.name = "MagnetRing",
                                            .baseColor = {0.35f, 0.75f, 1.0f, 0.55f},
                                            .emission = {0.15f, 0.35f, 0.5f, 1.0f},
                                            .transparent = true});
    ring.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Make(engine::Primitives::Torus(radius, 0.07f, 48, 6), "MagnetRing"), material);
    return ring;
}

engine::GameObject& BuildTruck(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& truck = world.CreateObject("Truck", context.parent);
    engine::Transform* root = &truck.GetTransform();

    engine::RigidBodyDesc bodyDesc;
    bodyDesc.mass = 900.0f;
    // No air drag: the stick sets the speed; once released, the tyres' grip brings it to rest.
    bodyDesc.drag = 0.0f;
    bodyDesc.friction = 0.9f;
    auto& body = truck.AddComponent<engine::RigidBody>(bodyDesc);
    // The truck turns only by code; it never tips over on a pile.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& hull = truck.AddComponent<engine::BoxCollider>(engine::Vec3{1.7f, 1.1f, 3.0f});
    hull.SetCenter({0.0f, 0.55f, 0.0f});

    // [Looks]
    engine::GameObject& model = world.CreateObject("Model", root);
    engine::Transform* m = &model.GetTransform();
    VehicleShapes::Block(world, "Chassis", m, {1.6f, 0.45f, 2.9f}, {0.0f, 0.62f, 0.0f}, DARK);
    VehicleShapes::Block(world, "Bonnet", m, {1.5f, 0.6f, 1.2f}, {0.0f, 1.05f, -0.75f}, YELLOW);
    VehicleShapes::Block(world, "Cab", m, {1.3f, 0.95f, 0.95f}, {0.0f, 1.6f, -0.2f}, YELLOW);
    VehicleShapes::Block(world, "Windscreen", m, {1.1f, 0.55f, 0.1f}, {0.0f, 1.72f, 0.29f}, GLASS);
    VehicleShapes::Post(world, "Exhaust", m, 0.07f, 0.7f, {0.68f, 1.35f, -1.3f}, DARK);
    VehicleShapes::Block(world, "ArmLeft", m, {0.16f, 0.2f, 1.3f}, {-0.72f, 1.0f, 1.05f}, YELLOW);
    VehicleShapes::Block(world, "ArmRight", m, {0.16f, 0.2f, 1.3f}, {0.72f, 1.0f, 1.05f}, YELLOW);
    engine::GameObject& ladle = world.CreateObject("Ladle", m);
    ladle.GetTransform().SetLocalPosition({0.0f, 0.55f, 1.75f});
    VehicleShapes::Block(world, "LadleFloor", &ladle.GetTransform(), {1.9f, 0.12f, 0.9f}, {0.0f, 0.06f, 0.0f},
                         STEEL);
    VehicleShapes::Block(world, "LadleBack", &ladle.GetTransform(), {1.9f, 0.7f, 0.12f}, {0.0f, 0.4f, -0.45f},
                         STEEL);
    VehicleShapes::Block(world, "LadleSideL", &ladle.GetTransform(), {0.12f, 0.5f, 0.9f},
                         {-0.95f, 0.3f, 0.0f}, STEEL);
    VehicleShapes::Block(world, "LadleSideR", &ladle.GetTransform(), {0.12f, 0.5f, 0.9f}, {0.95f, 0.3f, 0.0f},
                         STEEL);

    game::PlayerController::Parts parts;
    for (float x : {-0.85f, 0.85f})
    {
        parts.ForwardWheels.push_back(
            &VehicleShapes::Wheel(world, "FrontWheel", m, WHEEL_RADIUS, 0.3f, {x, WHEEL_RADIUS, 0.95f}, DARK)
                 .GetTransform());
        parts.Wheels.push_back(
            &VehicleShapes::Wheel(world, "RearWheel", m, WHEEL_RADIUS, 0.3f, {x, WHEEL_RADIUS, -0.95f}, DARK)
                 .GetTransform());
    }
    // Points a carried fossil part is shown at, on the cab's roof (under the ladle, whose pile
    // they belong to: a part flies to its point's place under the ladle), and the trailer's hitch.
    std::vector<engine::Transform*> fossilPoints;
    for (float x : {-0.35f, 0.0f, 0.35f})
        fossilPoints.push_back(&VehicleShapes::Point(world, "FossilPoint", &ladle.GetTransform(),
                                                     FOSSIL_STAND + engine::Vec3{x, 0.0f, 0.0f})
                                    .GetTransform());
    VehicleShapes::Point(world, "TrailerHitch", root, {0.0f, 0.5f, -1.6f});
    std::vector<game::BackpackFuelPlace> fuelPlaces = BuildBarrelSlots(world, *root);

    // [Carrying]
    // The ladle carries the stack: picked-up pieces are parented to it at its collect points.
    auto& backpack = ladle.AddComponent<game::PlayerBackpack>(std::move(fuelPlaces), std::move(fossilPoints));
    backpack.SetCollectPresets(BuildLadle(world, ladle.GetTransform()));

    engine::GameObject& collector = world.CreateObject("Collector", root);
    collector.GetTransform().SetLocalPosition({0.0f, 0.8f, 1.2f});
    auto& collectorVolume = collector.AddComponent<engine::SphereCollider>(1.5f);
    collectorVolume.SetTrigger(true);

    parts.Backpack = &backpack;
    parts.Animator = &truck.AddComponent<engine::Animator>();
    parts.CollectorCollider = &collectorVolume;
    parts.MagnetFx = &MagnetRing(world, &collector.GetTransform());
    parts.TugOffset = {0.0f, 0.0f, -2.4f};
    parts.StopController =
        &ScalePunch(world, model, "StopTween", {1.04f, 0.93f, 1.04f}, 0.5f, engine::Ease::OutElastic);
    parts.UpgradeController =
        &ScalePunch(world, model, "UpgradeTween", engine::Vec3{0.82f}, 0.45f, engine::Ease::OutBack);
    parts.UpgradeFx = &UpgradeSparkles(world, root);
    std::vector<engine::ParticleSystem*> dust{&WheelDust(world, m, -0.85f), &WheelDust(world, m, 0.85f)};
    truck.AddComponent<game::WheelDust>(&body, std::move(dust), DUST_RATE);
    auto& player = truck.AddComponent<game::PlayerController>();
    player.SetParts(std::move(parts));
    collector.AddComponent<game::TruckCollector>(&player);
    return truck;
}
} // namespace

void LoaderTruckTemplate::Register(engine::World& world)
{
    world.Templates().Register(NAME, BuildTruck);
}
} // namespace content
