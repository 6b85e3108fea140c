// The mine's rules: when it opens, how it is bought, its fuel, and when it works and stops.
#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
using testing::ProgressRun;

// GoogleTest builds a new fixture for each test, so every test begins with its own empty store.
// `StoreBoughtMine` has to run before a `ProgressRun` is created, since the run reads the record
// as it starts.
struct MineControllerTest : ::testing::Test
{
    MemoryPreferenceStore store;

    // A stored player who has bought the mine on an earlier run.
    void StoreBoughtMine()
    {
        UserStorageData record;
        record.LevelIndex = 4;
        record.IsMinePurchased = true;
        ProgressRun::Store(store, record);
    }
};

TEST_F(MineControllerTest, TheStartOfTheRunSeesTheProgressBeforeItIsRestored)
{
    StoreBoughtMine();
    ProgressRun run(store);
    // The container initialises the mine before the progress is read back, so the bought mine of
    // the stored record gains nothing then; each level's mine adds the start-up fuel instead.
    ASSERT_TRUE(run.mine->IsMinePurchased());
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 0.0f);
    // Each call adds 15 to what is there. The seventh would reach 105 and is cut to the capacity
    // of 100, where the eighth stays.
    for (float expected : {15.0f, 30.0f, 45.0f, 60.0f, 75.0f, 90.0f, 100.0f, 100.0f})
    {
        run.mine->Initialize();
        EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), expected);
    }
}

TEST_F(MineControllerTest, AMineNotBoughtGainsNoFuelAtLevelLoad)
{
    ProgressRun run(store);
    run.mine->Initialize();
    EXPECT_FALSE(run.mine->IsMinePurchased());
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 0.0f);
    EXPECT_FALSE(run.mine->IsWorking().Value());
}

TEST_F(MineControllerTest, TheMineOpensFromItsUnlockLevelOn)
{
    struct Case
    {
        int unlockLevelIndex;
        int levelIndex;
        bool unlocked;
    };
    // The level is compared with "at least": with an unlock index of 2, level 1 is closed and
    // level 2 open. An index of 0 opens the mine from the very first level.
    for (Case c : {Case{2, 0, false}, Case{2, 1, false}, Case{2, 2, true}, Case{2, 9, true},
                   Case{5, 4, false}, Case{5, 5, true}, Case{0, 0, true}})
    {
        // Used in place of the fixture's store so that a level set in one case can't reach the
        // next.
        MemoryPreferenceStore freshStore;
        ProgressRun run(freshStore,
                        [&](ProgressRun& r) { r.mineSettings.UnlockLevelIndex = c.unlockLevelIndex; });
        run.user->SetLevelIndex(c.levelIndex);
        EXPECT_EQ(run.mine->IsMineUnlocked(), c.unlocked) << c.unlockLevelIndex << " at " << c.levelIndex;
    }
}

TEST_F(MineControllerTest, ThePurchaseCompletesAtTheLastDeliveredItemOfTheWholePrice)
{
    ProgressRun run(store);
    struct Delivery
    {
        CurrencyType type;
        int amount;
        bool bought;
    };
    // The price is 40000 coins and 100 gems; the zone reads a count before it delivers.
    for (Delivery d : {Delivery{CurrencyType::Coin, 39999, false}, Delivery{CurrencyType::Coin, 1, false},
                       Delivery{CurrencyType::Gem, 60, false}, Delivery{CurrencyType::Gem, 39, false},
                       Delivery{CurrencyType::Gem, 1, true}})
    {
        // The result is dropped on purpose; the call is there to keep the zone's order of reading
        // and then delivering.
        run.user->DeliveredCurrencyOnMineCount(d.type);
        run.user->DeliverCurrencyOnMine(d.type, d.amount);
        // Delivering alone buys nothing; this check does. After the second delivery the coins are
        // complete (39999 + 1) but the gems stand at 0, so the mine stays unbought until 60 + 39 +
        // 1 reaches 100.
        run.mine->TryPurchaseMine();
        EXPECT_EQ(run.mine->IsMinePurchased(), d.bought) << EnumToString(d.type) << " +" << d.amount;
    }
    // The purchase fills the tank to capacity, and the mine starts working without any wait.
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 100.0f);
    EXPECT_TRUE(run.mine->IsWorking().Value());
}

TEST_F(MineControllerTest, ABoughtMineIsNotBoughtAgainNorRefilled)
{
    StoreBoughtMine();
    ProgressRun run(store);
    // Adds to the starting fuel of 0, giving 10. A repeated purchase would raise it to 100, so an
    // unchanged 10 shows that `TryPurchaseMine` did nothing, even with 50000 coins delivered.
    run.mine->SetFuelValue(10.0f);
    run.user->DeliveredCurrencyOnMineCount(CurrencyType::Coin);
    run.user->DeliverCurrencyOnMine(CurrencyType::Coin, 50000);
    run.mine->TryPurchaseMine();
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 10.0f);
}

TEST_F(MineControllerTest, AnEmptyPriceBuysTheMineAtTheFirstCheck)
{
    // With no price entries nothing is outstanding, so the check succeeds without a delivery.
    ProgressRun run(store, [](ProgressRun& r) { r.mineSettings.UnlockPriceData.clear(); });
    run.mine->TryPurchaseMine();
    EXPECT_TRUE(run.mine->IsMinePurchased());
}

TEST_F(MineControllerTest, FuelStaysWithinNoneAndTheCapacity)
{
    ProgressRun run(store);
    struct Step
    {
        float delta;
        float fuel;
        bool hasFuel;
    };
    // `SetFuelValue` takes a change, not a new level, and the steps build on each other. From 0,
    // -5 stays at 0; 29 + 500 is cut to 100; and -100 empties the tank exactly, which counts as
    // having no fuel.
    for (Step s : {Step{-5.0f, 0.0f, false}, Step{30.0f, 30.0f, true}, Step{-1.0f, 29.0f, true},
                   Step{500.0f, 100.0f, true}, Step{-100.0f, 0.0f, false}, Step{0.5f, 0.5f, true}})
    {
        run.mine->SetFuelValue(s.delta);
        EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), s.fuel) << s.delta;
        EXPECT_EQ(run.mine->HasFuel(), s.hasFuel) << s.delta;
    }
}

// What the working flag does over time, step by step.
struct WorkingStep
{
    const char* what;
    std::function<void(MineController&)> act; // may be empty: time passes only
    float thenWait;                           // seconds
    bool working;
};

// Acts first, then lets the time pass, then checks the flag, so `working` describes the end of the
// step. A wait of 0 checks the immediate effect of the action. Steps share one run, so their times
// add up.
void Play(ProgressRun& run, const std::vector<WorkingStep>& steps)
{
    for (const WorkingStep& step : steps)
    {
        if (step.act)
            step.act(*run.mine);
        run.Advance(step.thenWait);
        EXPECT_EQ(run.mine->IsWorking().Value(), step.working) << step.what;
    }
}

// The waits sit on either side of the limit: still working at 3.9 seconds, stopped at 4.1. Any
// fullness below 1 counts as room, so 0.98 is enough to restart.
TEST_F(MineControllerTest, AFullStackStopsTheMineFourSecondsLaterAndRoomRestartsItAtOnce)
{
    ProgressRun run(store);
    Play(run,
         {
             {"fuel poured", [](MineController& m) { m.SetFuelValue(20.0f); }, 0.0f, true},
             {"stack full", [](MineController& m) { m.SetFullness(1.0f); }, 3.9f, true},
             {"the wait is over", {}, 0.2f, false},
             {"a piece taken", [](MineController& m) { m.SetFullness(0.98f); }, 0.0f, true},
         });
}

// The same delay as for a full stack, reached by bringing the fuel from 1 down to exactly 0.
TEST_F(MineControllerTest, RunningDryStopsTheMineFourSecondsLaterAndFuelRestartsItAtOnce)
{
    ProgressRun run(store);
    Play(run,
         {
             {"fuel poured", [](MineController& m) { m.SetFuelValue(1.0f); }, 0.0f, true},
             {"the last unit burnt", [](MineController& m) { m.SetFuelValue(-1.0f); }, 3.9f, true},
             {"the wait is over", {}, 0.2f, false},
             {"a barrel poured", [](MineController& m) { m.SetFuelValue(25.0f); }, 0.0f, true},
         });
}

// The fuel change at 3 seconds finds the stack still full and restarts the wait. The mine
// therefore still works 6.9 seconds after the stack filled and has stopped by 7.1.
TEST_F(MineControllerTest, EachNewReasonToStopStartsTheWaitAgain)
{
    ProgressRun run(store);
    Play(run,
         {
             {"fuel poured", [](MineController& m) { m.SetFuelValue(20.0f); }, 0.0f, true},
             {"stack full", [](MineController& m) { m.SetFullness(1.0f); }, 3.0f, true},
             {"still full at the next change", [](MineController& m) { m.SetFuelValue(-1.0f); }, 3.9f, true},
             {"four seconds after the last reason", {}, 0.2f, false},
         });
}

TEST_F(MineControllerTest, AStopOnItsWayStillHappensWhenTheMineCouldGoOn)
{
    ProgressRun run(store);
    Play(run,
         {
             {"fuel poured", [](MineController& m) { m.SetFuelValue(20.0f); }, 0.0f, true},
             {"stack full", [](MineController& m) { m.SetFullness(1.0f); }, 1.0f, true},
             {"a piece taken", [](MineController& m) { m.SetFullness(0.9f); }, 3.1f, false},
             {"the next change starts it again", [](MineController& m) { m.SetFullness(0.8f); }, 0.0f, true},
         });
}

// Both conditions must hold: 20 units of fuel don't start the mine while the stack is full, and
// making room then does.
TEST_F(MineControllerTest, AMineWithoutFuelOrRoomDoesNotStart)
{
    ProgressRun run(store);
    Play(run,
         {
             {"full stack", [](MineController& m) { m.SetFullness(1.0f); }, 0.0f, false},
             {"fuel onto a full stack", [](MineController& m) { m.SetFuelValue(20.0f); }, 0.0f, false},
             {"room again", [](MineController& m) { m.SetFullness(0.5f); }, 0.0f, true},
         });
}

// The checks bracket two moments: `Unlocked` fires between 1.4 and 1.6 seconds, and the callback
// runs between 4.4 and 4.6. Each happens once, and the callback comes well after the opening.
TEST_F(MineControllerTest, TheUnlockCeremonyOpensTheMineThenGoesOn)
{
    ProgressRun run(store);
    int unlocked = 0;
    int continued = 0;
    auto subscription = run.mine->Unlocked.Subscribe([&] { ++unlocked; });
    run.mine->Unlock([&] { ++continued; });
    run.Advance(1.4f);
    EXPECT_EQ(unlocked, 0);
    run.Advance(0.2f);
    EXPECT_EQ(unlocked, 1);
    run.Advance(2.8f);
    EXPECT_EQ(continued, 0);
    run.Advance(0.2f);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(continued, 1);
}
} // namespace
} // namespace game
