// The camera's handle on its rig: which saw hits shake the view, and that visiting the drill any
// number of times leaves exactly one listener on its saw.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/animation/CameraShakeSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Saw.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/shell/InGameDataContainer.h"

namespace
{
// A small scene with a camera, a drill and its saw. A test hands the drill to the data container,
// the camera picks it up from there and listens to the saw's Drilled event, and each hit it
// answers shows as an active shake on one of the three rigs.
struct CameraDay
{
    engine::World world;
    game::InGameDataContainer data;
    engine::CameraRig* midRig = nullptr;
    engine::CameraRig* highRig = nullptr;
    engine::CameraRig* wallRig = nullptr;
    engine::Animator* animator = nullptr;
    game::CameraController* camera = nullptr;
    game::BoerController* boer = nullptr;
    game::Saw* saw = nullptr;

    // Each shake source has a rig of its own, so each kind of shake can be counted alone.
    engine::CameraShakeSource& Source(const char* name, engine::CameraRig*& rig)
    {
        engine::GameObject& object = world.CreateObject(name);
        // `rig` refers to the caller's pointer member, so this assignment also fills midRig,
        // highRig or wallRig.
        rig = &object.AddComponent<engine::CameraRig>();
        rig->AddState({"IdleEnter", {}, 0.5f});
        auto& source = object.AddComponent<engine::CameraShakeSource>();
        source.SetRig(rig);
        return source;
    }

    CameraDay()
    {
        // Made as a scene is: wired first, woken together.
        world.BeginBuild();
        auto& mid = Source("Mid", midRig);
        auto& high = Source("High", highRig);
        auto& wall = Source("Wall", wallRig);
        engine::GameObject& cameraObject = world.CreateObject("Camera");
        animator = &cameraObject.AddComponent<engine::Animator>();
        camera = &cameraObject.AddComponent<game::CameraController>();
        camera->Construct(nullptr, data, nullptr);
        camera->Setup(nullptr, animator, &mid, &high, &wall);

        engine::GameObject& drill = world.CreateObject("Drill");
        engine::GameObject& sawObject = world.CreateObject("Saw", &drill.GetTransform());
        saw = &sawObject.AddComponent<game::Saw>();
        boer = &drill.AddComponent<game::BoerController>();
        game::BoerController::Parts parts;
        // The tests raise Drilled on this same saw, so the drill must carry it for the camera to
        // hear the hit.
        parts.Saw = saw;
        boer->SetParts(parts);
        world.EndBuild(nullptr);
        world.RunFrame(1.0f / 60.0f);
    }
    int Shakes(engine::CameraRig* rig) const { return rig->ActiveShakeCount(); }
};

TEST(CameraControllerTests, OnlyBitesIntoRockShakeTheViewEachWithItsOwnShake)
{
    struct Case
    {
        float blend;
        int mid;
        int high;
    };
    // Only 0.5 and 1.0 shake anything. 0.75 lies between them and gives nothing, so the blend is
    // matched by value and is not a threshold.
    const Case cases[] = {{0.0f, 0, 0}, {0.25f, 0, 0}, {0.5f, 1, 0}, {1.0f, 0, 1}, {0.75f, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.blend);
        // A new scene for each case, so that a shake still active from one blend is not counted in
        // the next.
        CameraDay day;
        day.data.SetBoer(day.boer);
        day.saw->Drilled.Raise(c.blend);
        EXPECT_EQ(day.Shakes(day.midRig), c.mid);
        EXPECT_EQ(day.Shakes(day.highRig), c.high);
        EXPECT_EQ(day.Shakes(day.wallRig), 0);
    }
}

TEST(CameraControllerTests, AfterAnyNumberOfVisitsToTheDrillEachHitShakesOnceAndNoneAfterLeaving)
{
    CameraDay day;
    // Every visit ends by setting the drill to null, which has to drop the listener that the
    // arrival added.
    for (int visit = 0; visit < 3; ++visit)
    {
        day.data.SetBoer(day.boer);
        day.data.SetBoer(nullptr);
    }
    // Nobody is at the drill here, so a listener left over from any of the three visits would show
    // up as a shake.
    day.saw->Drilled.Raise(0.5f);
    EXPECT_EQ(day.Shakes(day.midRig), 0);
    day.data.SetBoer(day.boer);
    day.saw->Drilled.Raise(0.5f);
    EXPECT_EQ(day.Shakes(day.midRig), 1);
    // This is the fourth arrival after three departures. Had the departures not unsubscribed, four
    // handlers would be attached by now.
    EXPECT_EQ(day.saw->Drilled.HandlerCount(), 1u);
}

TEST(CameraControllerTests, StatesSetAndWithdrawTheRigsTriggers)
{
    CameraDay day;
    day.camera->ChangeState(game::CameraStates::BoerStart);
    EXPECT_TRUE(day.animator->IsTriggerSet(game::CameraStates::BoerStart));
    // No frame runs between setting and resetting, so it is ResetState that clears the trigger and
    // not the animator using it up.
    day.camera->ResetState(game::CameraStates::BoerStart);
    EXPECT_FALSE(day.animator->IsTriggerSet(game::CameraStates::BoerStart));
    // The fixture never stores the camera in the data container; the camera has registered itself
    // there.
    EXPECT_EQ(day.data.CameraController(), day.camera);
    // The trigger names are the rig's state names.
    EXPECT_EQ(game::CameraStates::TntEnter, engine::Animator::StringToHash("TNTEnter"));
}
} // namespace
