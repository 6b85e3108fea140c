// The drill on the shipped templates, worked by pointer events through the real input path: the
// loader boards it from the loading area, the finger steers the saw across a real wall whose pieces
// break at the saw's pace, fuel burns on its tick and running dry hands the loader back, and a
// fallen wall moves the machine on; the loading area's board and zone show the tank, and the depth
// board counts the fallen walls; a saw swept along the top of the face stays there as it cuts in;
// once the machine has moved on, its loading area boards the loader where it now stands.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/walls/WallTemplates.h"
#include "engine/animation/CameraRig.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerDistanceController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/drilling/Saw.h"
#include "game/drilling/SawFractureActivator.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "game/player/BoerMovementState.h"
#include "game/player/StateMachine.h"
#include "game/player/TruckMovementState.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DrillDay.h"

using drivetest::DrillDay;
using drivetest::DriveWorld;
using drivetest::WALL_ROW_Z;

namespace
{
constexpr engine::Vec2 CENTRE{540.0f, 900.0f};
TEST(DrillScene, WaitingInTheLoadingAreaWithFuelHandsTheControlsToTheDrill)
{
    DrillDay d;
    ASSERT_NE(d.boer, nullptr);
    ASSERT_NE(d.player, nullptr);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);
    d.day.Seconds(d.day.buildingSettings.ActivationDelay * 0.5f);
    // Half way through the hold: still the loader, with the progress ring half full.
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);
    EXPECT_GT(d.day.inGameData.NormalizedBoerProgress().Value(), 0.2f);
    d.day.Seconds(d.day.buildingSettings.ActivationDelay);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Boer);
    EXPECT_EQ(d.day.inGameData.CurrentBoer().Value(), d.boer);
    EXPECT_TRUE(d.boer->IsActive().Value());
    EXPECT_EQ(d.player->Machine()->CurrentState(), d.player->BoerState());
    EXPECT_FLOAT_EQ(d.day.inGameData.NormalizedBoerProgress().Value(), 0.0f);
    // The camera closes in on the drill.
    d.day.Frames(1);
    auto* rig = d.day.world.FindObjectOfType<engine::CameraRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->CurrentState(), "BoerStart");
    // The body slides up to the wall.
    d.day.Seconds(d.day.boerSettings.MovementTime + 0.1f);
    EXPECT_NEAR(d.boer->BoerModelParent()->LocalPosition().z, 0.0f, 1e-4f);
}

TEST(DrillScene, BoardingWithAnEmptyTankAndNoBarrelsOnlyReportsTheTry)
{
    DrillDay d(0.0f);
    int tries = 0;
    auto* area = d.boer->Owner().GetComponentInChildren<game::BoerTriggerArea>();
    ASSERT_NE(area, nullptr);
    engine::Subscription counting = area->ActivateTried.Subscribe([&tries] { ++tries; });
    d.day.Seconds(3.0f);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);
    EXPECT_FALSE(d.boer->IsActive().Value());
    EXPECT_TRUE(area->IsInteracted());
    // One try on arrival; staying in the area does not try again.
    EXPECT_EQ(tries, 1);
}

TEST(DrillScene, DraggingSteersTheSawAcrossTheWallAndItsHitsBreakPiecesAtTheSawsPace)
{
    DrillDay d;
    d.Board();
    game::Saw* saw = d.boer->GetSaw();
    int hits = 0;
    engine::Subscription counting = saw->Activator()->Drilled.Subscribe([&hits] { ++hits; });

    d.day.input.InjectPointerDown(CENTRE);
    d.day.Frames(1);
    EXPECT_TRUE(d.boer->IsWorking().Value());
    const float startX = d.boer->ExpectedPosition().x;
    for (int i = 0; i < 20; ++i)
    {
        d.day.input.InjectPointerMove(CENTRE + engine::Vec2{6.0f * static_cast<float>(i + 1), 0.0f});
        d.day.Frames(1);
    }
    EXPECT_GT(d.boer->ExpectedPosition().x, startX + 0.5f);
    // The saw rides on the rock: its target sits on the wall's face.
    EXPECT_NEAR(d.boer->ExpectedPosition().z, WALL_ROW_Z - 0.5f - d.boer->SawCollisionOffsetCoef() * 0.9f,
                0.6f);

    const int freedBefore = d.FreedPieces();
    hits = 0;
    const float seconds = 6.0f;
    d.day.Seconds(seconds);
    // One hit per Delay while there are pieces under the saw, never more.
    EXPECT_LE(hits, static_cast<int>(seconds / d.day.sawSettings.Delay) + 1);
    EXPECT_GE(hits, static_cast<int>(seconds / d.day.sawSettings.Delay) - 2);
    EXPECT_GT(d.FreedPieces(), freedBefore);
    d.day.Release(CENTRE);
    EXPECT_FALSE(d.boer->IsWorking().Value());
}

TEST(DrillScene, FuelBurnsOnItsTickWhileTheFingerIsDownAndRunningDrySendsThePlayerBack)
{
    DrillDay d;
    d.Board();
    const float full = d.boer->Fuel().Value();
    d.day.Seconds(1.0f);
    EXPECT_FLOAT_EQ(d.boer->Fuel().Value(), full); // the finger is up: nothing burns
    d.day.input.InjectPointerDown(CENTRE);
    d.day.Seconds(1.0f);
    const float spent = full - d.boer->Fuel().Value();
    // 0.2 s ticks of 1 unit, the first at once.
    EXPECT_GE(spent, 5.0f);
    EXPECT_LE(spent, 6.0f);
    EXPECT_FLOAT_EQ(d.day.user->Fuel(), d.boer->Fuel().Value());
    d.day.Release(CENTRE);

    d.boer->FillFuel(-d.boer->Fuel().Value() + 2.0f);
    d.day.input.InjectPointerDown(CENTRE);
    d.day.Seconds(1.0f);
    EXPECT_FLOAT_EQ(d.boer->Fuel().Value(), 0.0f);
    EXPECT_FALSE(d.boer->IsWorking().Value());
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);
    EXPECT_EQ(d.day.inGameData.CurrentBoer().Value(), nullptr);
    EXPECT_EQ(d.player->Machine()->CurrentState(), d.player->TruckState());
    d.day.Frames(1);
    EXPECT_EQ(d.day.world.FindObjectOfType<engine::CameraRig>()->CurrentState(), "IdleEnter")
        << "the camera follows the loader again";
    d.day.Release(CENTRE);
}

TEST(DrillScene, AFallenWallMovesTheMachineOneSpacingForward)
{
    DrillDay d;
    d.day.Seconds(0.5f);
    const engine::Vec3 before = d.boer->GetTransform().Position();
    d.ActiveWall().OnWallDestroy();
    d.day.Seconds(d.day.boerSettings.MovementTime + 0.2f);
    const engine::Vec3 after = d.boer->GetTransform().Position();
    EXPECT_NEAR(after.z - before.z, 6.0f, 1e-3f);
    EXPECT_NEAR(after.x, before.x, 1e-4f);
}

TEST(DrillScene, ADayWhoseWallsAreAllDownPutsTheDrillAtTheEndOfItsRide)
{
    DriveWorld day;
    day.user->SetLevelIndex(1);
    content::WallTemplates::Register(day.world, day.wallSettings);
    for (int i = 0; i < 10; ++i)
        day.user->DestroyWall();
    day.world.BeginBuild();
    day.world.CreateObject("Walls").AddComponent<game::WallContainer>();
    day.world.EndBuild(&day.container);
    engine::GameObject& boer = day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f});
    day.Frames(2);
    const engine::Transform* last = nullptr;
    for (engine::Transform* child : boer.GetTransform().Children())
        if (child->Owner().Name() == "FinishPoint")
            last = child;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(boer.GetTransform().Position().x, 14.0f, 1e-3f);
}
} // namespace

namespace
{
TEST(DrillScene, TheSawSweptAlongTheTopOfTheFaceStaysThereAsItCutsIntoTheWall)
{
    DrillDay d;
    d.Board();
    d.day.input.InjectPointerDown(CENTRE);
    d.day.Frames(1);
    // Up to the upper part of the face, then side to side along it while the pieces give way.
    engine::Vec2 finger = CENTRE;
    for (int i = 0; i < 20; ++i)
    {
        finger.y += 9.0f;
        d.day.input.InjectPointerMove(finger);
        d.day.Frames(1);
    }
    const float aimed = d.boer->ExpectedPosition().y;
    ASSERT_GT(aimed, 2.6f);
    float lowest = aimed;
    for (int frame = 0; frame < 900; ++frame)
    {
        const float x = 180.0f * std::sin(static_cast<float>(frame) * 0.05f);
        d.day.input.InjectPointerMove(finger + engine::Vec2{x, 0.0f});
        d.day.Frames(1);
        if (frame >= 600)
            lowest = std::min(lowest, d.boer->ExpectedPosition().y);
    }
    EXPECT_GT(d.FreedPieces(), 0);
    // Each hole lets the probe's ray in deeper; the saw follows it in, not down to the wall's foot.
    EXPECT_GT(lowest, aimed - 1.0f);
    d.day.Release(CENTRE);
}

TEST(DrillScene, SteeringTheSawAboveTheWallNeverLosesTheRock)
{
    DrillDay d;
    d.Board();
    d.day.input.InjectPointerDown(CENTRE);
    d.day.Frames(1);
    // Far above the wall's top, where the surface probe finds only the ground far behind.
    for (int i = 0; i < 60; ++i)
    {
        d.day.input.InjectPointerMove(CENTRE + engine::Vec2{0.0f, 12.0f * static_cast<float>(i + 1)});
        d.day.Frames(1);
    }
    EXPECT_LE(d.boer->ExpectedPosition().z, WALL_ROW_Z + 1e-3f);
    // And back down onto the rock: the saw bites again.
    for (int i = 60; i > 0; --i)
    {
        d.day.input.InjectPointerMove(CENTRE +
                                      engine::Vec2{0.0f, 12.0f * static_cast<float>(i - 1) - 300.0f});
        d.day.Frames(1);
    }
    d.day.Seconds(1.0f);
    EXPECT_LT(d.boer->GetSaw()->GetTransform().Position().z, WALL_ROW_Z);
    EXPECT_FALSE(d.boer->GetSaw()->Activator()->Destructibles().empty());
    d.day.Release(CENTRE);
}
} // namespace

namespace
{
TEST(DrillScene, TheLoadingAreasBoardAndZoneShowTheTank)
{
    struct Case
    {
        float fuel; // of a 110 tank
        const char* label;
        const char* percentage;
        bool lit;
    };
    const Case cases[] = {
        {0.0f, "<b>0</b> <size=50%><cspace=.06em>G", "0%", false},
        {0.5f, "<b>0</b> <size=50%><cspace=.06em>G", "0%", true},
        {54.9f, "<b>54</b> <size=50%><cspace=.06em>G", "49%", true},
        {110.0f, "<b>110</b> <size=50%><cspace=.06em>G", "100%", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fuel);
        DrillDay d(c.fuel, 1, {12.0f, 0.0f, -4.6f}); // the loader parked away from the area
        d.day.Frames(2);
        auto* area = d.boer->Owner().GetComponentInChildren<game::BoerTriggerArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->FuelLabel(), c.label);
        EXPECT_EQ(area->FuelLabelPercentage(), c.percentage);
        engine::Transform& zone = area->GetTransform();
        EXPECT_EQ(zone.Find("FuelGroup")->Owner().IsActiveSelf(), c.lit);
        EXPECT_EQ(zone.Find("NoFuelGroup")->Owner().IsActiveSelf(), !c.lit);
        const game::BoerTriggerArea::Parts colours;
        const engine::Color fill =
            zone.Find("ZoneFill")->Owner().GetComponent<engine::MeshRenderer>()->Tint();
        const engine::Color expected = c.lit ? colours.ActiveZoneColor : colours.DisabledZoneColor;
        EXPECT_FLOAT_EQ(fill.r, expected.r);
        EXPECT_FLOAT_EQ(fill.g, expected.g);
    }
}

TEST(DrillScene, TheDepthBoardCountsTheFallenWallsAndGoesWithTheLastOne)
{
    DrillDay d;
    d.day.Frames(2);
    auto* board = d.boer->Owner().GetComponentInChildren<game::BoerDistanceController>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->WayDistanceLabel(), "120 英尺");
    d.ActiveWall().OnWallDestroy();
    d.day.Seconds(0.5f);
    EXPECT_EQ(board->WayDistanceLabel(), "160 英尺");
    EXPECT_TRUE(board->Owner().IsActiveSelf());
    while (d.day.inGameData.ActiveWall().Value())
    {
        d.ActiveWall().OnWallDestroy();
        d.day.Frames(3);
    }
    EXPECT_FALSE(board->Owner().IsActiveSelf()) << "no walls left to dig";
}

TEST(DrillScene, DrivingOutWhileBoardingCallsItOffAndComingBackBoardsAfresh)
{
    DrillDay d;
    d.day.Frames(6);
    ASSERT_GT(d.day.inGameData.NormalizedBoerProgress().Value(), 0.0f);
    // Straight back out of the area, toward the camera, before the hold is over.
    d.day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, -300.0f});
    d.day.Seconds(0.6f);
    d.day.Release(CENTRE + engine::Vec2{0.0f, -300.0f});
    d.day.Seconds(d.day.buildingSettings.ActivationDelay + 0.5f);
    EXPECT_LT(d.player->GetTransform().Position().z, DrillDay::LoadingArea().z - 2.5f);
    EXPECT_FLOAT_EQ(d.day.inGameData.NormalizedBoerProgress().Value(), 0.0f);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);

    // In again: the hold starts over and ends on the drill.
    d.day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    for (int frame = 0;
         frame < 300 && d.player->GetTransform().Position().z < DrillDay::LoadingArea().z - 0.3f; ++frame)
        d.day.Frames(1);
    d.day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    d.day.Seconds(d.day.buildingSettings.ActivationDelay + 0.5f);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Boer);
}
} // namespace

namespace
{
TEST(DrillScene, AfterTheMachineMovesOnItsLoadingAreaBoardsWhereItNowStands)
{
    DrillDay d(-1.0f, 1, DrillDay::LoadingArea() + engine::Vec3{0.0f, 0.0f, -8.0f});
    d.day.Seconds(0.5f);
    d.ActiveWall().OnWallDestroy();
    d.day.Seconds(d.day.boerSettings.MovementTime + 0.2f);
    const engine::Vec3 area =
        d.boer->Owner().GetComponentInChildren<game::BoerTriggerArea>()->GetTransform().Position();
    ASSERT_NEAR(area.z, DrillDay::LoadingArea().z + 6.0f, 1e-3f);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Truck);

    // Where the area stood before is empty ground now: the loader drives through it without boarding.
    d.day.PressAndPull(CENTRE, CENTRE + engine::Vec2{0.0f, 300.0f});
    for (int frame = 0; frame < 600 && d.player->GetTransform().Position().z < area.z - 0.3f; ++frame)
    {
        d.day.Frames(1);
        // The loader's nose reaches the area's near side 3 m short of its middle.
        if (d.player->GetTransform().Position().z < area.z - 3.5f)
        {
            ASSERT_FLOAT_EQ(d.day.inGameData.NormalizedBoerProgress().Value(), 0.0f)
                << "a hold begun outside the area, at z " << d.player->GetTransform().Position().z;
        }
    }
    d.day.Release(CENTRE + engine::Vec2{0.0f, 300.0f});
    d.day.Seconds(d.day.buildingSettings.ActivationDelay + 0.5f);
    EXPECT_EQ(d.day.inGameData.PlayerState().Value(), game::PlayerStateType::Boer);
}
} // namespace
