/*
 * Registers two templates: a fuel barrel, and the refuelling building on whose pad barrels are set
 * out. The building is put together from simple shapes, then given a solid block for the pump
 * house, a trigger over the front of the pad, and a RefuelingBuilding component that knows the
 * spawn point and the step between barrels. The barrel is only a shape with a Fuel component.
 */
#include "content/economy/RefuelingBuildingTemplate.h"

#include "content/vehicles/VehicleShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"

namespace content
{
namespace
{
const engine::Color RED{0.86f, 0.22f, 0.2f, 1.0f};
const engine::Color WHITE{0.95f, 0.94f, 0.9f, 1.0f};
const engine::Color DARK{0.22f, 0.23f, 0.26f, 1.0f};
const engine::Color CONCRETE{0.78f, 0.76f, 0.72f, 1.0f};

engine::GameObject& BuildBarrel(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& barrel = world.CreateObject("FuelBarrel", context.parent);
    engine::Transform* b = &barrel.GetTransform();
    VehicleShapes::Post(world, "Drum", b, 0.32f, 0.85f, {}, RED);
    // The bands are 0.015 wider in radius than the drum, so they stand out from its surface
    // instead of sharing it.
    VehicleShapes::Post(world, "BandLow", b, 0.335f, 0.06f, {0.0f, 0.2f, 0.0f}, WHITE);
    VehicleShapes::Post(world, "BandHigh", b, 0.335f, 0.06f, {0.0f, 0.6f, 0.0f}, WHITE);
    VehicleShapes::Post(world, "Cap", b, 0.08f, 0.06f, {0.12f, 0.85f, 0.0f}, DARK);
    barrel.AddComponent<game::Fuel>();
    return barrel;
}

engine::GameObject& BuildBuilding(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& root = world.CreateObject("RefuelingBuilding", context.parent);
    engine::Transform* r = &root.GetTransform();
    VehicleShapes::Block(world, "Pad", r, {5.0f, 0.12f, 4.0f}, {0.0f, 0.06f, 0.0f}, CONCRETE);
    VehicleShapes::Block(world, "PumpHouse", r, {2.2f, 2.2f, 1.8f}, {-1.4f, 1.1f, 1.4f}, WHITE);
    VehicleShapes::Block(world, "Roof", r, {2.5f, 0.3f, 2.1f}, {-1.4f, 2.35f, 1.4f}, RED);
    VehicleShapes::Post(world, "Tank", r, 0.9f, 2.6f, {1.3f, 0.0f, 1.6f}, RED);
    VehicleShapes::Post(world, "Pipe", r, 0.1f, 2.0f, {0.3f, 0.0f, 1.7f}, DARK);
    // The solid part is a separate object that repeats the pump house's centre and size, so move
    // or resize the two together.
    engine::GameObject& house = world.CreateObject("PumpHouseBlock", r);
    house.GetTransform().SetLocalPosition({-1.4f, 1.1f, 1.4f});
    house.AddComponent<engine::BoxCollider>(engine::Vec3{2.2f, 2.2f, 1.8f});

    // The height equals the top of the pad, 0.06 + 0.06 = 0.12, so barrels stand on it.
    engine::GameObject& spawn = VehicleShapes::Point(world, "FuelSpawnPoint", r, {-1.9f, 0.12f, -0.6f});
    auto& area = root.AddComponent<engine::BoxCollider>(engine::Vec3{4.0f, 2.5f, 3.2f});
    // The area covers z -2 to 1.2, starting at the pad's front edge.
    area.SetCenter({0.0f, 1.25f, -0.4f});
    area.SetTrigger(true);
    // A step of 0.75 leaves a gap of 0.08 between barrels, whose bands are 0.67 across.
    auto& building = root.AddComponent<game::RefuelingBuilding>();
    // The stack runs along the pad's front edge.
    building.SetParts(&spawn.GetTransform(), {0.75f, 0.0f, 0.0f});
    return root;
}
} // namespace

void RefuelingBuildingTemplate::Register(engine::World& world)
{
    world.Templates().Register(BARREL, BuildBarrel);
    world.Templates().Register(NAME, BuildBuilding);
}
} // namespace content
