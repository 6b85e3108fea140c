/*
 * Assembles the site's buildings out of simple solids asked from PropBuilder, coloured mostly from
 * its palette. Each public method places its pieces under the given parent, with offsets worked
 * out from the size it gets or fixed ones where it takes none, y = 0 being the ground. Pieces that
 * must move, shake or be switched as one get a group of their own, and the caller receives those
 * groups back. Converter calls Smoke, and Museum and MinePlot share Padlock.
 */
#include "content/look/BuildingLooks.h"

#include "content/look/PropBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vec3;

const Color WHITE = Color::FromHex(0xFFFFFF);
const Color HAZARD_DARK = Color::FromHex(0x2E2E33);
const Color COIN_GOLD = Color::FromHex(0xF7C531);
const Color WINDOW_GLASS = Color::FromHex(0x8FD3F4);
} // namespace

// Turns the given object itself, so pass one made for the smoke alone: anything else on it would
// be tilted too. At six puffs a second living 1.4 to 2 seconds, about ten are in the air at once.
// They fade to zero alpha, so none vanishes abruptly.
engine::ParticleSystem& BuildingLooks::Smoke(GameObject& object)
{
    engine::ParticleSystemDesc desc;
    desc.looping = true;
    desc.duration = 1.0f;
    desc.rateOverTime = 6.0f;
    desc.startLifetime = {1.4f, 2.0f};
    desc.startSpeed = {0.8f, 1.3f};
    desc.startSize = {0.45f, 0.7f};
    desc.gravityModifier = -0.05f; // warm smoke rises
    desc.drag = 0.4f;
    desc.shape = engine::ParticleShape::Cone;
    desc.shapeRadius = 0.15f;
    desc.coneAngle = 12.0f;
    desc.sizeStart = 0.6f;
    desc.sizeEnd = 1.6f;
    desc.colorStart = Color::FromHex(0xF4F1EC, 0.85f);
    desc.colorEnd = Color::FromHex(0xE6E1DA, 0.0f);
    object.GetTransform().SetLocalRotation(engine::math::Euler(-90.0f, 0.0f, 0.0f)); // emit upwards
    auto& particles = object.AddComponent<engine::ParticleSystem>(desc);
    particles.SetMaterial(engine::Material::Make(
        {.name = "Site/Smoke", .baseColor = WHITE, .transparent = true, .unlit = true}));
    return particles;
}

// size is that of the walls alone; plot, roof and hopper reach beyond it. Walls, roof, hopper,
// chimney and sign hang on Body, so shaking it carries them along, while the plot and the conveyor
// hang on the parent and stay still.
ConverterLook BuildingLooks::Converter(engine::Transform& parent, Vec3 size, bool withBelt)
{
    const SitePalette& p = _props.Palette();
    ConverterLook look;
    GameObject& plot = _props.Block("Plot", &parent, {size.x + 1.2f, 0.12f, size.z + 1.2f},
                                    {0.0f, 0.06f, 0.0f}, p.pad, 0.05f);
    (void)plot;
    GameObject& body = _props.Group("Body", &parent, Vec3(0.0f));
    look.body = &body;
    engine::Transform* b = &body.GetTransform();
    _props.Block("Walls", b, size, {0.0f, size.y * 0.5f, 0.0f}, p.wallLight, 0.3f);
    _props.Block("Roof", b, {size.x + 0.4f, 0.35f, size.z + 0.4f}, {0.0f, size.y + 0.1f, 0.0f}, p.roof,
                 0.15f);
    // Wider than the walls by 0.04, so it stands 0.02 proud on each side instead of flickering in
    // the same plane.
    _props.Block("Stripe", b, {size.x + 0.04f, 0.3f, size.z + 0.04f}, {0.0f, 0.55f, 0.0f}, p.accent, 0.1f);
    // The hopper: a wide funnel on the front the loader tips rock into.
    GameObject& hopper = _props.Group("Hopper", b, {-0.9f, size.y * 0.55f, size.z * 0.5f + 0.7f});
    look.hopper = &hopper;
    // Spike puts the object's origin at half height, here -0.2 + 0.65 = 0.45, so the half turn
    // below swaps the ends in place: the tip lands at -0.2, on top of the chute, and the wide end
    // at 1.1, where the rim sits.
    GameObject& funnel =
        _props.Spike("Funnel", &hopper.GetTransform(), 1.1f, 1.3f, {0.0f, -0.2f, 0.0f}, p.metal, 8);
    funnel.GetTransform().SetLocalRotation(engine::math::Euler(180.0f, 0.0f, 0.0f)); // wide end up
    _props.Ring("Rim", &hopper.GetTransform(), 1.05f, 0.1f, {0.0f, 1.1f, 0.0f}, p.accent);
    _props.Block("Chute", &hopper.GetTransform(), {0.8f, 1.6f, 0.8f}, {0.0f, -1.0f, -0.4f}, p.darkMetal,
                 0.1f);
    // The chimney and the smoke that shows the converter working.
    _props.Post("Chimney", b, 0.3f, 1.4f, {1.1f, size.y + 0.2f, -0.6f}, p.darkMetal, 10);
    _props.Ring("ChimneyRim", b, 0.32f, 0.07f, {1.1f, size.y + 1.6f, -0.6f}, p.accentSoft);
    GameObject& fx = _props.Group("WorkingFx", b, {1.1f, size.y + 1.7f, -0.6f});
    Smoke(fx);
    // Off until the caller switches it on through look.workingFx.
    fx.SetActive(false);
    look.workingFx = &fx;
    // Round window with a coin sign: what comes out of here.
    _props.Ball("Sign", b, 0.5f, {1.0f, size.y * 0.62f, size.z * 0.5f + 0.1f}, COIN_GOLD)
        .GetTransform()
        .SetLocalScale({1.0f, 1.0f, 0.25f});
    // The conveyor out of the right side and the coin tray at its end, where the loader picks
    // the coins up. The belt itself comes with the working converter when there is one.
    GameObject& conveyor = _props.Group("Conveyor", &parent, {size.x * 0.5f, 0.0f, 0.0f});
    look.conveyor = &conveyor;
    engine::Transform* c = &conveyor.GetTransform();
    // Belt and frame share the centre 2.6 / 2 - 0.7 = 0.6. The belt thus runs from -0.7, inside
    // the wall, to 1.9, which is where the tray begins (2.7 - 0.8). The tray moves along when the
    // length changes.
    constexpr float BELT_LENGTH = 2.6f;
    if (withBelt)
    {
        // Built by hand because Block paints a plain colour and the belt needs a striped material.
        // Frame, legs and tray are made either way.
        GameObject& belt = _props.World().CreateObject("Belt", c);
        belt.GetTransform().SetLocalPosition({BELT_LENGTH * 0.5f - 0.7f, 0.55f, 0.0f});
        belt.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Make(engine::Primitives::RoundedBox({BELT_LENGTH, 0.16f, 0.9f}, 0.06f, 2),
                               "ConveyorBeltLook"),
            engine::Material::Make({.name = "Site/ConveyorBelt",
                                    .baseColor = p.darkMetal,
                                    .pattern = engine::SurfacePattern::Stripes,
                                    .patternScale = 2.5f,
                                    .patternColor = Color::FromHex(0x6A707C),
                                    .stripeAxis = {1.0f, 0.0f, 0.0f}}));
    }
    _props.Block("Frame", c, {BELT_LENGTH + 0.2f, 0.2f, 1.1f}, {BELT_LENGTH * 0.5f - 0.7f, 0.38f, 0.0f},
                 p.metal, 0.05f);
    for (float x : {-0.3f, BELT_LENGTH * 0.5f - 0.7f, BELT_LENGTH - 1.1f})
    {
        _props.Block("Leg", c, {0.14f, 0.3f, 0.14f}, {x, 0.15f, -0.45f}, p.metal, 0.03f);
        _props.Block("Leg", c, {0.14f, 0.3f, 0.14f}, {x, 0.15f, 0.45f}, p.metal, 0.03f);
    }
    _props.Block("CoinTray", c, {1.6f, 0.14f, 1.8f}, {BELT_LENGTH + 0.1f, 0.07f, 0.0f}, p.accent, 0.08f);
    return look;
}

GameObject& BuildingLooks::Refueling(engine::Transform& parent, Vec3 size)
{
    const SitePalette& p = _props.Palette();
    GameObject& root = _props.Group("RefuelingLook", &parent, Vec3(0.0f));
    engine::Transform* r = &root.GetTransform();
    _props.Block("Plot", r, {size.x + 1.2f, 0.12f, size.z + 1.2f}, {0.0f, 0.06f, 0.0f}, p.pad, 0.05f);
    _props.Block("Walls", r, size, {0.0f, size.y * 0.5f, -0.2f}, p.wallLight, 0.3f);
    _props.Block("Roof", r, {size.x + 0.5f, 0.35f, size.z + 0.5f}, {0.0f, size.y + 0.1f, -0.2f}, p.fuel,
                 0.15f);
    _props.Block("Door", r, {1.6f, 1.9f, 0.1f}, {-0.6f, 0.95f, size.z * 0.5f - 0.15f}, p.darkMetal, 0.05f);
    _props.Block("DoorStripe", r, {1.62f, 0.18f, 0.12f}, {-0.6f, 1.5f, size.z * 0.5f - 0.14f}, p.accent,
                 0.03f);
    // The fuel tank on the roof: a fat drum lying on its side.
    GameObject& tank = _props.Post("Tank", r, 0.75f, size.x * 0.8f, {0.0f, 0.0f, 0.0f}, p.fuel, 14);
    // The cylinder stands along Y, so a quarter turn about Z lays it along X. The position is then
    // set afresh, as Post had raised the drum by half its length. Its underside sinks slightly
    // into the roof: size.y + 0.2 against a roof top at size.y + 0.275.
    tank.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 0.0f, 90.0f));
    tank.GetTransform().SetLocalPosition({0.0f, size.y + 0.95f, -0.4f});
    // As children of the turned tank the bands have local Y along the drum and need no turn of
    // their own. They sit at 0.8 either way whatever the size, so the drum, 0.8 * size.x long,
    // must be longer than 1.6: size.x above 2.
    _props.Ring("TankBand", &tank.GetTransform(), 0.76f, 0.06f, {0.0f, -0.8f, 0.0f}, p.darkMetal);
    _props.Ring("TankBand", &tank.GetTransform(), 0.76f, 0.06f, {0.0f, 0.8f, 0.0f}, p.darkMetal);
    // The pump with its hose by the door.
    _props.Block("Pump", r, {0.7f, 1.4f, 0.5f}, {1.1f, 0.7f, size.z * 0.5f + 0.3f}, p.accent, 0.15f);
    _props.Block("PumpFace", r, {0.5f, 0.4f, 0.06f}, {1.1f, 1.05f, size.z * 0.5f + 0.56f}, WINDOW_GLASS,
                 0.05f);
    _props.Ring("Hose", r, 0.25f, 0.05f, {1.45f, 0.6f, size.z * 0.5f + 0.3f}, HAZARD_DARK);
    return root;
}

// Builds the open and the closed museum in the same place, on shared steps. Neither is switched
// off here, so the caller has to show one and hide the other.
MuseumLook BuildingLooks::Museum(engine::Transform& parent, Vec3 size)
{
    const SitePalette& p = _props.Palette();
    MuseumLook look;
    _props.Block("Steps", &parent, {size.x + 0.8f, 0.3f, size.z + 1.0f}, {0.0f, 0.15f, 0.2f}, p.wallLight,
                 0.05f);
    // Makes one whole version in its own group. The hall's front is at size.z / 2 - 1, which
    // leaves a porch for the columns; these run from the top of the steps at 0.3 to size.y + 0.3,
    // where the pediment starts.
    auto building = [&](const char* name, Color walls, Color roof) -> GameObject&
    {
        GameObject& part = _props.Group(name, &parent, Vec3(0.0f));
        engine::Transform* t = &part.GetTransform();
        _props.Block("Hall", t, {size.x, size.y, size.z - 1.0f}, {0.0f, 0.3f + size.y * 0.5f, -0.5f}, walls,
                     0.2f);
        // The positions are for a width of 3.6 and stretch with it: at size.x = 7.2 the columns
        // stand at -3, -1, 1 and 3.
        for (float x : {-1.5f, -0.5f, 0.5f, 1.5f})
            _props.Post("Column", t, 0.22f, size.y, {x * size.x / 3.6f, 0.3f, size.z * 0.5f - 0.3f}, walls,
                        10);
        GameObject& pediment = _props.Ramp("Pediment", t, {size.x + 0.6f, 1.0f, 1.0f},
                                           {0.0f, size.y + 0.8f, size.z * 0.5f - 0.5f}, roof);
        pediment.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 180.0f, 0.0f));
        _props.Block("Roof", t, {size.x + 0.6f, 0.35f, size.z + 0.2f}, {0.0f, size.y + 0.45f, -0.1f}, roof,
                     0.1f);
        return part;
    };
    GameObject& open = building("ActivePart", p.wallLight, p.accentSoft);
    _props.Ball("Fossil", &open.GetTransform(), 0.45f, {0.0f, size.y + 1.2f, size.z * 0.5f - 0.3f},
                COIN_GOLD);
    look.activePart = &open;
    GameObject& closed = building("DisabledPart", p.locked, p.locked);
    // Boards across the front and a padlock: the museum opens on a later day.
    for (float y : {1.0f, 1.9f})
    {
        GameObject& board = _props.Block("Board", &closed.GetTransform(), {size.x * 0.9f, 0.3f, 0.1f},
                                         {0.0f, y, size.z * 0.5f}, p.wood, 0.04f);
        board.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 0.0f, y > 1.5f ? 8.0f : -6.0f));
    }
    Padlock(closed.GetTransform(), {0.0f, size.y * 0.5f + 0.9f, size.z * 0.5f + 0.25f});
    look.disabledPart = &closed;
    return look;
}

// centre is the middle of the lock's body. The shackle's ring lies flat as made, so a turn about X
// stands it up; its lower part disappears in the body, whose top is at 0.35.
GameObject& BuildingLooks::Padlock(engine::Transform& parent, Vec3 centre)
{
    const SitePalette& p = _props.Palette();
    GameObject& lock = _props.Group("Padlock", &parent, centre);
    _props.Block("Body", &lock.GetTransform(), {0.8f, 0.7f, 0.3f}, Vec3(0.0f), p.accent, 0.12f);
    GameObject& shackle =
        _props.Ring("Shackle", &lock.GetTransform(), 0.26f, 0.08f, {0.0f, 0.4f, 0.0f}, p.metal);
    shackle.GetTransform().SetLocalRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    _props.Ball("Keyhole", &lock.GetTransform(), 0.09f, {0.0f, 0.0f, 0.15f}, HAZARD_DARK);
    return lock;
}

// Takes no size: the plot is a fixed 4.6 square. Depth order matters at the mouth: the dark slab
// at -1.55, the boards at -1.25 across the posts, the padlock at -1.1 in front.
GameObject& BuildingLooks::MinePlot(engine::Transform& parent)
{
    const SitePalette& p = _props.Palette();
    GameObject& root = _props.Group("MinePlotLook", &parent, Vec3(0.0f));
    engine::Transform* r = &root.GetTransform();
    _props.Block("Plot", r, {4.6f, 0.1f, 4.6f}, {0.0f, 0.05f, 0.0f}, p.path, 0.05f);
    // The timbered mouth of the mine, boarded up until the mine is bought.
    _props.Block("PostLeft", r, {0.35f, 2.6f, 0.35f}, {-1.2f, 1.3f, -1.4f}, p.wood, 0.06f);
    _props.Block("PostRight", r, {0.35f, 2.6f, 0.35f}, {1.2f, 1.3f, -1.4f}, p.wood, 0.06f);
    _props.Block("Lintel", r, {3.0f, 0.4f, 0.45f}, {0.0f, 2.7f, -1.4f}, p.wood, 0.06f);
    _props.Block("Dark", r, {2.1f, 2.4f, 0.2f}, {0.0f, 1.2f, -1.55f}, HAZARD_DARK, 0.02f);
    for (float y : {0.7f, 1.5f})
    {
        GameObject& board =
            _props.Block("Board", r, {2.5f, 0.28f, 0.1f}, {0.0f, y, -1.25f}, p.fenceRail, 0.04f);
        board.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 0.0f, y > 1.0f ? -9.0f : 7.0f));
    }
    // Rails running out of it and a tipped-over cart.
    for (float x : {-0.45f, 0.45f})
        _props.Block("Rail", r, {0.1f, 0.1f, 3.2f}, {x, 0.15f, 0.3f}, p.metal, 0.02f);
    for (float z : {-0.8f, 0.2f, 1.2f})
        _props.Block("Sleeper", r, {1.3f, 0.08f, 0.25f}, {0.0f, 0.1f, z}, p.wood, 0.02f);
    Padlock(*r, {0.0f, 1.9f, -1.1f});
    return root;
}

// Shaft and arrow head meet at 1.95 (1.8 + 0.15), and both are centred at z = -0.52 so that they
// come out of the board's front face at -0.54.
GameObject& BuildingLooks::UpgradeStand(engine::Transform& parent)
{
    const SitePalette& p = _props.Palette();
    GameObject& root = _props.Group("UpgradeStandLook", &parent, Vec3(0.0f));
    engine::Transform* r = &root.GetTransform();
    _props.Post("Base", r, 0.95f, 0.18f, Vec3(0.0f), p.accentSoft, 16);
    _props.Ring("Edge", r, 0.95f, 0.08f, {0.0f, 0.18f, 0.0f}, WHITE);
    _props.Post("Pillar", r, 0.14f, 1.6f, {0.0f, 0.18f, -0.6f}, p.metal, 8);
    // The sign: a green arrow pointing up.
    GameObject& board = _props.Block("Board", r, {1.0f, 0.8f, 0.12f}, {0.0f, 1.95f, -0.6f}, WHITE, 0.15f);
    (void)board;
    const Color arrow = Color::FromHex(0x4CC15A);
    _props.Spike("Arrow", r, 0.28f, 0.35f, {0.0f, 1.95f, -0.52f}, arrow, 4);
    _props.Block("Shaft", r, {0.16f, 0.3f, 0.08f}, {0.0f, 1.8f, -0.52f}, arrow, 0.03f);
    return root;
}

GameObject& BuildingLooks::DrillPad(engine::Transform& parent)
{
    const SitePalette& p = _props.Palette();
    GameObject& root = _props.Group("DrillPadLook", &parent, Vec3(0.0f));
    engine::Transform* r = &root.GetTransform();
    constexpr float SIZE = 6.0f;
    _props.Block("Slab", r, {SIZE, 0.1f, SIZE}, {0.0f, 0.05f, 0.0f}, p.pad, 0.03f);
    // Hazard stripes along the two sides the drill rolls between.
    for (int i = 0; i < 6; ++i)
    {
        // Six stripes of length one, centred from -2.5 to 2.5, cover a side of 6 exactly, so a new
        // SIZE needs a new stripe count too.
        const float z = -SIZE * 0.5f + 0.5f + static_cast<float>(i);
        const Color c = i % 2 == 0 ? p.accent : HAZARD_DARK;
        _props.Block("Hazard", r, {0.4f, 0.12f, 1.0f}, {-SIZE * 0.5f + 0.2f, 0.06f, z}, c, 0.0f);
        _props.Block("Hazard", r, {0.4f, 0.12f, 1.0f}, {SIZE * 0.5f - 0.2f, 0.06f, z}, c, 0.0f);
    }
    return root;
}

// width is the clear opening: the pillars are 0.6 thick and centred 0.3 beyond it, so their inner
// faces are at half the width.
GateLook BuildingLooks::Gate(engine::Transform& parent, float width)
{
    const SitePalette& p = _props.Palette();
    GateLook look;
    const float half = width * 0.5f;
    _props.Block("PillarLeft", &parent, {0.6f, 2.2f, 0.6f}, {-half - 0.3f, 1.1f, 0.0f}, p.wallLight, 0.12f);
    _props.Block("PillarRight", &parent, {0.6f, 2.2f, 0.6f}, {half + 0.3f, 1.1f, 0.0f}, p.wallLight, 0.12f);
    _props.Ball("LampLeft", &parent, 0.22f, {-half - 0.3f, 2.4f, 0.0f}, p.accent);
    _props.Ball("LampRight", &parent, 0.22f, {half + 0.3f, 2.4f, 0.0f}, p.accent);
    // The barrier slides to the right, behind the right pillar, when a truck comes.
    GameObject& leaf = _props.Group("GateLeaf", &parent, Vec3(0.0f));
    for (int i = 0; i < 5; ++i)
    {
        // Middle of panel i: for a width of 5 these are -2, -1, 0, 1 and 2, each panel being 1
        // wide, so they fill the opening edge to edge.
        const float x = -half + width * (static_cast<float>(i) + 0.5f) / 5.0f;
        _props.Block("Panel", &leaf.GetTransform(), {width / 5.0f, 0.35f, 0.14f}, {x, 0.9f, 0.0f},
                     i % 2 == 0 ? p.fuel : WHITE, 0.05f);
    }
    _props.Block("Rail", &leaf.GetTransform(), {width, 0.12f, 0.12f}, {0.0f, 0.45f, 0.0f}, p.metal, 0.03f);
    look.leaf = &leaf;
    look.closed = Vec3(0.0f);
    // A local position like closed, where the leaf is built. At a width of 5 the open leaf starts
    // at -2.5 + 5.4 = 2.9, past the opening's edge at 2.5.
    look.open = Vec3(width + 0.4f, 0.0f, 0.25f);
    return look;
}
} // namespace content
