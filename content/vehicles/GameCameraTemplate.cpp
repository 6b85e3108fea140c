/*
 * Builds the game camera as one object carrying the camera, an animator, a rig with eight named
 * framings and the controller, plus three child objects that send shakes to the rig. The
 * controller and the rig share the animator, which links the controller's actions to the framings.
 * The rig passes its field of view on to the camera through a callback.
 */
#include "content/vehicles/GameCameraTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/animation/CameraShakeSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"

namespace content
{
namespace
{
// The last three numbers are easy to swap: field of view in degrees, then blend time, then
// damping.
engine::CameraRigState Framing(const char* name, engine::Vec3 offset, engine::Vec3 lookAtOffset,
                               float fieldOfView, float blendTime, float damping)
{
    engine::CameraRigState state;
    state.name = name;
    state.framing.offset = offset;
    state.framing.lookAtOffset = lookAtOffset;
    state.framing.fieldOfView = fieldOfView;
    state.framing.damping = damping;
    state.blendTime = blendTime;
    return state;
}

// Each source is an object of its own with one preset, but all feed the same rig, so shakes act on
// top of whichever framing is current.
engine::CameraShakeSource& ShakeSource(engine::World& world, engine::Transform* parent, const char* name,
                                       engine::ShakePreset preset, engine::CameraRig& rig)
{
    engine::GameObject& object = world.CreateObject(name, parent);
    auto& source = object.AddComponent<engine::CameraShakeSource>();
    source.SetPreset(preset);
    source.SetRig(&rig);
    return source;
}

engine::GameObject& BuildCamera(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& root = world.CreateObject("GameCamera", context.parent);
    auto& camera = root.AddComponent<engine::Camera>();
    auto& animator = root.AddComponent<engine::Animator>();
    auto& rig = root.AddComponent<engine::CameraRig>();
    rig.SetAnimator(&animator);
    // Portrait: the loader is seen from high behind, so the site ahead fills the tall screen; far
    // and wide enough that, from the middle of the yard, the converter, the refuelling building and
    // the museum stay in view at the screen's edges while the loader still reads at a glance.
    rig.AddState(Framing("IdleEnter", {0.0f, 17.0f, -13.0f}, {0.0f, 0.0f, 3.0f}, 55.0f, 0.8f, 0.25f));
    // Much flatter than the idle view: the line of sight drops 5 over 12.5, about 22 degrees,
    // against 17 over 16, about 47. Only the idle and upgrade framings have damping.
    rig.AddState(Framing("BoerStart", {0.0f, 6.5f, -7.5f}, {0.0f, 1.5f, 5.0f}, 50.0f, 0.9f, 0.0f));
    rig.AddState(Framing("TNTEnter", {0.0f, 9.0f, -9.0f}, {0.0f, 1.0f, 7.0f}, 55.0f, 0.8f, 0.0f));
    rig.AddState(Framing("UpgradeEnter", {0.0f, 8.0f, -7.0f}, {0.0f, 1.0f, 1.5f}, 45.0f, 0.7f, 0.2f));
    rig.AddState(Framing("ResultEnter", {0.0f, 11.0f, -8.0f}, {0.0f, 0.0f, 2.0f}, 48.0f, 1.2f, 0.0f));
    rig.AddState(Framing("PodiumShow", {-3.0f, 6.0f, -6.0f}, {0.0f, 2.0f, 0.0f}, 45.0f, 1.0f, 0.0f));
    rig.AddState(Framing("MuseumEnter", {-4.0f, 7.0f, -8.0f}, {0.0f, 2.5f, 0.0f}, 48.0f, 1.0f, 0.0f));
    rig.AddState(Framing("MineOpen", {6.0f, 12.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 50.0f, 1.4f, 0.0f));
    // The framings differ in field of view, from 45 to 55, and this hands the value to the camera.
    // It is captured by reference, so it must live as long as the rig uses the callback; both sit
    // on the root.
    rig.SetFieldOfViewSink([&camera](float degrees) { camera.SetFieldOfView(degrees); });

    engine::Transform* t = &root.GetTransform();
    auto& boerMid = ShakeSource(world, t, "BoerMid", engine::ShakePreset::Small(), rig);
    auto& boerHigh = ShakeSource(world, t, "BoerHigh", engine::ShakePreset::Medium(), rig);
    auto& wallDestroy = ShakeSource(world, t, "WallDestroy", engine::ShakePreset::Large(), rig);

    auto& controller = root.AddComponent<game::CameraController>();
    // The three sources have one type, so their order alone tells the controller which shake is
    // which.
    controller.Setup(&camera, &animator, &boerMid, &boerHigh, &wallDestroy);
    controller.SetRig(&rig);
    return root;
}
} // namespace

// Spawning goes by NAME, while the object made is called "GameCamera".
void GameCameraTemplate::Register(engine::World& world)
{
    world.Templates().Register(NAME, BuildCamera);
}
} // namespace content
