// The autopilot's player on the real interface scene over bare day scenes: it starts the day
// with a touch, presses the next-day button once the walls are down, goes through the end-of-day
// windows and arrives at the next day's main window, all through presses on the screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/DayPlayer.h"
#include "app/autopilot/Finger.h"
#include "tests/content/ui/DayCycleRun.h"

namespace
{
struct PilotedDay : content::DayCycleRun
{
    app::autopilot::Finger finger{input};
    app::autopilot::DayPlayer player{world, container, finger};
    std::vector<std::string> shown;
    engine::Subscription shownSubscription;

    PilotedDay()
    {
        shownSubscription = game::Window::Shown.Subscribe([this](game::Window& window)
                                                          { shown.push_back(window.Owner().Name()); });
    }

    // Plays frame by frame until `done` holds or `seconds` of game time pass; true when it held.
    template <class Done> bool PlayUntil(float seconds, Done done)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / content::DAY_FRAME); ++frame)
        {
            finger.BeginFrame();
            player.Update();
            world.RunFrame(content::DAY_FRAME);
            if (done())
                return true;
        }
        return false;
    }
    template <class T> bool Showing() const
    {
        return !ui->IsSwitchingWindow() && dynamic_cast<T*>(ui->CurrentWindow()) != nullptr;
    }
    bool NextDayWaiting() const { return user->LevelIndex() == 1 && Showing<game::MainWindow>(); }
};
} // namespace

TEST(DayPlayer, PlaysADayWhoseWallsAreDownThroughEveryWindowToTheNextDay)
{
    PilotedDay day;
    day.wallsLeft = 0;
    day.LoadDay();
    ASSERT_TRUE(day.PlayUntil(60.0f, [&] { return day.NextDayWaiting(); })) << day.player.Activity();

    EXPECT_EQ(day.started, 1);
    EXPECT_EQ(day.finished, 1);
    EXPECT_EQ(day.user->Money().Value(), day.settings.Level.CompleteCoinCount())
        << "continue grants the day's coins";
    // The first day asks for a rating over the result: the player closes it and goes on.
    const std::vector<std::string> expected = {"MainWindow", "GameWindow", "ResultWindow", "RateUsPopup",
                                               "MainWindow"};
    EXPECT_EQ(day.shown, expected);
    EXPECT_FALSE(day.finger.IsDown());
}

TEST(DayPlayer, LeavesTheNextDayAloneWhileWallsStand)
{
    PilotedDay day;
    day.wallsLeft = 2;
    day.LoadDay();
    ASSERT_TRUE(day.PlayUntil(10.0f, [&] { return day.Showing<game::GameWindow>(); }))
        << day.player.Activity();
    EXPECT_FALSE(day.PlayUntil(10.0f, [&] { return day.finished > 0; }));
    EXPECT_EQ(day.started, 1);
    EXPECT_EQ(day.user->LevelIndex(), 0);
    EXPECT_EQ(day.player.Activity(), "waiting for the day's work to appear");
}

TEST(DayPlayer, GoesThroughTheLeftResourcesWindowWhenMoneyIsLeftLying)
{
    PilotedDay day;
    day.wallsLeft = 0;
    day.LoadDay();
    ASSERT_TRUE(day.PlayUntil(10.0f, [&] { return day.Showing<game::GameWindow>(); }));
    int coin = 0;
    day.Resources().OnResourceSpawned(&coin, game::RewardItem(game::RewardType::Coin, 25));
    ASSERT_TRUE(day.PlayUntil(60.0f, [&] { return day.NextDayWaiting(); })) << day.player.Activity();

    const auto left = std::find(day.shown.begin(), day.shown.end(), "LeftResourcesWindow");
    ASSERT_NE(left, day.shown.end());
    EXPECT_NE(std::find(left, day.shown.end(), "ResultWindow"), day.shown.end());
    // The advert's reward for the left money may or may not come; the day's coins always do.
    EXPECT_GE(day.user->Money().Value(), day.settings.Level.CompleteCoinCount());
}
