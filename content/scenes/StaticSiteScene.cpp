/*
 * Builds the fixed half of a day's site: ground, fences, invisible walls, decor, mountains,
 * buildings and gate, placed from SiteLayout and painted from one palette. Build runs the helpers
 * in turn; they create objects under one root and return the pieces that the game components need,
 * such as rock groups, mountains and the gate's controller. Components that read game state are
 * added only when their subjects are bound. The installer comes last because it takes the gate
 * controller, environment and buildings made before it. Templates registered for the level scene
 * decide which parts are left to that scene.
 */
#include "content/scenes/StaticSiteScene.h"

#include <array>
#include <vector>

#include "content/look/BuildingLooks.h"
#include "content/look/PropBuilder.h"
#include "content/scenes/LevelSiteScene.h"
#include "content/scenes/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/museum/ExhibitController.h"
#include "game/shell/EnvironmentController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/StaticBuildings.h"
#include "game/shell/StaticConverter.h"
#include "game/shell/StaticEnvironment.h"
#include "game/shell/StaticEnvironmentInstaller.h"
#include "game/shell/StaticMountain.h"
#include "game/shell/StaticMuseum.h"
#include "game/ui/SelfLoopedTweenController.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TweenAnimation.h"

namespace content
{
namespace
{
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Designer values of the static site.
constexpr float GROUND_SIZE = 160.0f;
// Sizes the spots array in BuildSideRocks. Raising it without adding a spot still compiles and
// leaves the extra groups at a value-initialised position.
constexpr int SIDE_ROCK_GROUPS = 9; // the longest mountain shows them all
constexpr float GATE_SLIDE_TIME = 0.8f;
constexpr float CONVERTER_PULSE_TIME = 0.25f;
constexpr float CONVERTER_PULSE_EVERY = 0.55f;

// One size of mountain. Build makes an object for each entry of MOUNTAINS and leaves active only
// the one whose type is DEFAULT_MOUNTAIN.
struct MountainShape
{
    game::MountainType type;
    // Divides the distance in BuildMountain, so it must be above 0. It also sets the number of
    // rows: 16 gives five, at 1.5, 4.7, 7.9, 11.1 and 14.3 m behind the front.
    float length; // how far the ridge runs back from the yard
    // A scale for the boulders rather than a limit: BuildMountain multiplies it by factors that
    // can exceed 1 together.
    float height;
};
constexpr std::array<MountainShape, 3> MOUNTAINS{{
    {game::MountainType::Small, 16.0f, 7.0f},
    {game::MountainType::Mid, 24.0f, 9.0f},
    {game::MountainType::Long, 34.0f, 11.0f},
}};

// Turns a layout placement into an empty group. Looks and colliders added under it can then be
// given in the building's own space and follow its yaw.
GameObject& Placed(PropBuilder& props, const char* name, Transform& parent, const SitePlacement& placement)
{
    return props.Group(name, &parent, placement.position, placement.yaw);
}

// The visible floor and the slab that carries things are separate objects. The slab is 1 m thick
// with its centre at -0.5, so its top lies at 0, level with the floor; move one and the other must
// follow.
void BuildGround(PropBuilder& props, Transform& root, const SiteLayout& layout)
{
    const SitePalette& p = props.Palette();
    GameObject& ground = props.Group("Ground", &root, Vec3(0.0f));
    GameObject& floor = props.World().CreateObject("Floor", &ground.GetTransform());
    floor.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Make(engine::Primitives::Plane({GROUND_SIZE, GROUND_SIZE}, 8), "SiteFloor"),
        props.Paint(p.ground, engine::SurfacePattern::Noise, 0.15f, p.groundPattern));
    // The floor is the lowest surface drawn, so a shadow cast by it would have nothing to fall on.
    floor.GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
    // One slab under everything: the loader and the rock stand on it.
    props.Blocker("FloorCollider", &ground.GetTransform(), {0.0f, -0.5f, 0.0f},
                  {GROUND_SIZE, 1.0f, GROUND_SIZE});

    // Paths: the road in from the gate, the loop past the buildings, the lane to the drill pad.
    GameObject& paths = props.Group("Paths", &root, Vec3(0.0f));
    Transform* t = &paths.GetTransform();
    const float gateX = layout.gate.position.x;
    // The centre lies 5 m outside the fence and the length is 14, so the road runs from z -23.5 to
    // -9.5 and ends 2 m inside the yard.
    props.Patch("Road", t, {layout.gateWidth, 14.0f}, {gateX, 0.0f, layout.nearEdge - 5.0f}, p.path, 0.01f);
    props.Patch("GateLane", t, {layout.gateWidth - 1.0f, 6.0f}, {gateX, 0.0f, layout.nearEdge + 3.0f}, p.path,
                0.01f);
    // This lane and the middle one cross between z -5 and -2. Their lifts differ, 0.012 against
    // 0.011, because surfaces at the same height would flicker where they overlap.
    props.Patch("CrossLane", t, {14.0f, 3.0f}, {0.0f, 0.0f, -3.5f}, p.path, 0.012f);
    props.Patch("MidLane", t, {3.0f, 14.0f}, {0.0f, 0.0f, 1.5f}, p.path, 0.011f);
    // Short lanes from the middle to the converter's tray and the refuelling building's door.
    props.Patch("ConverterLane", t, {5.0f, 2.6f}, layout.converter.position + Vec3{3.0f, 0.0f, 0.0f}, p.path,
                0.013f);
    props.Patch("RefuelingLane", t, {5.0f, 2.6f}, layout.refueling.position - Vec3{3.0f, 0.0f, 0.0f}, p.path,
                0.013f);
    // Length and centre both come from the corridor's two ends: 44 - 12 = 32 m long, centred at
    // (44 + 12) / 2 = 28.
    props.Patch("Corridor", t, {layout.corridorHalfWidth * 2.0f, layout.corridorEnd - layout.mountainFront},
                {0.0f, 0.0f, (layout.corridorEnd + layout.mountainFront) * 0.5f}, p.path, 0.01f);
}

// The ridge on both sides of the corridor and across its end, in rows of boulders that rise
// toward the back.
GameObject& BuildMountain(PropBuilder& props, Transform& parent, const SiteLayout& layout,
                          const MountainShape& shape)
{
    const SitePalette& p = props.Palette();
    GameObject& mountain =
        props.Group(std::string("Mountain_") + (shape.type == game::MountainType::Small ? "Small"
                                                : shape.type == game::MountainType::Mid ? "Mid"
                                                                                        : "Long"),
                    &parent, Vec3(0.0f));
    Transform* t = &mountain.GetTransform();
    // The seed depends on the type alone, so a mountain looks the same on each build. It then runs
    // on through the boulders and caps, so adding one boulder changes the shape and jitter of
    // those after it.
    unsigned seed = static_cast<unsigned>(shape.type) * 101u + 3u;
    const float front = layout.mountainFront;
    const float back = front + shape.length;
    // Two flanks beside the corridor, each a band of boulders from the corridor out past the yard.
    for (int side = -1; side <= 1; side += 2)
    {
        // Rows are 3.2 m apart and boulders about 4.2 m deep, so neighbouring rows overlap and
        // leave no open strip.
        for (float z = front + 1.5f; z < back; z += 3.2f)
        {
            // Since z stays below back, this stays below 1: on the small mountain it goes from 1.5
            // / 16 = 0.09 to 14.3 / 16 = 0.89.
            const float rise = (z - front) / shape.length; // 0 at the yard, 1 at the back
            // Gives six columns, from x 5.5 to 23.5. The step of 3.6 is less than the boulder
            // width of 4.6, which closes the gaps between them.
            for (float x = layout.corridorHalfWidth + 2.0f; x < layout.halfWidth + 14.0f; x += 3.6f)
            {
                // Goes from 2 / 22 = 0.09 beside the corridor to 20 / 22 = 0.91 in the outermost
                // column.
                const float outward = (x - layout.corridorHalfWidth) / (layout.halfWidth + 12.0f);
                // Boulders grow toward the back and away from the corridor. With height 7 the
                // first is 7 * 0.50 * 0.80, about 2.8 m, and the outermost in the last row is 7 *
                // 0.94 * 1.20, about 7.9 m.
                const float h = shape.height * (0.45f + 0.55f * rise) * (0.75f + 0.5f * outward);
                const Vec3 size{4.6f, h, 4.2f};
                // The remainder is 0 to 6, so the shift runs from -0.45 to 0.45 in steps of 0.15.
                // Seed 3 gives 111 % 7 = 6 and 0.45; seed 4 gives 148 % 7 = 1 and -0.3.
                const float jitter = static_cast<float>((seed * 37u) % 7u) * 0.15f - 0.45f;
                // With the centre at 0.3 h the box reaches from -0.2 h to 0.8 h, so the foot is
                // buried and shows no gap at the ground.
                props.Boulder("Ridge", t, size,
                              {static_cast<float>(side) * (x + jitter), h * 0.3f, z + jitter}, p.mountain,
                              seed++);
                // The seed has already moved past the boulder, and a cap uses one too: after
                // boulder 5 with capEvery 3, the cap takes 6 and the next boulder 7. The cap
                // reuses the boulder's jitter to stay above it, and spans about 0.78 h to 1.13 h,
                // so it sinks slightly into the top.
                if (rise >= p.capFromRise && (seed % static_cast<unsigned>(p.capEvery)) == 0u)
                    props.Boulder("Cap", t, size * Vec3(0.55f, 0.35f, 0.55f),
                                  {static_cast<float>(side) * (x + jitter), h * 0.95f, z + jitter},
                                  p.mountainCap, seed++);
            }
        }
    }
    // The back wall closing the corridor, highest of all.
    for (float x = -layout.corridorHalfWidth - 2.0f; x <= layout.corridorHalfWidth + 2.0f; x += 3.0f)
    {
        // The loop places four boulders, at x -5.5, -2.5, 0.5 and 3.5. Each is about 4.4 m wide,
        // so neighbours overlap by about 1.4 m.
        const float h = shape.height * 1.1f;
        props.Boulder("Back", t, {4.4f, h, 4.8f}, {x, h * 0.3f, back + 1.5f}, p.mountain, seed++);
        // This cap skips the capEvery and capFromRise tests, so the back wall is capped in both
        // environments.
        props.Boulder("Cap", t, {2.6f, h * 0.4f, 2.6f}, {x, h * 0.95f, back + 1.5f}, p.mountainCap, seed++);
    }
    return mountain;
}

// Decorative boulders in groups around the yard; a bigger mountain shows more of them.
std::vector<game::RockSetup> BuildSideRocks(PropBuilder& props, Transform& parent, const SiteLayout& layout)
{
    const SitePalette& p = props.Palette();
    GameObject& rocks = props.Group("SideRocks", &parent, Vec3(0.0f));
    const float w = layout.halfWidth;
    const std::array<Vec3, SIDE_ROCK_GROUPS> spots{{
        {-w - 2.5f, 0.0f, 8.0f},
        {w + 2.5f, 0.0f, 6.0f},
        {-w - 3.0f, 0.0f, -2.0f},
        {w + 3.0f, 0.0f, -4.0f},
        {-w - 2.0f, 0.0f, -11.0f},
        {w + 2.2f, 0.0f, -12.0f},
        {-4.0f, 0.0f, layout.nearEdge - 4.0f},
        {-w - 5.0f, 0.0f, 3.0f},
        {w + 5.5f, 0.0f, 1.0f},
    }};
    // Holds one group per spot, in the order of the spots, which is the order SetRocks receives.
    // The groups only point to the rocks.
    std::vector<game::RockSetup> groups;
    // A fixed start keeps the rocks the same on each build: nine groups of three use seeds 500 to
    // 526.
    unsigned seed = 500u;
    for (const Vec3& spot : spots)
    {
        game::RockSetup group;
        const Vec3 offsets[3] = {{0.0f, 0.0f, 0.0f}, {1.6f, 0.0f, 1.1f}, {-0.9f, 0.0f, 1.7f}};
        const float sizes[3] = {2.2f, 1.3f, 0.9f};
        for (int i = 0; i < 3; ++i)
        {
            // The largest rock is 2.2 m high with its centre at 0.66, so its lowest 0.44 m is in
            // the ground.
            const float s = sizes[i];
            group._sideRocks.push_back(&props.Boulder("SideRock", &rocks.GetTransform(), {s * 1.2f, s, s},
                                                      spot + offsets[i] + Vec3(0.0f, s * 0.3f, 0.0f),
                                                      p.sideRock, seed++));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Draws both sides in full and the near side in two runs around the gate; the mountain closes the
// far side. The walls on these lines come from BuildBlockers, which reads the same layout values.
void BuildFences(PropBuilder& props, Transform& parent, const SiteLayout& layout)
{
    GameObject& fences = props.Group("Fences", &parent, Vec3(0.0f));
    Transform* t = &fences.GetTransform();
    const float w = layout.halfWidth;
    const float nearZ = layout.nearEdge;
    const float front = layout.mountainFront;
    // The gate is centred at 5 and 5 m wide, and 0.6 m is left free on each side of it, so the
    // fence stops at 1.9 and resumes at 8.1.
    const float gateLeft = layout.gate.position.x - layout.gateWidth * 0.5f - 0.6f;
    const float gateRight = layout.gate.position.x + layout.gateWidth * 0.5f + 0.6f;
    props.Fence(t, {-w, 0.0f, nearZ}, {-w, 0.0f, front});
    props.Fence(t, {w, 0.0f, nearZ}, {w, 0.0f, front});
    props.Fence(t, {-w, 0.0f, nearZ}, {gateLeft, 0.0f, nearZ});
    props.Fence(t, {gateRight, 0.0f, nearZ}, {w, 0.0f, nearZ});
}

// A wall whose foot sits on the ground: a loader pressed into it low down is pushed back across
// the ground, never down through the floor (which it would be if the wall's bottom face were the
// nearest way out), so the wall reaches some way below the ground.
GameObject& GroundedBlocker(PropBuilder& props, const std::string& name, Transform* parent, Vec3 centre,
                            Vec3 size, float depth)
{
    // Lowering the centre by half the depth while adding the whole depth to the height keeps the
    // top where it was. A 3 m wall centred at 1.5 with depth 2 becomes 5 m high centred at 0.5,
    // from -2 to 3.
    return props.Blocker(name, parent, centre - Vec3{0.0f, depth * 0.5f, 0.0f},
                         size + Vec3{0.0f, depth, 0.0f});
}

// Invisible walls on the fence lines and along the mountain, and the solid buildings.
void BuildBlockers(PropBuilder& props, Transform& parent, const SiteLayout& layout)
{
    GameObject& blockers = props.Group("SiteColliders", &parent, Vec3(0.0f));
    Transform* t = &blockers.GetTransform();
    const float w = layout.halfWidth;
    const float d = layout.blockerThickness;
    const float h = layout.blockerHeight;
    const float nearZ = layout.nearEdge;
    const float front = layout.mountainFront;
    const float yardDepth = front - nearZ;
    // The centre lies half a thickness outside the fence line, so the inner face is exactly on it:
    // -10 - 0.5, with 1 m of thickness, puts that face at x -10. The wall runs one thickness past
    // each end of the yard to close the corners.
    GroundedBlocker(props, "Left", t, {-w - d * 0.5f, h * 0.5f, (nearZ + front) * 0.5f},
                    {d, h, yardDepth + 2.0f * d}, layout.blockerDepth);
    GroundedBlocker(props, "Right", t, {w + d * 0.5f, h * 0.5f, (nearZ + front) * 0.5f},
                    {d, h, yardDepth + 2.0f * d}, layout.blockerDepth);
    // The near fence is closed across the gate too: offer trucks are moved by the game, not pushed.
    GroundedBlocker(props, "Near", t, {0.0f, h * 0.5f, nearZ - d * 0.5f}, {2.0f * w + 2.0f * d, h, d},
                    layout.blockerDepth);
    const float c = layout.corridorHalfWidth;
    const float flank = w - c;
    // The extra width is split between both ends, so the wall spans x -10.5 to -3. It overlaps the
    // side wall and the corridor wall, which leaves no slit, and together with its mirror it
    // leaves a mouth 6 m wide.
    GroundedBlocker(props, "MountainLeft", t, {-c - flank * 0.5f, h * 0.5f, front + d * 0.5f},
                    {flank + d, h, d}, layout.blockerDepth);
    GroundedBlocker(props, "MountainRight", t, {c + flank * 0.5f, h * 0.5f, front + d * 0.5f},
                    {flank + d, h, d}, layout.blockerDepth);
    const float corridor = layout.corridorEnd - front;
    GroundedBlocker(props, "CorridorLeft", t, {-c - d * 0.5f, h * 0.5f, front + corridor * 0.5f},
                    {d, h, corridor}, layout.blockerDepth);
    GroundedBlocker(props, "CorridorRight", t, {c + d * 0.5f, h * 0.5f, front + corridor * 0.5f},
                    {d, h, corridor}, layout.blockerDepth);
    // The width of 9 m reaches the outer faces of both corridor walls at x -4.5 and 4.5, so the
    // end is closed at the corners.
    GroundedBlocker(props, "CorridorEnd", t, {0.0f, h * 0.5f, layout.corridorEnd + d * 0.5f},
                    {2.0f * c + 2.0f * d, h, d}, layout.blockerDepth);
}

// Makes the collider a child of the building, so centre and size are in the building's space and
// turn with it. Pass half the height as the centre's y to put the foot at ground level; the part
// below ground is added here.
void AddSolid(PropBuilder& props, GameObject& building, Vec3 size, Vec3 centre, const SiteLayout& layout)
{
    GroundedBlocker(props, "Collider", &building.GetTransform(), centre, size, layout.blockerDepth);
}

void BuildProps(PropBuilder& props, Transform& parent, const SiteLayout& layout,
                game::LevelEnvironmentType environment)
{
    GameObject& decor = props.Group("Props", &parent, Vec3(0.0f));
    Transform* t = &decor.GetTransform();
    const float w = layout.halfWidth;
    const bool winter = environment == game::LevelEnvironmentType::Winter;
    // Plants outside the fence, where they never block the loader.
    const Vec3 plants[] = {{-w - 1.5f, 0.0f, -6.0f},
                           {w + 1.6f, 0.0f, -8.5f},
                           {-w - 1.8f, 0.0f, 4.5f},
                           {w + 1.5f, 0.0f, 10.0f},
                           {-1.5f, 0.0f, layout.nearEdge - 2.5f},
                           {9.5f, 0.0f, layout.nearEdge - 3.0f},
                           {-w - 6.0f, 0.0f, -8.0f},
                           {w + 6.5f, 0.0f, -3.0f}};
    float height = 2.2f;
    for (const Vec3& spot : plants)
    {
        if (winter)
        {
            // The same spot gets a pine 1.2 m taller than its cactus would be. The snow pile takes
            // its seed from the height, so piles beside pines of equal height share a shape.
            props.Pine(t, spot, height + 1.2f);
            props.Boulder("SnowPile", t, {1.4f, 0.6f, 1.1f}, spot + Vec3(1.1f, 0.15f, 0.6f),
                          props.Palette().mountainCap, static_cast<unsigned>(height * 10.0f));
        }
        else
            props.Cactus(t, spot, height);
        // Varies the plants without a random source: over the eight spots the heights are 2.2,
        // 2.5, 2.8, 3.1, 1.9, 2.2, 2.5 and 2.8.
        height = height > 2.8f ? 1.9f : height + 0.3f;
    }
    // Crates and cones along the fences, lamps at the yard's corners.
    const float nearZ = layout.nearEdge;
    props.Crate(t, {-w + 0.7f, 0.0f, nearZ + 1.2f}, 0.9f, 10.0f);
    props.Crate(t, {-w + 1.7f, 0.0f, nearZ + 1.0f}, 0.7f, -15.0f);
    // The base at 0.9 equals the size of the first crate, so this one rests on its top. Change
    // both together.
    props.Crate(t, {-w + 0.8f, 0.9f, nearZ + 1.2f}, 0.6f, 30.0f);
    props.TyreStack(t, {-w + 0.9f, 0.0f, nearZ + 3.2f});
    props.TyreStack(t, {w - 0.9f, 0.0f, nearZ + 1.0f});
    props.Crate(t, {w - 0.8f, 0.0f, -7.5f}, 0.8f, 5.0f);
    props.Lamp(t, {-w + 0.4f, 0.0f, layout.mountainFront - 0.6f});
    props.Lamp(t, {w - 0.4f, 0.0f, layout.mountainFront - 0.6f});
    props.Lamp(t, {-w + 0.4f, 0.0f, layout.nearEdge + 0.5f});
    for (float x : {-2.6f, 2.6f})
        props.Cone(t, {x, 0.0f, layout.mountainFront - 0.5f});
    // The gate opening spans x 2.5 to 7.5, so cones at 2 and 8 mark it without standing in the
    // way.
    props.Cone(t, {layout.gate.position.x - 3.0f, 0.0f, layout.nearEdge + 0.8f});
    props.Cone(t, {layout.gate.position.x + 3.0f, 0.0f, layout.nearEdge + 0.8f});
}

// Barrels waiting by the refuelling building: a little pyramid of six.
void BuildBarrelStack(PropBuilder& props, Transform& building)
{
    GameObject& stack = props.Group("BarrelStack", &building, {-2.9f, 0.0f, 0.6f});
    // The first three stand close together, and the fourth sits above their middle at y 0.9. The
    // last two stand on the ground beside them.
    const Vec3 spots[] = {{0.0f, 0.0f, 0.0f},  {0.72f, 0.0f, 0.0f}, {0.36f, 0.0f, 0.62f},
                          {0.36f, 0.9f, 0.2f}, {1.3f, 0.0f, -0.6f}, {-0.5f, 0.0f, 0.9f}};
    for (const Vec3& spot : spots)
        props.Barrel(&stack.GetTransform(), spot);
}

// Puts the slide between the closed and open positions on the leaf itself, with the controller
// beside it. The animation is added and set up first, so it is already there when Validate runs.
game::SelfTweenController& GateController(GameObject& leaf, const GateLook& gate)
{
    auto& animation = leaf.AddComponent<game::TweenAnimation>();
    animation.Setup(game::TweenAnimationKind::Move, gate.closed, gate.open, GATE_SLIDE_TIME, 0.0f,
                    engine::Ease::InOutQuad);
    auto& controller = leaf.AddComponent<game::SelfTweenController>();
    controller.Validate();
    return controller;
}

// Makes the body squash while working: 4 percent wider and 4 percent lower at the peak. The
// animation, the controlled flag and the delay are all in place before Validate.
game::SelfLoopedTweenController& WorkingPulse(GameObject& body)
{
    auto& animation = body.AddComponent<game::TweenAnimation>();
    animation.Setup(game::TweenAnimationKind::Scale, Vec3(1.0f), Vec3(1.04f, 0.96f, 1.04f),
                    CONVERTER_PULSE_TIME, 0.0f, engine::Ease::OutQuad);
    auto& controller = body.AddComponent<game::SelfLoopedTweenController>();
    controller.SetControlled(true);
    controller.SetDelay(CONVERTER_PULSE_EVERY);
    controller.Validate();
    return controller;
}

// True when there is a container and each listed type is bound in it. The null test comes first
// and stops the check, so callers may pass a null container.
template <class... T> bool AllBound(engine::di::Container* container)
{
    return container && (container->IsBound<T>() && ...);
}

void ApplyLighting(engine::World& world, const SitePalette& palette)
{
    // A world without a renderer service skips the lighting, and the rest of the site is still
    // built.
    if (auto* renderer = world.Service<engine::Renderer>())
        renderer->SetLighting(palette.lighting);
}
} // namespace

void StaticSiteScene::Build(engine::SceneContext& context, game::LevelEnvironmentType environment)
{
    engine::World& world = context.world;
    engine::di::Container* container = context.container;
    const SiteLayout& layout = SiteLayout::Standard();
    // The looks are built on top of props, so props is declared first and outlives them. Both last
    // for this call only.
    PropBuilder props(world, SitePalette::For(environment));
    BuildingLooks looks(props);
    ApplyLighting(world, props.Palette());

    GameObject& site = world.CreateObject("StaticSite");
    Transform& root = site.GetTransform();
    BuildGround(props, root, layout);
    BuildFences(props, root, layout);
    BuildBlockers(props, root, layout);
    BuildProps(props, root, layout, environment);

    // Mountain and side rocks.
    GameObject& environmentObject = props.Group("StaticEnvironment", &root, Vec3(0.0f));
    auto& staticEnvironment = environmentObject.AddComponent<game::StaticEnvironment>();
    staticEnvironment.SetRocks(BuildSideRocks(props, environmentObject.GetTransform(), layout));
    std::vector<game::StaticMountainVisualConfig> mountains;
    for (const MountainShape& shape : MOUNTAINS)
    {
        GameObject& mountain = BuildMountain(props, environmentObject.GetTransform(), layout, shape);
        // The mountains stand in the same place, so only one may show at a time. This choice holds
        // even when no StaticMountain is added below.
        mountain.SetActive(shape.type == DEFAULT_MOUNTAIN);
        mountains.push_back({shape.type, &mountain});
    }

    // Buildings.
    GameObject& buildingsObject = props.Group("StaticBuildings", &root, Vec3(0.0f));
    Transform& buildings = buildingsObject.GetTransform();
    GameObject& converter = Placed(props, "Converter", buildings, layout.converter);
    // The working converter of the level scene brings its own belt.
    const bool beltFromLevel =
        world.Templates().Has(std::string(LevelSiteScene::TemplateAt("ConverterBuilding")));
    const ConverterLook converterLook =
        looks.Converter(converter.GetTransform(), layout.converterSize, !beltFromLevel);
    // Look and collider take the same size from the layout, so they change together. Half of 3.2
    // puts the centre at 1.6 and the foot on the ground.
    AddSolid(props, converter, layout.converterSize, {0.0f, layout.converterSize.y * 0.5f, 0.0f}, layout);
    // The working refuelling building of the level scene is a whole building with its barrel pad;
    // until it exists the site shows a pump house and a stack of barrels of its own.
    GameObject& refueling = Placed(props, "Refueling", buildings, layout.refueling);
    // The empty group above is made in either case, because StaticBuildings takes its transform
    // below.
    if (!world.Templates().Has(std::string(LevelSiteScene::TemplateAt("RefuelingBuilding"))))
    {
        looks.Refueling(refueling.GetTransform(), layout.refuelingSize);
        AddSolid(props, refueling, layout.refuelingSize, {0.0f, layout.refuelingSize.y * 0.5f, -0.2f},
                 layout);
        BuildBarrelStack(props, refueling.GetTransform());
    }
    GameObject& museum = Placed(props, "Museum", buildings, layout.museum);
    const MuseumLook museumLook = looks.Museum(museum.GetTransform(), layout.museumSize);
    // The museum starts closed, and stays so when StaticMuseum is not added below.
    museumLook.activePart->SetActive(false);
    AddSolid(props, museum, layout.museumSize, {0.0f, layout.museumSize.y * 0.5f, -0.3f}, layout);
    GameObject& mine = Placed(props, "Mine", buildings, layout.mine);
    looks.MinePlot(mine.GetTransform());
    // Only a strip 0.8 m deep is solid, from z -1.9 to -1.1 in the plot's own space; this box
    // leaves the ground in front of it open.
    AddSolid(props, mine, {3.4f, 3.0f, 0.8f}, {0.0f, 1.5f, -1.5f}, layout);
    looks.DrillPad(Placed(props, "DrillPad", buildings, layout.drillPad).GetTransform());
    looks.UpgradeStand(Placed(props, "DrillUpgradeStand", buildings, layout.drillUpgrade).GetTransform());
    looks.UpgradeStand(
        Placed(props, "ConverterUpgradeStand", buildings, layout.converterUpgrade).GetTransform());
    looks.UpgradeStand(
        Placed(props, "RefuelingUpgradeStand", buildings, layout.refuelingUpgrade).GetTransform());
    looks.UpgradeStand(Placed(props, "MineUpgradeStand", buildings, layout.mineUpgrade).GetTransform());

    auto& staticBuildings = buildingsObject.AddComponent<game::StaticBuildings>();
    // These are the groups from Placed, so they carry the layout's position and yaw even where a
    // group has nothing under it.
    staticBuildings.ConverterBuilding = &converter.GetTransform();
    staticBuildings.RefuelingBuilding = &refueling.GetTransform();
    staticBuildings.MuseumBuilding = &museum.GetTransform();
    staticBuildings.MineBuilding = &mine.GetTransform();

    // The gate.
    GameObject& gate = Placed(props, "Gate", root, layout.gate);
    // The look must return a leaf, since it is dereferenced two lines down, along with the closed
    // and open positions that the slide runs between.
    const GateLook gateLook = looks.Gate(gate.GetTransform(), layout.gateWidth);
    auto& environmentController = gate.AddComponent<game::EnvironmentController>();
    environmentController.SetGateOpenController(&GateController(*gateLook.leaf, gateLook));

    // The day's pieces that read the game's state: only when their subjects are bound.
    if (AllBound<game::InGameDataContainer>(container))
        converter.AddComponent<game::StaticConverter>().SetParts(&WorkingPulse(*converterLook.body),
                                                                 converterLook.workingFx);
    // All three types must be bound. The text says that the museum opens on day {0}, with {0}
    // marking where the number goes.
    if (AllBound<game::LevelFlowController, game::ExhibitController, game::IRemoteConfigService>(container))
        museum.AddComponent<game::StaticMuseum>().SetParts(museumLook.activePart, museumLook.disabledPart,
                                                           nullptr, "第 {0} 天开放");
    // The list is moved from here, so nothing after this may read it. Without LevelSettings the
    // mountain chosen in the loop above stays.
    if (AllBound<game::LevelSettings>(container))
        environmentObject.AddComponent<game::StaticMountain>().SetVisualConfigs(std::move(mountains));

    // This day's objects replace the last day's in the project container before anything of
    // this scene or the level scene is injected.
    auto& installer = site.AddComponent<game::StaticEnvironmentInstaller>();
    // Setup must come before InstallBindings, which needs these three pointers. They refer to
    // components of this site's objects, so all of them have to be added first.
    installer.Setup(&environmentController, &staticEnvironment, &staticBuildings);
    // Without a container the site is still complete to look at, but nothing is bound.
    if (container)
        installer.InstallBindings(*container);
}
} // namespace content
