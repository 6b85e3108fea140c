/*
 * Builds the drilling machine from primitive shapes and wires its parts to the game components
 * that run it. Register only stores BuildBoer under the template name; each spawn then runs it
 * from the root down: body, arm, saw, aim constraint, guide points, controller, loading area and
 * depth board. The order follows the pointers: a part is created before the component that
 * receives its address. The root's animator drives the body shake, while each saw model has an
 * animator of its own for its spin.
 */
#include "content/drilling/BoerTemplate.h"

#include "content/vehicles/VehicleShapes.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ShakeAnimation.h"
#include "engine/animation/SpinAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerDistanceController.h"
#include "game/drilling/BoerSawModel.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/drilling/Saw.h"
#include "game/drilling/SawFractureActivator.h"

namespace content
{
namespace
{
const engine::Color ORANGE{0.95f, 0.47f, 0.14f, 1.0f};
const engine::Color DARK{0.2f, 0.21f, 0.24f, 1.0f};
const engine::Color STEEL{0.7f, 0.72f, 0.76f, 1.0f};
const engine::Color GOLD{0.98f, 0.8f, 0.3f, 1.0f};
const engine::Color RUBY{0.85f, 0.2f, 0.25f, 1.0f};
// Shared by the disc, the hub, the tooth placement and the fracture sphere, so changing it resizes
// them together.
constexpr float SAW_RADIUS = 0.9f;

// One stage's saw: a disc with teeth facing the wall, spinning about its local Z axis as the
// "Blend" parameter asks (parked 0, idle a quarter, full while biting).
game::BoerSawModel& SawModel(engine::World& world, engine::Transform* saw, const char* name,
                             engine::Color disc, engine::Color teeth, int toothCount, float toothSize,
                             bool fastener)
{
    // The model object holds the animator and the BoerSawModel, while the spin turns only the
    // Blade child. The model's own transform is therefore left alone by the animation.
    engine::GameObject& model = world.CreateObject(name, saw);
    engine::GameObject& blade = world.CreateObject("Blade", &model.GetTransform());
    // A cylinder stands along Y: laid along Z it shows its round face to the wall and the camera.
    engine::GameObject& discHolder = world.CreateObject("DiscHolder", &blade.GetTransform());
    discHolder.GetTransform().SetLocalRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    // A post is placed by its base, so an offset of minus half its height centres it on the blade:
    // 0.14 high at -0.07 here, 0.22 high at -0.11 for the hub. The thicker hub stands 0.04 proud
    // of the disc on both faces.
    VehicleShapes::Post(world, "Disc", &discHolder.GetTransform(), SAW_RADIUS, 0.14f, {0.0f, -0.07f, 0.0f},
                        disc);
    VehicleShapes::Post(world, "Hub", &discHolder.GetTransform(), SAW_RADIUS * 0.25f, 0.22f,
                        {0.0f, -0.11f, 0.0f}, teeth);
    for (int i = 0; i < toothCount; ++i)
    {
        // Teeth are spread evenly and the last one stops a step short of the full turn, so none
        // lands on the first. With 10 teeth the step is 36 degrees and the last sits at 324.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(toothCount);
        engine::GameObject& pivot = world.CreateObject("Tooth", &blade.GetTransform());
        // The pivot stays at the blade's centre and only turns about Z, which carries the tip,
        // offset along the pivot's Y, round to its place on the rim.
        pivot.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, 0.0f, angle));
        // The tip's centre lies 0.3 of its size beyond the rim, so a fifth of the tooth is sunk
        // into the disc and no gap shows. For a size of 0.22 the tooth runs from 0.856 to 1.076
        // against a rim at 0.9.
        VehicleShapes::Block(world, "ToothTip", &pivot.GetTransform(), {toothSize, toothSize, 0.16f},
                             {0.0f, SAW_RADIUS + toothSize * 0.3f, 0.0f}, teeth);
    }
    auto& animator = model.AddComponent<engine::Animator>();
    engine::SpinDesc spin;
    spin.axis = engine::math::FORWARD;
    // About three turns a second at full blend.
    spin.degreesPerSecond = 1100.0f;
    animator.AddBehaviour<engine::SpinAnimation>(blade.GetTransform(), spin);
    auto& component = model.AddComponent<game::BoerSawModel>();
    // The component keeps working with this model's own animator, so the stages can be parked or
    // spun independently of each other and of the body shake.
    component.Setup(&animator, {0.0f, 0.0f, -0.4f}, {0.0f, 0.0f, 0.0f}, fastener);
    return component;
}

// The emitter is a child of the saw object rather than of one stage model, so a single chip spray
// serves whichever stage is in use and follows the saw as it moves.
engine::ParticleSystem& StoneChips(engine::World& world, engine::Transform* saw)
{
    engine::GameObject& chips = world.CreateObject("StoneChips", saw);
    chips.GetTransform().SetLocalPosition({0.0f, -0.2f, 0.5f});
    // The half turn about Y points the spray back toward the machine, away from the wall at +Z.
    chips.GetTransform().SetLocalRotation(engine::math::Euler(-35.0f, 180.0f, 0.0f));
    engine::ParticleSystemDesc desc;
    desc.looping = true;
    // With lifetimes of 0.35 to 0.7 seconds, 90 chips a second keeps roughly 47 alive at a time
    // and at most about 63. Raising the rate or the lifetime raises that load in proportion.
    desc.rateOverTime = 90.0f;
    desc.startLifetime = {0.35f, 0.7f};
    desc.startSpeed = {3.0f, 6.5f};
    desc.startSize = {0.09f, 0.2f};
    desc.gravityModifier = 1.4f;
    desc.shape = engine::ParticleShape::Cone;
    desc.coneAngle = 40.0f;
    desc.sizeEnd = 0.4f;
    desc.colorStart = {0.78f, 0.72f, 0.64f, 1.0f};
    desc.colorEnd = {0.6f, 0.55f, 0.5f, 0.0f};
    auto& system = chips.AddComponent<engine::ParticleSystem>(desc);
    system.SetMesh(
        engine::Mesh::Make(engine::Primitives::Faceted(engine::Primitives::Box(engine::Vec3{1.0f})), "Chip"));
    return system;
}

// Everything that has to travel with the saw hangs under one object: the stage models, the
// fastener, the arm's target, the chips and the cutting zone. Moving that object moves them all.
game::Saw& BuildSaw(engine::World& world, engine::Transform* root, engine::Vec3 restPosition)
{
    engine::GameObject& sawObject = world.CreateObject("Saw", root);
    sawObject.GetTransform().SetLocalPosition(restPosition);
    engine::Transform* s = &sawObject.GetTransform();
    // The list runs from stage 1 to stage 3, and Saw receives it in that order, so a new stage
    // belongs at the end. Tooth count and size grow with the stage, and only the first model is
    // set up with the fastener flag off.
    std::vector<game::BoerSawModel*> models{
        &SawModel(world, s, "Saw_Stage1", STEEL, DARK, 10, 0.22f, false),
        &SawModel(world, s, "Saw_Stage2", ORANGE, STEEL, 14, 0.26f, true),
        &SawModel(world, s, "Saw_Stage3", GOLD, RUBY, 18, 0.3f, true),
    };
    engine::GameObject& fastener =
        VehicleShapes::Block(world, "WheelFastener", s, {0.5f, 0.5f, 0.5f}, {}, DARK);
    // BuildBoer finds this child by its name to aim the arm, so the two strings must stay the
    // same.
    engine::GameObject& ikTarget = VehicleShapes::Point(world, "IKTarget", s, {0.0f, 0.0f, -0.4f});
    engine::ParticleSystem& chips = StoneChips(world, s);

    auto& activator = sawObject.AddComponent<game::SawFractureActivator>();
    // The sphere's radius is 0.9 + 0.25 = 1.15, which just takes in the longest teeth: those of
    // stage 3 reach 0.9 + 0.09 + 0.15 = 1.14. Larger teeth would need a wider margin.
    activator.SetShape(game::SawFractureActivator::GizmoType::Sphere, SAW_RADIUS + 0.25f, {});
    auto& saw = sawObject.AddComponent<game::Saw>();
    saw.SetParts(&activator, &chips, std::move(models), &ikTarget.GetTransform(), &fastener);
    return saw;
}

// Two nested transforms keep two movements apart: the controller is given Body as the model's
// parent, while the shake works on the Frame child. Parts attached straight to Body, such as the
// arm base, move with the machine but do not shake.
engine::GameObject& BuildBody(engine::World& world, engine::Transform* root, engine::Animator& animator)
{
    engine::GameObject& body = world.CreateObject("Body", root);
    engine::Transform* b = &body.GetTransform();
    engine::GameObject& shaking = world.CreateObject("Frame", b);
    engine::Transform* f = &shaking.GetTransform();
    // Blocks are placed by their centre, so a track 0.8 high sits at y 0.4 to rest on the ground.
    VehicleShapes::Block(world, "TrackLeft", f, {0.7f, 0.8f, 3.6f}, {-1.25f, 0.4f, 0.0f}, DARK);
    VehicleShapes::Block(world, "TrackRight", f, {0.7f, 0.8f, 3.6f}, {1.25f, 0.4f, 0.0f}, DARK);
    VehicleShapes::Block(world, "Hull", f, {2.2f, 1.0f, 3.2f}, {0.0f, 1.2f, -0.2f}, ORANGE);
    VehicleShapes::Block(world, "Cab", f, {1.3f, 1.1f, 1.2f}, {-0.4f, 2.2f, -1.0f}, ORANGE);
    VehicleShapes::Block(world, "CabGlass", f, {1.1f, 0.6f, 0.08f}, {-0.4f, 2.35f, -0.38f},
                         {0.55f, 0.78f, 0.92f, 1.0f});
    VehicleShapes::Block(world, "Engine", f, {0.8f, 0.7f, 1.0f}, {0.6f, 2.0f, -1.2f}, DARK);
    VehicleShapes::Post(world, "Stack", f, 0.09f, 0.9f, {0.75f, 2.3f, -1.45f}, DARK);
    engine::ShakeDesc shake;
    // The shake takes its strength from this parameter of the animator passed in, the one on the
    // root. Code that sets the parameter must use the same name.
    shake.amountParameter = "BoerShake";
    shake.positionAmplitude = {0.035f, 0.03f, 0.035f};
    shake.rotationAmplitude = {0.9f, 0.6f, 0.9f};
    animator.AddBehaviour<engine::ShakeAnimation>(*f, shake);
    return body;
}

void BuildLoadingArea(engine::World& world, engine::Transform* root, game::BoerController& boer)
{
    engine::GameObject& area = world.CreateObject("LoadingArea", root);
    // With a depth of 3, the trigger covers z -6.1 to -3.1, which leaves it clear of the tracks
    // that end at z -1.8.
    area.GetTransform().SetLocalPosition({0.0f, 0.0f, -4.6f});
    auto& volume = area.AddComponent<engine::BoxCollider>(engine::Vec3{3.2f, 2.5f, 3.0f});
    volume.SetCenter({0.0f, 1.25f, 0.0f});
    volume.SetTrigger(true);
    engine::GameObject& fill =
        VehicleShapes::Block(world, "ZoneFill", &area.GetTransform(), {3.0f, 0.04f, 2.8f},
                             {0.0f, 0.03f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // The stroke is 0.3 larger than the fill each way, so it shows as a border 0.15 wide. Its top,
    // at 0.025, stays below the fill's top at 0.05, which keeps the two surfaces from flickering
    // through each other.
    engine::GameObject& stroke =
        VehicleShapes::Block(world, "ZoneStroke", &area.GetTransform(), {3.3f, 0.02f, 3.1f},
                             {0.0f, 0.015f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::GameObject& fuelGroup = world.CreateObject("FuelGroup", &area.GetTransform());
    VehicleShapes::Post(world, "FuelSign", &fuelGroup.GetTransform(), 0.25f, 0.1f, {1.9f, 0.0f, 0.0f},
                        {0.35f, 0.85f, 0.4f, 1.0f});
    // Both signs stand on the same spot, so they read properly only while one of the two groups is
    // shown.
    engine::GameObject& noFuelGroup = world.CreateObject("NoFuelGroup", &area.GetTransform());
    VehicleShapes::Post(world, "NoFuelSign", &noFuelGroup.GetTransform(), 0.25f, 0.1f, {1.9f, 0.0f, 0.0f},
                        {0.9f, 0.3f, 0.25f, 1.0f});
    auto& trigger = area.AddComponent<game::BoerTriggerArea>();
    game::BoerTriggerArea::Parts parts;
    parts.BoerController = &boer;
    parts.FuelGroup = &fuelGroup;
    parts.NoFuelGroup = &noFuelGroup;
    parts.ZoneFill = fill.GetComponent<engine::MeshRenderer>();
    parts.ZoneStroke = stroke.GetComponent<engine::MeshRenderer>();
    trigger.SetParts(parts);
}

// The pieces are tied together by raw pointers, all to objects created under this same root.
engine::GameObject& BuildBoer(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& root = world.CreateObject("Boer", context.parent);
    engine::Transform* r = &root.GetTransform();
    // Created before the body because BuildBody adds the shake to it; the controller later
    // receives the same animator.
    auto& animator = root.AddComponent<engine::Animator>();
    engine::GameObject& body = BuildBody(world, r, animator);

    // The arm swings from the hull's front toward the saw.
    engine::GameObject& armBase =
        VehicleShapes::Point(world, "ArmBase", &body.GetTransform(), {0.0f, 1.6f, 1.1f});
    engine::GameObject& arm = world.CreateObject("Arm", &armBase.GetTransform());
    // The beam is 1.9 long and centred at 0.95, so it starts at the arm's pivot and ends exactly
    // at ArmEnd, the effector. A new length has to be changed in all three numbers.
    VehicleShapes::Block(world, "ArmBeam", &arm.GetTransform(), {0.35f, 0.35f, 1.9f}, {0.0f, 0.0f, 0.95f},
                         ORANGE);
    engine::GameObject& armEnd =
        VehicleShapes::Point(world, "ArmEnd", &arm.GetTransform(), {0.0f, 0.0f, 1.9f});

    engine::GameObject& active = VehicleShapes::Point(world, "ActiveSawPoint", r, {0.0f, 1.7f, 3.4f});
    engine::GameObject& initial = VehicleShapes::Point(world, "InitialSawPoint", r, {0.0f, 1.5f, 2.6f});
    // The rest position repeats that of InitialSawPoint, so the saw starts where the controller's
    // initial point is. Change both together. The active point lies 0.8 further forward and 0.2
    // higher.
    game::Saw& saw = BuildSaw(world, r, {0.0f, 1.5f, 2.6f});

    auto& ik = root.AddComponent<engine::AimConstraint>();
    ik.SetJoints({{&arm.GetTransform(), 75.0f}});
    ik.SetEffector(&armEnd.GetTransform());
    ik.SetTarget(saw.Owner().GetTransform().Find("IKTarget"));
    // The arm does not follow the saw at first; the controller gets the constraint below as
    // InverseKinematicsNode.
    ik.SetIkEnabled(false);

    // The working window in front of the drill: its centre, half-extents and one side edge.
    engine::GameObject& window = VehicleShapes::Point(world, "SawWindow", r, {0.0f, 2.2f, 5.0f});
    std::vector<engine::Transform*> outline;
    for (engine::Vec3 p :
         {engine::Vec3{2.0f, 0.0f, 3.0f}, engine::Vec3{2.4f, 0.0f, 6.0f}, engine::Vec3{2.6f, 0.0f, 9.0f}})
        outline.push_back(&VehicleShapes::Point(world, "WindowEdge", r, p).GetTransform());
    // The points are listed in travel order: straight back 3 units, then out to the side and
    // further back, ending at x 14, z -8. They are children of the root, so the positions are
    // relative to the machine.
    std::vector<engine::Transform*> path;
    for (engine::Vec3 p :
         {engine::Vec3{0.0f, 0.0f, -3.0f}, engine::Vec3{5.0f, 0.0f, -7.0f}, engine::Vec3{14.0f, 0.0f, -8.0f}})
        path.push_back(&VehicleShapes::Point(world, "FinishPoint", r, p).GetTransform());

    auto& boer = root.AddComponent<game::BoerController>();
    // The parts are gathered in one struct and handed over in a single call, once the saw, the
    // guide points and the constraint exist. The two point lists are moved in and must not be used
    // here afterwards.
    game::BoerController::Parts parts;
    parts.BoerModelParent = &body.GetTransform();
    parts.BackwardOffset = {0.0f, 0.0f, -1.4f};
    parts.Saw = &saw;
    parts.ActiveSawPoint = &active.GetTransform();
    parts.InitialSawPoint = &initial.GetTransform();
    parts.Animator = &animator;
    parts.GizmosPoint = &window.GetTransform();
    parts.GizmosSize = {2.2f, 1.6f, 1.0f};
    parts.GizmosShapePoints = std::move(outline);
    parts.Points = std::move(path);
    parts.InverseKinematicsNode = &ik;
    boer.SetParts(std::move(parts));

    // Comes after the controller, since the trigger area stores its address.
    BuildLoadingArea(world, r, boer);
    engine::GameObject& board = world.CreateObject("DepthBoard", r);
    board.GetTransform().SetLocalPosition({-2.4f, 0.0f, -2.5f});
    VehicleShapes::Post(world, "BoardPost", &board.GetTransform(), 0.08f, 1.8f, {}, DARK);
    // The face is 0.6 high and centred at 1.9, so its lower edge at 1.6 overlaps the top of the
    // 1.8 post and the board does not seem to float.
    VehicleShapes::Block(world, "BoardFace", &board.GetTransform(), {1.2f, 0.6f, 0.08f}, {0.0f, 1.9f, 0.0f},
                         STEEL);
    board.AddComponent<game::BoerDistanceController>();
    return root;
}
} // namespace

void BoerTemplate::Register(engine::World& world)
{
    world.Templates().Register(NAME, BuildBoer);
}
} // namespace content
