// The mine's opening at the end of the day that reaches its unlock day: continue on the result
// window clears the interface, the camera frames the mine while it opens, then the next day loads.
#include <gtest/gtest.h>

#include "game/mines/MineController.h"
#include "game/ui/EmptyWindow.h"
#include "tests/content/ui/DayCycleRun.h"

namespace content
{
namespace
{
struct MineUnlock : testing::Test, DayCycleRun
{
    game::MineController* mine = nullptr;
    int unlocked = 0;
    int loaded = 0;

    void SetUp() override
    {
        ASSERT_NE(ui, nullptr);
        mine = &container.Resolve<game::MineController>();
        subscriptions.push_back(mine->Unlocked.Subscribe([this] { ++unlocked; }));
        subscriptions.push_back(flow->Loaded.Subscribe([this] { ++loaded; }));
    }

    // Plays the day of `levelIndex` to its result window and presses continue.
    void FinishDayAndContinue(int levelIndex)
    {
        user->SetLevelIndex(levelIndex);
        StartDay();
        flow->Complete();
        Advance(0.5f);
        if (dynamic_cast<game::RateUsPopup*>(ui->CurrentWindow()))
        {
            TapButton(Named<game::RateUsPopup>("CloseButton"));
            Advance(0.5f);
        }
        ASSERT_NE(dynamic_cast<game::ResultWindow*>(ui->CurrentWindow()), nullptr);
        loaded = 0;
        TapButton(Named<game::ResultWindow>("ContinueButton"));
    }
};

TEST_F(MineUnlock, ReachingTheUnlockDayOpensTheMineBeforeTheNextDayLoads)
{
    ASSERT_EQ(mine->MineUnlockLevelIndex(), 2);
    FinishDayAndContinue(1);
    ASSERT_TRUE(mine->IsMineUnlocked());
    EXPECT_NE(dynamic_cast<game::EmptyWindow*>(ui->CurrentWindow()), nullptr) << "the interface clears";
    Advance(1.0f);
    EXPECT_EQ(unlocked, 0);
    Advance(1.0f);
    EXPECT_EQ(unlocked, 1) << "the mine opens";
    EXPECT_EQ(loaded, 0) << "the next day waits for the opening to end";
    Advance(6.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_NE(dynamic_cast<game::MainWindow*>(ui->CurrentWindow()), nullptr);
}

TEST_F(MineUnlock, OtherDaysGoStraightOn)
{
    for (int levelIndex : {0, 2})
    {
        FinishDayAndContinue(levelIndex);
        EXPECT_EQ(dynamic_cast<game::EmptyWindow*>(ui->CurrentWindow()), nullptr) << levelIndex;
        Advance(3.0f);
        EXPECT_EQ(loaded, 1) << levelIndex;
    }
    EXPECT_EQ(unlocked, 0);
}
} // namespace
} // namespace content
