// The whole game booted on its real scenes, touched only through the input path: a press anywhere
// on the main window's open ground starts the day, and the drag that follows drives the loader the
// way the finger pulls at the speed of the player's truck-speed perk; steered into the drill's
// loading area and left waiting there, it hands the controls to the drill and its window; a drill
// low on fuel sounds its alarm when work starts and falls quiet when it stops; the day's camera
// closes in on the drill while it is driven and follows the loader again when it is left.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/CameraRig.h"
#include "engine/physics/RigidBody.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/player/JoystickController.h"
#include "game/player/PlayerController.h"
#include "game/progress/IUser.h"
#include "game/settings/BuildingSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/BoerWindow.h"
#include "game/ui/GameWindow.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/BootedDay.h"

using drivetest::BootedDay;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

TEST(DayStartScene, APressAnywhereStartsTheDayAndTheDragDrivesTheLoaderAtThePerksSpeed)
{
    struct Case
    {
        const char* name;
        engine::Vec2 press; // screen pixels, origin bottom-left
        engine::Vec2 pull;  // from the press
        int speedLevels;    // truck-speed upgrades bought before the day starts
    };
    const Case cases[] = {
        {"the middle of the screen, pulled up", {540.0f, 960.0f}, {0.0f, 320.0f}, 0},
        {"low on the left, pulled right", {240.0f, 520.0f}, {320.0f, 0.0f}, 0},
        {"high on the right, pulled down and left, with a faster truck bought",
         {800.0f, 1300.0f},
         {-240.0f, -240.0f},
         20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BootedDay day;
        ASSERT_TRUE(day.UntilTheDayWaits());
        ASSERT_FALSE(day.flow->IsStarted());
        auto& user = day.root.Container().Resolve<game::IUser>();
        for (int i = 0; i < c.speedLevels; ++i)
            user.Upgrade(game::UpgradePerkType::TruckSpeed);
        int started = 0;
        engine::Subscription counting = day.flow->Started.Subscribe([&started] { ++started; });

        day.input.InjectPointerDown(c.press);
        day.Frames(1);
        EXPECT_TRUE(day.flow->IsStarted());
        EXPECT_EQ(started, 1);
        day.Frames(40); // the main window leaves
        EXPECT_TRUE(day.Showing<game::GameWindow>());

        // The same finger pulls on and holds, short of the upgrade stands beside the loader's mark.
        for (int i = 1; i <= 6; ++i)
        {
            day.input.InjectPointerMove(c.press + c.pull * (static_cast<float>(i) / 6.0f));
            day.Frames(1);
        }
        day.Frames(20);
        game::PlayerController* player = day.data->PlayerController();
        ASSERT_NE(player, nullptr);
        const engine::Vec3 velocity = player->Owner().GetComponent<engine::RigidBody>()->Velocity();
        const float speed = std::hypot(velocity.x, velocity.z);
        auto& upgrades = day.root.Container().Resolve<game::UpgradeSettings>();
        const float perkSpeed =
            upgrades.GetPerkValue(game::UpgradeGroupType::Truck, game::UpgradePerkType::TruckSpeed,
                                  user.GetUpgradeLevel(game::UpgradePerkType::TruckSpeed));
        // A long pull is the stick's full speed; the truck runs at that share of its perk, less what
        // the tyres' grip takes back within one physics step (about 0.2 m/s).
        const float stick = day.root.Container().Resolve<game::JoystickController>().Speed();
        EXPECT_GT(stick, 0.9f);
        EXPECT_NEAR(speed, stick * perkSpeed, 0.25f);
        // The screen's up is the site's forward (+Z), its right the site's +X.
        const engine::Vec2 pulled = c.pull / std::hypot(c.pull.x, c.pull.y);
        const float along = (velocity.x * pulled.x + velocity.z * pulled.y) / speed;
        EXPECT_GT(along, 0.85f);

        day.input.InjectPointerUp(c.press + c.pull);
        day.Frames(1);
        EXPECT_EQ(started, 1);
    }
}

TEST(DayStartScene, WaitingInTheDrillsLoadingAreaHandsTheControlsToTheDrillAndShowsItsWindow)
{
    BootedDay day;
    ASSERT_TRUE(day.UntilTheDayWaits());
    auto* area = day.world.FindObjectOfType<game::BoerTriggerArea>();
    ASSERT_NE(area, nullptr);
    const engine::Vec3 target = area->GetTransform().Position();
    engine::Transform& truck = day.data->PlayerController()->GetTransform();

    ASSERT_TRUE(day.SteerInto(target, 1.0f))
        << "the loader stopped at " << truck.Position().x << ", " << truck.Position().z;
    const float delay = day.root.Container().Resolve<game::BuildingSettings>().ActivationDelay;
    day.Frames(static_cast<int>((delay + 1.0f) / FRAME));

    EXPECT_EQ(day.data->PlayerState().Value(), game::PlayerStateType::Boer);
    ASSERT_NE(day.data->CurrentBoer().Value(), nullptr);
    EXPECT_TRUE(day.data->CurrentBoer().Value()->IsActive().Value());
    EXPECT_TRUE(day.Showing<game::BoerWindow>());
}

TEST(DayStartScene, ADrillLowOnFuelSoundsItsAlarmWhenWorkStartsAndFallsQuietWhenItStops)
{
    BootedDay day;
    ASSERT_TRUE(day.UntilTheDayWaits());
    auto* boer = day.world.FindObjectOfType<game::BoerController>();
    auto* area = day.world.FindObjectOfType<game::BoerTriggerArea>();
    ASSERT_NE(boer, nullptr);
    ASSERT_NE(area, nullptr);
    boer->FillFuel(boer->FuelCapacity() * 0.15f - boer->Fuel().Value());
    ASSERT_TRUE(day.SteerInto(area->GetTransform().Position(), 1.0f));
    day.Frames(150);
    ASSERT_EQ(day.data->CurrentBoer().Value(), boer);
    EXPECT_FALSE(boer->IsLowFuelAlarmPlaying()) << "driven but idle: quiet";

    const engine::Vec2 finger = day.At({540.0f, 900.0f});
    day.input.InjectPointerDown(finger);
    day.Frames(10);
    EXPECT_TRUE(boer->IsLowFuelAlarmPlaying());
    day.input.InjectPointerUp(finger);
    day.Frames(2);
    EXPECT_FALSE(boer->IsLowFuelAlarmPlaying());

    // With the tank topped up the saw works in silence.
    boer->FillFuel(boer->FuelCapacity());
    day.input.InjectPointerDown(finger);
    day.Frames(10);
    EXPECT_TRUE(boer->IsWorking().Value());
    EXPECT_FALSE(boer->IsLowFuelAlarmPlaying());
    day.input.InjectPointerUp(finger);
    day.Frames(1);
}

TEST(DayStartScene, TheCameraClosesInOnTheDrillWhileItIsDrivenAndFollowsTheLoaderAgainAfter)
{
    BootedDay day;
    ASSERT_TRUE(day.UntilTheDayWaits());
    auto* rig = day.world.FindObjectOfType<engine::CameraRig>();
    auto* boer = day.world.FindObjectOfType<game::BoerController>();
    auto* area = day.world.FindObjectOfType<game::BoerTriggerArea>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(boer, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(rig->CurrentState(), "IdleEnter");
    engine::Transform& truck = day.data->PlayerController()->GetTransform();
    const auto distanceTo = [rig](engine::Vec3 point)
    { return engine::math::Length(rig->FramedPosition() - point); };
    const float followDistance = distanceTo(truck.Position());

    ASSERT_TRUE(day.SteerInto(area->GetTransform().Position(), 1.0f));
    day.Frames(150);
    ASSERT_EQ(day.data->CurrentBoer().Value(), boer);
    EXPECT_EQ(rig->CurrentState(), "BoerStart");
    EXPECT_LT(distanceTo(boer->GetTransform().Position()), followDistance) << "close on the drill";

    // One tick of fuel left: the first bite runs the tank dry and hands the controls back.
    boer->FillFuel(1.0f - boer->Fuel().Value());
    const engine::Vec2 finger = day.At({540.0f, 900.0f});
    day.input.InjectPointerDown(finger);
    day.Frames(30);
    day.input.InjectPointerUp(finger);
    day.Frames(90);
    EXPECT_EQ(day.data->PlayerState().Value(), game::PlayerStateType::Truck);
    EXPECT_EQ(rig->CurrentState(), "IdleEnter");
    EXPECT_NEAR(distanceTo(truck.Position()), followDistance, 0.5f) << "back over the loader";
}
} // namespace
