/*
 * Makes the templates for the coin and gem items and for the converter building with its conveyor.
 * Meshes and materials are created once, when Register runs, and the stored lambdas hold shared
 * pointers to them, so all spawned copies draw with the same assets. Changing such a material on
 * one copy would show on the others too. Spawning then only creates objects, adds physics and
 * rendering, and attaches the game component last.
 */
#include "content/economy/EconomyTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "content/look/EffectLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/economy/ConverterBuilding.h"
#include "game/economy/Conveyor.h"
#include "game/economy/CreatedResource.h"

namespace content
{
namespace
{
using engine::Vec3;

// What differs between one item and another; the physics and the game component are the same for
// all.
struct ItemLook
{
    // Only the pointer is copied into the template's lambda, so the text must live as long as the
    // registry. The names passed in are string constants, which do.
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    bool sparkles = false; // gems glint on the belt and on the ground
};

void RegisterItem(engine::World& world, const ItemLook& look)
{
    // Made once per item type and shared by its copies; it stays null for items that do not
    // sparkle, and is then not used.
    std::shared_ptr<engine::Material> sparkle = look.sparkles ? EffectLooks::SparkleMaterial() : nullptr;
    world.Templates().Register(look.name,
                               [look, sparkle](engine::TemplateContext& ctx) -> engine::GameObject&
                               {
                                   engine::GameObject& object = ctx.world.CreateObject(look.name, ctx.parent);
                                   engine::RigidBodyDesc body;
                                   body.mass = 0.1f;
                                   object.AddComponent<engine::RigidBody>(body);
                                   // The solid sphere is what rests on the ground and bumps into
                                   // things; it has a third of the trigger's radius, so items can
                                   // lie close together and still be easy to pick up.
                                   object.AddComponent<engine::SphereCollider>(0.15f);
                                   // The wider trigger is what the loader picks up.
                                   object.AddComponent<engine::SphereCollider>(0.45f).SetTrigger(true);
                                   object.AddComponent<engine::MeshRenderer>(look.mesh, look.material);
                                   if (look.sparkles)
                                       EffectLooks::GemSparkle(ctx.world, object.GetTransform(), 0.2f,
                                                               look.material->BaseColor(), sparkle);
                                   // Added last, when the body, the colliders and the renderer are
                                   // already on the object.
                                   object.AddComponent<game::CreatedResource>();
                                   return object;
                               });
}

// Positions below are in the converter's own space, with the ground at y 0 and the front toward
// +Z. The belt leaves the machine on the +X side.
engine::GameObject& BuildConverter(engine::TemplateContext& ctx, const std::shared_ptr<engine::Mesh>& body,
                                   const std::shared_ptr<engine::Mesh>& belt,
                                   const std::shared_ptr<engine::Material>& bodyMaterial,
                                   const std::shared_ptr<engine::Material>& beltMaterial)
{
    engine::World& world = ctx.world;
    engine::GameObject& root = world.CreateObject("Converter", ctx.parent);
    // The volume a carrier drives into, in front of the machine.
    auto& volume = root.AddComponent<engine::BoxCollider>(Vec3{4.0f, 2.0f, 3.0f});
    volume.SetTrigger(true);
    // The volume spans z 1 to 4 and so begins right at the machine's front face, as the machine is
    // 2 deep and centred on z 0.
    volume.SetCenter({0.0f, 1.0f, 2.5f});

    engine::GameObject& machine = world.CreateObject("Machine", &root.GetTransform());
    // Half of the 2.5 height, which puts the base on the ground. The solid collider repeats the
    // size of the body mesh made in Register, so the two must change together.
    machine.GetTransform().SetLocalPosition({0.0f, 1.25f, 0.0f});
    machine.AddComponent<engine::MeshRenderer>(body, bodyMaterial);
    machine.AddComponent<engine::BoxCollider>(Vec3{3.0f, 2.5f, 2.0f});

    std::vector<engine::Transform*> hopper;
    for (int i = 0; i < EconomyTemplates::HOPPER_POINT_COUNT; ++i)
    {
        engine::GameObject& point = world.CreateObject("HopperPoint", &root.GetTransform());
        // The points land at x -0.8, 0 and 0.8, just above the machine's top at 2.5. The row is
        // centred only for a count of three: a fourth point would fall at 1.6, past the machine's
        // edge at 1.5.
        point.GetTransform().SetLocalPosition({-0.8f + 0.8f * static_cast<float>(i), 2.7f, 0.2f});
        hopper.push_back(&point.GetTransform());
    }

    engine::GameObject& beltObject = world.CreateObject("Conveyor", &root.GetTransform());
    // The belt is 2.6 long, so it runs from x 1.3, slightly inside the machine's side at 1.5, to x
    // 3.9. Its top is at y 0.6.
    beltObject.GetTransform().SetLocalPosition({2.6f, 0.5f, 0.0f});
    beltObject.AddComponent<engine::MeshRenderer>(belt, beltMaterial);
    std::vector<engine::Transform*> points;
    // Listed from the machine outward. They hang on the root, not on the belt object, so they are
    // given in converter space: 0.3 above the belt's top and within its length.
    for (Vec3 at : {Vec3{1.6f, 0.9f, 0.0f}, Vec3{2.6f, 0.9f, 0.0f}, Vec3{3.8f, 0.9f, 0.0f}})
    {
        engine::GameObject& point = world.CreateObject("ConveyorPoint", &root.GetTransform());
        point.GetTransform().SetLocalPosition(at);
        points.push_back(&point.GetTransform());
    }
    // The conveyor is created first because the building component takes its address.
    auto& conveyor = beltObject.AddComponent<game::Conveyor>(points);
    root.AddComponent<game::ConverterBuilding>(hopper, &conveyor);
    return root;
}
} // namespace

void EconomyTemplates::Register(engine::World& world)
{
    RegisterItem(world, {COIN_ITEM, engine::Mesh::Make(engine::Primitives::Cylinder(0.2f, 0.06f, 12), "Coin"),
                         engine::Material::Make({.name = "Coin",
                                                 .baseColor = {1.0f, 0.8f, 0.15f, 1.0f},
                                                 .emission = {0.15f, 0.1f, 0.0f, 1.0f}})});
    // So few segments, with faceted shading, make the sphere look like a cut stone.
    RegisterItem(world, {GEM_ITEM,
                         engine::Mesh::Make(
                             engine::Primitives::Faceted(engine::Primitives::Sphere(0.16f, 3, 5)), "GemItem"),
                         engine::Material::Make({.name = "GemItem",
                                                 .baseColor = {0.95f, 0.1f, 0.32f, 1.0f},
                                                 .emission = {0.3f, 0.02f, 0.08f, 1.0f}}),
                         true});
    auto body =
        engine::Mesh::Make(engine::Primitives::RoundedBox({3.0f, 2.5f, 2.0f}, 0.2f, 2), "ConverterBody");
    auto belt = engine::Mesh::Make(engine::Primitives::Box({2.6f, 0.2f, 0.8f}), "ConveyorBelt");
    auto bodyMaterial =
        engine::Material::Make({.name = "ConverterBody", .baseColor = {0.95f, 0.55f, 0.15f, 1.0f}});
    // The stripes are laid out along X, the belt's long direction.
    auto beltMaterial = engine::Material::Make({.name = "ConveyorBelt",
                                                .baseColor = {0.2f, 0.2f, 0.22f, 1.0f},
                                                .pattern = engine::SurfacePattern::Stripes,
                                                .patternScale = 6.0f,
                                                .patternColor = {0.35f, 0.35f, 0.38f, 1.0f},
                                                .stripeAxis = {1.0f, 0.0f, 0.0f}});
    // Capturing by value copies the shared pointers, which keeps the assets alive after Register
    // returns.
    world.Templates().Register(CONVERTER,
                               [=](engine::TemplateContext& ctx) -> engine::GameObject&
                               { return BuildConverter(ctx, body, belt, bodyMaterial, beltMaterial); });
}
} // namespace content
