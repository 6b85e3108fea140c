// The day cycle through the interface scene, driven by presses on the screen: the first touch
// starts the day, the next-day button ends it, the result's continue button loads the next day
// behind the curtain.
#include <gtest/gtest.h>

#include "content/ui/InGameHudTemplate.h"
#include "game/ui/InGameUISystem.h"
#include "game/ui/UIBoerBuildingHud.h"
#include "tests/content/ui/DayCycleRun.h"

namespace content
{
namespace
{
// Drives the interface scene with taps and elapsed time, then checks the window shown, the flow's
// events, the loaded level and the saved progress. Each test begins with LoadDay, which leaves the
// day waiting for a touch, or StartDay, then acts through a tap or a direct call to the flow.
// Advance lets windows, delays and the curtain move on before the next check, so the waits between
// steps matter. The started and finished counters tell whether a flow event came once, twice or
// not at all.
struct DayCycle : testing::Test, DayCycleRun
{
    // A fatal failure here skips the test body, so the tests use ui without checking it again.
    void SetUp() override { ASSERT_NE(ui, nullptr); }
};

TEST_F(DayCycle, LoadingADayEndsOnTheMainWindowWithTheDayNumber)
{
    LoadDay();
    EXPECT_NE(dynamic_cast<game::MainWindow*>(ui->CurrentWindow()), nullptr);
    EXPECT_FALSE(flow->IsStarted());
    const auto* label = ui->Find<game::MainWindow>()->Owner().GetComponentInChildren<engine::ui::Label>();
    ASSERT_NE(label, nullptr);
    // The label counts days from one while the level index counts from zero: index 0 reads as day
    // 1.
    EXPECT_EQ(label->Text(), "第 1 天");
    const game::LevelSceneConfig& scene =
        settings.Level.GetSceneConfigAt(0, game::LevelEnvironmentType::Desert);
    EXPECT_TRUE(world.Scenes().IsLoaded(scene.StaticSceneName));
    EXPECT_TRUE(world.Scenes().IsLoaded(scene.SceneName));
}

TEST_F(DayCycle, TheFirstTouchStartsTheDayOnceAndShowsTheGameWindow)
{
    LoadDay();
    Tap({540.0f, 960.0f});
    EXPECT_EQ(started, 1);
    EXPECT_NE(dynamic_cast<game::GameWindow*>(ui->CurrentWindow()), nullptr);
    Tap({300.0f, 700.0f});
    // A second touch and a direct call both try to start the running day; the count must stay at 1
    // either way.
    flow->Start();
    EXPECT_EQ(started, 1) << "the day is already running";
}

TEST_F(DayCycle, CompletingOutsideADayChangesNothing)
{
    LoadDay();
    // Start was never called, so completing must raise no event, keep level index 0 and leave the
    // main window up.
    flow->Complete();
    Advance(0.2f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(user->LevelIndex(), 0);
    EXPECT_NE(dynamic_cast<game::MainWindow*>(ui->CurrentWindow()), nullptr);
}

TEST_F(DayCycle, TheNextDayButtonAppearsOnceTheWallsAreDownAndLeadsToTheResult)
{
    wallsLeft = 2;
    StartDay();
    auto* game = ui->Find<game::GameWindow>();
    // Longer than the 1.5 seconds that bring the button up below, so time alone cannot show it
    // while walls stand.
    Advance(2.0f);
    EXPECT_FALSE(game->IsNextDayButtonShown()) << "walls still stand";

    wallsLeft = 0;
    ui->ShowWindow<game::MainWindow>(); // the window comes back after the last wall
    Advance(0.5f);
    ui->ShowWindow<game::GameWindow>();
    Advance(0.5f);
    EXPECT_FALSE(game->IsNextDayButtonShown()) << "it waits its delay";
    // The button is hidden 0.5 seconds after the game window returns and must be shown at 1.5
    // seconds.
    Advance(1.0f);
    ASSERT_TRUE(game->IsNextDayButtonShown());

    TapButton(Named<game::GameWindow>("NextDayButton"));
    Advance(0.5f);
    EXPECT_EQ(finished, 1);
    // The index moves on when the day finishes, before the result's continue button is pressed.
    EXPECT_EQ(user->LevelIndex(), 1);
    EXPECT_NE(ui->Find<game::ResultWindow>(), nullptr);
    // The result is checked by its own active flag, because the rating popup can be the current
    // window above it.
    EXPECT_TRUE(ui->Find<game::ResultWindow>()->Owner().IsActiveSelf());
}

TEST_F(DayCycle, MoneyLeftInTheLevelShowsTheLeftResourcesWindowAndClosingGoesToTheResult)
{
    StartDay();
    int coin = 0;
    // The amount is the 25 in the reward item; the int only lends its address.
    Resources().OnResourceSpawned(&coin, game::RewardItem(game::RewardType::Coin, 25));
    flow->Complete();
    Advance(0.5f);
    EXPECT_NE(dynamic_cast<game::LeftResourcesWindow*>(ui->CurrentWindow()), nullptr);
    // Read after the day has completed, so the comparison below covers the closing alone; granting
    // the left coins would put it 25 off.
    const int moneyBefore = user->Money().Value();

    TapButton(Named<game::LeftResourcesWindow>("CloseButton"));
    Advance(0.5f);
    EXPECT_TRUE(ui->Find<game::ResultWindow>()->Owner().IsActiveSelf());
    EXPECT_EQ(user->Money().Value(), moneyBefore) << "closing does not grant the left money";
}

TEST_F(DayCycle, ContinueGrantsTheDaysCoinsAndLoadsTheNextDayBehindTheCurtain)
{
    StartDay();
    flow->Complete();
    Advance(0.5f);
    // The first finished day asks for a rating over the result; the player closes it.
    ASSERT_NE(dynamic_cast<game::RateUsPopup*>(ui->CurrentWindow()), nullptr);
    TapButton(Named<game::RateUsPopup>("CloseButton"));
    Advance(0.5f);
    ASSERT_NE(dynamic_cast<game::ResultWindow*>(ui->CurrentWindow()), nullptr);

    const int moneyBefore = user->Money().Value();
    const int reward = settings.Level.CompleteCoinCount();
    auto& fader = container.Resolve<game::UIFader>();
    int loaded = 0;
    // Subscribed after the first day has loaded, so the count covers only the load that continue
    // causes.
    subscriptions.push_back(flow->Loaded.Subscribe([&] { ++loaded; }));

    TapButton(Named<game::ResultWindow>("ContinueButton"));
    EXPECT_EQ(user->Money().Value(), moneyBefore + reward);
    EXPECT_TRUE(fader.BlocksInput()) << "the curtain closes first";
    EXPECT_EQ(loaded, 0);
    // Long enough for the curtain to close, the day to load and the curtain to open again.
    Advance(3.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(fader.Opacity(), 0.0f) << "and opens again after the load";
    EXPECT_FALSE(fader.BlocksInput());
    EXPECT_NE(dynamic_cast<game::MainWindow*>(ui->CurrentWindow()), nullptr);
    EXPECT_EQ(Stored().LevelIndex, 1) << "the next day's index is saved";
    EXPECT_EQ(Stored().MoneyCount, moneyBefore + reward);
}
TEST_F(DayCycle, TheLevelsHudTemplateShowsTheDrillsRingWhileItsTimerRuns)
{
    LoadDay();
    engine::GameObject* hudObject =
        world.Templates().Instantiate(InGameHudTemplate::NAME, nullptr, &container);
    ASSERT_NE(hudObject, nullptr);
    auto* ring = hudObject->GetComponentInChildren<game::UIBoerBuildingHud>(true);
    ASSERT_NE(ring, nullptr);
    // The ring is the first child of the component's object, so reordering the template's children
    // breaks this lookup.
    engine::GameObject& progress = ring->Owner().GetTransform().Children()[0]->Owner(); // its ring
    auto& data = container.Resolve<game::InGameDataContainer>();
    EXPECT_FALSE(progress.IsActiveSelf());
    data.SetBoerNormalizedProgress(0.5f);
    EXPECT_TRUE(progress.IsActiveSelf());
    // Progress of zero means no running timer, so the ring hides again instead of staying up
    // empty.
    data.SetBoerNormalizedProgress(0.0f);
    EXPECT_FALSE(progress.IsActiveSelf());
    Advance(0.2f); // the markers ease in the physics step without a camera
}
} // namespace
} // namespace content
