// The whole game booted on its real scenes, touched only through the input path: a press anywhere
// on the main window's open ground starts the day, and the drag that follows drives the loader the
// way the finger pulls at the speed of the player's truck-speed perk; steered into the drill's
// loading area and left waiting there, it hands the controls to the drill and its window.
#include <cmath>

#include <gtest/gtest.h>

#include "content/boot/GameRoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TweenManager.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/player/PlayerController.h"
#include "game/progress/IUser.h"
#include "game/settings/BuildingSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/BoerWindow.h"
#include "game/ui/GameWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UISystem.h"
#include "tests/TestSupport.h"

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

struct BootedDay
{
    testsupport::ScratchFolder device;
    engine::World world;
    engine::TweenManager tweens{world};
    engine::ui::CanvasSystem canvases{world};
    engine::input::InputSystem input{world};
    engine::PhysicsWorld physics{world};
    engine::FractureSystem fracture{world};
    engine::AudioSystem audio{world, engine::AudioSystemDesc{.openDevice = false}};
    content::GameRoot root{world, content::GameBootOptions{device.Path(), "", ""}};
    game::LevelFlowController* flow = nullptr;
    game::InGameDataContainer* data = nullptr;

    BootedDay()
    {
        canvases.SetScreenSize({1080.0f, 1920.0f});
        root.Boot();
        flow = &root.Container().Resolve<game::LevelFlowController>();
        data = &root.Container().Resolve<game::InGameDataContainer>();
    }
    // The day's objects go while the project's services they were given still exist.
    ~BootedDay() { world.DestroyAll(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.RunFrame(FRAME);
    }
    game::UISystem* Ui() { return world.FindObjectOfType<game::UISystem>(true); }
    template <class T> bool Showing()
    {
        game::UISystem* ui = Ui();
        return ui && !ui->IsSwitchingWindow() && dynamic_cast<T*>(ui->CurrentWindow()) != nullptr;
    }
    // Runs until the first day waits on its main window with the loader on the site.
    bool UntilTheDayWaits()
    {
        for (int i = 0; i < 1200; ++i)
        {
            if (Showing<game::MainWindow>() && data->PlayerController())
                return true;
            world.RunFrame(FRAME);
        }
        return false;
    }
};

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
         3},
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
        EXPECT_NEAR(speed, perkSpeed, perkSpeed * 0.05f);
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

    // The finger steers: each frame it pulls from where it went down toward the loading area.
    constexpr engine::Vec2 PRESS{540.0f, 700.0f};
    day.input.InjectPointerDown(PRESS);
    day.Frames(40);
    bool arrived = false;
    for (int frame = 0; frame < 900 && !arrived; ++frame)
    {
        const engine::Vec3 to = target - truck.Position();
        const float distance = std::hypot(to.x, to.z);
        arrived = distance < 1.0f; // well inside the area
        const float pull = std::min(300.0f, 40.0f + distance * 60.0f);
        day.input.InjectPointerMove(PRESS + engine::Vec2{to.x, to.z} / std::max(distance, 1e-3f) * pull);
        day.Frames(1);
    }
    ASSERT_TRUE(arrived) << "the loader stopped at " << truck.Position().x << ", " << truck.Position().z;
    day.input.InjectPointerUp(PRESS);
    const float delay = day.root.Container().Resolve<game::BuildingSettings>().ActivationDelay;
    day.Frames(static_cast<int>((delay + 1.0f) / FRAME));

    EXPECT_EQ(day.data->PlayerState().Value(), game::PlayerStateType::Boer);
    ASSERT_NE(day.data->CurrentBoer().Value(), nullptr);
    EXPECT_TRUE(day.data->CurrentBoer().Value()->IsActive().Value());
    EXPECT_TRUE(day.Showing<game::BoerWindow>());
}
} // namespace
