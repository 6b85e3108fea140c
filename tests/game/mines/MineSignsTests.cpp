// The mine plot's signs: the remaining price per currency, set at once or counted down with the
// flying currency, and the locked mine's opening day.
#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "game/infrastructure/CalculateHelper.h"
#include "game/mines/DeliveredMineResourceCounter.h"
#include "game/mines/MineLockedController.h"
#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
using testing::ProgressRun;

// Puts the label on a child object of its own under the parent. The world owns both, so the
// reference is good only as long as that object lives.
engine::ui::Label& MakeLabel(engine::World& world, engine::GameObject& parent)
{
    engine::GameObject& text = world.CreateObject("Label", &parent.GetTransform());
    text.AddComponent<engine::ui::RectTransform>();
    return text.AddComponent<engine::ui::Label>();
}

struct RemainingPriceTest : ::testing::Test
{
    MemoryPreferenceStore store;
    ProgressRun run{store};
    // The total handed over so far, which counters read through the callback given to Setup.
    // Changing it shows nothing by itself until Refresh is called.
    int delivered = 0;

    // Builds the counter between BeginBuild and EndBuild, which gets the container, and sets the
    // label inside that span. Setup follows once the object is complete. The callback captures the
    // fixture, so the counter must not be used after it.
    DeliveredMineResourceCounter& MakeCounter(CurrencyType type, engine::ui::Label*& label)
    {
        run.world.BeginBuild();
        engine::GameObject& object = run.world.CreateObject("Counter");
        label = &MakeLabel(run.world, object);
        auto& counter = object.AddComponent<DeliveredMineResourceCounter>(type);
        counter.SetLabel(label);
        run.world.EndBuild(&run.container);
        counter.Setup([this] { return delivered; });
        return counter;
    }
};

TEST_F(RemainingPriceTest, TheRemainingPriceShowsAtOnceNeverBelowNothing)
{
    struct Case
    {
        CurrencyType type;
        int delivered;
        int shown;
    };
    // The prices are 40000 coins and 100 gems. 1250 delivered coins leave 38750, while 45000 would
    // leave -5000 and is held at 0.
    for (Case c : {Case{CurrencyType::Coin, 0, 40000}, Case{CurrencyType::Coin, 1250, 38750},
                   Case{CurrencyType::Coin, 45000, 0}, Case{CurrencyType::Gem, 0, 100},
                   Case{CurrencyType::Gem, 99, 1}})
    {
        // Set before MakeCounter, because Setup reads it. No time is run afterwards, so the first
        // value has to appear without a count-down.
        delivered = c.delivered;
        engine::ui::Label* label = nullptr;
        DeliveredMineResourceCounter& counter = MakeCounter(c.type, label);
        EXPECT_EQ(counter.ShownValue(), c.shown) << EnumToString(c.type) << " " << c.delivered;
        EXPECT_EQ(label->Text(), CalculateHelper::FormatNumber(c.shown));
    }
}

TEST_F(RemainingPriceTest, ACurrencyTheMineDoesNotAskForShowsNothingLeft)
{
    // Replaces the whole price list before the counter is built, leaving no coin entry; a currency
    // without a price counts as fully paid.
    run.mineSettings.UnlockPriceData = {PriceData(CurrencyType::Gem, 30.0f)};
    engine::ui::Label* label = nullptr;
    EXPECT_EQ(MakeCounter(CurrencyType::Coin, label).ShownValue(), 0);
}

TEST_F(RemainingPriceTest, ADeliveryCountsDownOverOneItemsFlightAndLandsOnTheRest)
{
    engine::ui::Label* label = nullptr;
    DeliveredMineResourceCounter& counter = MakeCounter(CurrencyType::Coin, label);
    delivered = 10000;
    // Starts the count from 40000 towards 30000; the shown number moves only as time runs.
    counter.Refresh();
    // The flight of a coin (0.6 s) and the short extra wait.
    int previous = counter.ShownValue();
    // 30 steps of 0.02 s cover the 0.6 s flight. Step 5 is the sixth, at 0.12 s, when the count
    // must not have landed yet.
    for (int step = 0; step < 30; ++step)
    {
        run.Advance(0.02f);
        EXPECT_LE(counter.ShownValue(), previous) << "the count only goes down";
        if (step == 5)
        {
            EXPECT_GT(counter.ShownValue(), 30000) << "still counting while the coin flies";
        }
        previous = counter.ShownValue();
    }
    // Brings the total to 0.7 s, past the extra wait, so the exact end value can be checked.
    run.Advance(0.1f);
    EXPECT_EQ(counter.ShownValue(), 30000);
    EXPECT_EQ(label->Text(), CalculateHelper::FormatNumber(30000));
}

TEST_F(RemainingPriceTest, ANewDeliveryTakesOverTheRunningCountDown)
{
    engine::ui::Label* label = nullptr;
    DeliveredMineResourceCounter& counter = MakeCounter(CurrencyType::Coin, label);
    delivered = 10000;
    counter.Refresh();
    run.Advance(0.3f);
    // A new total, not an addition: 40000 - 39000 leaves 1000. It arrives 0.3 s into the first
    // count, which is still on its way to 30000.
    delivered = 39000;
    counter.Refresh();
    run.Advance(1.0f);
    EXPECT_EQ(counter.ShownValue(), 1000);
    // A count-down left running would write its own numbers again, so the value is checked a
    // second time after another second.
    run.Advance(1.0f);
    EXPECT_EQ(counter.ShownValue(), 1000) << "the first count-down does not come back";
}

TEST(MineSign, TheLockedMineNamesItsOpeningDayAsThePlayerCountsDays)
{
    // The level index counts from zero and the sign from one, so index 2 reads as day 3.
    for (auto [unlockLevelIndex, text] : {std::pair{2, "到达第 3 天"}, {5, "到达第 6 天"}})
    {
        MemoryPreferenceStore store;
        // The index is set through the callback given to the constructor, and each case gets its
        // own store and run, so nothing carries over.
        ProgressRun run(store, [&](ProgressRun& r) { r.mineSettings.UnlockLevelIndex = unlockLevelIndex; });
        run.world.BeginBuild();
        engine::GameObject& sign = run.world.CreateObject("LockedMine");
        engine::ui::Label& label = MakeLabel(run.world, sign);
        sign.AddComponent<MineLockedController>().SetLabel(&label);
        run.world.EndBuild(&run.container);
        // The text is read after one frame has run, not straight after EndBuild.
        run.world.RunFrame(ProgressRun::FRAME);
        EXPECT_EQ(label.Text(), text);
    }
}
} // namespace
} // namespace game
