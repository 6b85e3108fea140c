// The shared helpers: number labels, timed sequences, cancellation, grouped subscriptions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reactive/Reactive.h"
#include "game/infrastructure/AsyncTokenContainer.h"
#include "game/infrastructure/CalculateHelper.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/infrastructure/EnumExtensions.h"
#include "game/infrastructure/FloatExtensions.h"
#include "game/infrastructure/SequenceExtensions.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/shared/TutorialType.h"
#include "game/shared/UpgradePerkType.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// At this step 0.1 seconds is five frames and half a second is twenty-five, and the frame counts
// in the tests below rely on that.
constexpr float STEP = 1.0f / 50.0f; // one physics step per frame

// Digits past the second decimal are cut, not rounded: 12345 gives 12.34K, and 999999 stays at
// 999.99K instead of becoming 1000K. Anything below one, negatives included, shows as 0. After T
// the suffixes are letter pairs counted from 1000^5, so 1000^5 is aa, 1000^6 is ab and 1000^31,
// twenty-six places after aa, is ba.
TEST(FormatNumber, ShortLabels)
{
    struct Case
    {
        double value;
        const char* text;
    };
    for (Case c :
         {Case{0.5, "0"}, Case{0.0, "0"}, Case{-20.0, "0"}, Case{1.0, "1"}, Case{999.0, "999"},
          Case{1000.0, "1K"}, Case{1234.0, "1.23K"}, Case{12345.0, "12.34K"}, Case{1999999.0, "1.99M"},
          Case{1e6, "1M"}, Case{1e9, "1B"}, Case{1.5e12, "1.5T"}, Case{1e15, "1aa"}, Case{1e18, "1ab"},
          Case{2.5 * std::pow(1000.0, 31), "2.5ba"}, Case{999999.0, "999.99K"}, Case{1010.0, "1.01K"}})
        EXPECT_EQ(CalculateHelper::FormatNumber(c.value), c.text) << c.value;
}

TEST(ValueHelpers, RoundingEqualityAndEnumStepping)
{
    struct Case
    {
        double value;
        int rounded;
    };
    // Halves go away from zero in both directions, so -2.5 becomes -3 and -0.5 becomes -1.
    // Banker's rounding would give 2 for 2.5 and fail the first case.
    for (Case c : {Case{2.5, 3}, Case{-2.5, -3}, Case{2.4999, 2}, Case{-0.5, -1}, Case{7.0, 7}})
        EXPECT_EQ(FloatExtensions::RoundArithmeticToInt(c.value), c.rounded) << c.value;
    EXPECT_TRUE(FloatExtensions::AlmostEquals(0.3f, 0.3f));
    // Neighbouring floats near 0.3 are about 3e-8 apart, so adding 1e-7 moves only a few
    // representable steps. The comparison must already call that different.
    EXPECT_FALSE(FloatExtensions::AlmostEquals(0.3f, 0.3f + 1e-7f));

    EXPECT_EQ(EnumExtensions::Next(TutorialType::Initial), TutorialType::Museum);
    // Stepping past the last value wraps round to the first.
    EXPECT_EQ(EnumExtensions::Next(TutorialType::Museum), TutorialType::Initial);
    EXPECT_EQ(EnumExtensions::Next(UpgradePerkType::BoerFuelCapacity), UpgradePerkType::TruckSpeed);
    // A number that matches no enumerator does not throw; it steps to SawDamage.
    EXPECT_EQ(EnumExtensions::Next(static_cast<UpgradePerkType>(99)), UpgradePerkType::SawDamage);
    try
    {
        // The call compiles for a plain int and is rejected only at run time, so FAIL is reached
        // only when nothing is thrown.
        EnumExtensions::Next(5);
        FAIL() << "an int is not an enumeration";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("is not an Enum"), std::string::npos);
    }
}

TEST(ValueHelpers, MaxSkipsMissingElementsAndKeepsTheFirstOfEqualKeys)
{
    // b and c hold the same key on purpose. Comparing the returned pointer with &b, not the value
    // 7, shows which of the two won.
    int a = 3, b = 7, c = 7;
    std::vector<int*> items{&a, nullptr, &b, &c};
    // The selector dereferences its argument without a check, so Max has to drop the null element
    // before asking for its key.
    auto best = SequenceExtensions::Max(&items, [](int* p) { return *p; });
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(*best, &b);
    std::vector<int*> empty;
    EXPECT_FALSE(SequenceExtensions::Max(&empty, [](int* p) { return *p; }).has_value());
    // A null sequence is treated like an empty one: the result has no value and nothing is thrown.
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(SequenceExtensions::Max(missing, [](int v) { return v; }).has_value());
}

TEST(Lerp, HalfASecondOnTheStepCallsTwentyFiveTimesEndingAtOne)
{
    engine::World world;
    std::vector<float> values;
    auto task = TaskExtensions::Lerp(
        world, [&](float p) { values.push_back(p); }, 0.5f);
    EXPECT_TRUE(values.empty()); // the first call comes one step after the start
    // The limit of 40 frames keeps a task that never finishes from hanging the test; 25 are
    // needed.
    for (int i = 0; i < 40 && !task.IsCompleted(); ++i)
        world.RunFrame(STEP);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_EQ(values.size(), 25u);
    // Each step adds 0.02 / 0.5 = 0.04 of progress, so the first call gets 0.04 and the
    // twenty-fifth gets 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], 0.04f * float(i + 1), 1e-5f) << i;
    // The tolerance above would accept 0.99999, but callers must see a final value that really
    // reaches one, whatever error the summed steps carry.
    EXPECT_GE(values.back(), 1.0f);
}

TEST(Lerp, NoTimeMeansNoCallAndCancellationStopsTheCalls)
{
    engine::World world;
    int calls = 0;
    // With a zero duration the task is already complete on return, and the callback is not called
    // even once with the end value.
    auto none = TaskExtensions::Lerp(
        world, [&](float) { ++calls; }, 0.0f);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(calls, 0);

    std::optional<engine::CancellationSource> source;
    // RefreshToken fills the empty optional with a new source and hands out its token, which ties
    // this run to the field.
    auto task = TaskExtensions::Lerp(
        world, [&](float) { ++calls; }, 1.0f, nullptr, TaskUtil::RefreshToken(source));
    world.RunFrame(STEP);
    world.RunFrame(STEP);
    EXPECT_EQ(calls, 2);
    // CancelToken also empties the optional, so has_value tells whether a run is still held.
    TaskUtil::CancelToken(source);
    EXPECT_FALSE(source.has_value());
    for (int i = 0; i < 5; ++i)
        world.RunFrame(STEP);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(MoveToPoint, ArrivesExactlyAndAMoveToTheCurrentPositionChangesNothing)
{
    engine::World world;
    engine::GameObject& truck = world.CreateObject("truck");
    truck.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    const engine::Quat rotation = truck.GetTransform().Rotation();
    // The target equals the current position, so there is no direction to face. The move must
    // finish at once and leave the rotation exactly as it was.
    auto still = TaskExtensions::MoveToPoint(world, truck.GetTransform(), {1.0f, 0.0f, 2.0f}, 5.0f, 10.0f, {},
                                             engine::Timing::Step, false);
    EXPECT_TRUE(still.IsCompleted());
    EXPECT_EQ(truck.GetTransform().Rotation(), rotation);

    auto path = TaskExtensions::MoveByPath(world, truck.GetTransform(),
                                           {{1.0f, 0.0f, 3.0f}, {2.0f, 0.0f, 3.0f}}, 5.0f, 10.0f);
    for (int i = 0; i < 100 && !path.IsCompleted(); ++i)
        world.RunFrame(STEP);
    ASSERT_TRUE(path.IsCompleted());
    // The comparison is exact, so the last step has to land on the final point and not just come
    // close to it.
    EXPECT_EQ(truck.GetTransform().Position(), engine::Vec3(2.0f, 0.0f, 3.0f));
}

// Unlike a cancelled Lerp, which reports IsCanceled, a cancelled move ends as normally completed.
// Code waiting on it therefore carries on and cannot tell from the task that the target was not
// reached.
TEST(MoveToPoint, ACancelledMoveStaysWhereItIsAndStillCompletes)
{
    engine::World world;
    engine::GameObject& truck = world.CreateObject("truck");
    engine::CancellationSource source;
    auto move = TaskExtensions::MoveToPoint(world, truck.GetTransform(), {0.0f, 0.0f, 10.0f}, 1.0f, 1.0f,
                                            source.Token(), engine::Timing::Step, false);
    world.RunFrame(STEP);
    source.Cancel();
    world.RunFrame(STEP);
    ASSERT_TRUE(move.IsCompleted());
    EXPECT_FALSE(move.IsCanceled());
    EXPECT_LT(truck.GetTransform().Position().z, 1.0f);
}

TEST(Tokens, RefreshCancelsThePreviousRunAndTheContainerStopsEverything)
{
    std::optional<engine::CancellationSource> field;
    engine::CancellationToken first = TaskUtil::RefreshToken(field);
    // Refreshing a field that already holds a source cancels the old token first, so at most one
    // run per field stays live.
    engine::CancellationToken second = TaskUtil::RefreshToken(field);
    EXPECT_TRUE(first.IsCancelled());
    EXPECT_FALSE(second.IsCancelled());

    AsyncTokenContainer container;
    std::optional<engine::CancellationSource> a, b;
    engine::CancellationToken ta = container.RefreshToken(a);
    engine::CancellationToken tb = container.RefreshToken(b);
    // This replaces the source held in a. The container swaps the entry instead of adding one,
    // which is why the count stays at two.
    container.RefreshToken(a);
    EXPECT_TRUE(ta.IsCancelled());
    EXPECT_EQ(container.Count(), 2u);
    container.CancelToken(b);
    EXPECT_TRUE(tb.IsCancelled());
    EXPECT_EQ(container.Count(), 1u);
    // The token is read again from a because ta belongs to the source that was replaced and is
    // already cancelled.
    engine::CancellationToken latest = a->Token();
    container.Dispose();
    EXPECT_TRUE(latest.IsCancelled());
    EXPECT_EQ(container.Count(), 0u);
}

TEST(InvokeWithDelay, CallsAfterTheDelayUnlessCancelled)
{
    engine::World world;
    int calls = 0;
    engine::CancellationSource cancelled;
    TaskExtensions::InvokeWithDelay(world, 0.1f, [&] { ++calls; }, {});
    // Adding 100 instead of 1 makes a wrongly fired cancelled call stand out in the total.
    TaskExtensions::InvokeWithDelay(
        world, 0.1f, [&] { calls += 100; }, cancelled.Token());
    world.RunFrame(STEP);
    cancelled.Cancel();
    // Together with the frame before the cancel this makes four steps, 0.08 seconds, still short
    // of the 0.1 delay. The next three bring it to 0.14.
    for (int i = 0; i < 3; ++i)
        world.RunFrame(STEP);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i)
        world.RunFrame(STEP);
    EXPECT_EQ(calls, 1);
}

// An empty component that only serves as the owner of delayed calls.
class Idle : public engine::Component
{
};

TEST(ComponentDelays, ADisabledComponentStartsNothingAndDeactivationStopsTheRoutine)
{
    engine::World world;
    engine::GameObject& object = world.CreateObject("lamp");
    Idle& idle = object.AddComponent<Idle>();
    world.RunFrame(STEP);
    int calls = 0;
    idle.SetEnabled(false);
    {
        testsupport::ExpectLoggedErrors guard({"gameobject is disabled"});
        // Starting on a disabled component returns false, logs one error and drops the callback;
        // it is not kept for when the component is enabled again.
        EXPECT_FALSE(ComponentExtensions::InvokeWithFrameDelay(idle, [&] { ++calls; }));
        EXPECT_EQ(guard.Count(), 1);
    }
    idle.SetEnabled(true);
    EXPECT_TRUE(ComponentExtensions::InvokeWithFrameDelay(idle, [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    world.RunFrame(STEP);
    EXPECT_EQ(calls, 1);

    // The delay needs three steps of 0.02, so after the single frame below the routine is still
    // waiting when the object is deactivated.
    EXPECT_TRUE(ComponentExtensions::InvokeWithDelay(idle, 0.05f, [&] { calls += 10; }));
    world.RunFrame(STEP);
    object.SetActive(false);
    for (int i = 0; i < 5; ++i)
        world.RunFrame(STEP);
    object.SetActive(true);
    world.RunFrame(STEP);
    EXPECT_EQ(calls, 1);
}

TEST(Subscriptions, PropertiesDeliverAtOnceAndGroupsAreFreedAlone)
{
    engine::ReactiveProperty<int> coins(5);
    engine::ReactiveCollection<int> pieces;
    SubscriptionContainer container;
    std::vector<int> seen;
    int carried = 0;
    EXPECT_TRUE(container.IsEmpty());
    // A property hands its current value to a new subscriber straight away, so 5 is in the list
    // before anything changes. This subscription has no key and outlives the freeing of the group
    // below.
    container.Subscribe(coins, [&](int v) { seen.push_back(v); });
    int groupKey = 0;
    // The address of groupKey names the group, so the same address must be passed to free it.
    container.Subscribe(
        pieces.ObserveAdd(), [&](const engine::CollectionAddEvent<int>&) { ++carried; }, &groupKey);
    EXPECT_EQ(seen, std::vector<int>{5});
    pieces.Add(1);
    container.FreeSubscribers(&groupKey);
    pieces.Add(2);
    coins.SetValue(6);
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
    EXPECT_FALSE(container.IsEmpty());
    container.FreeSubscribers(&carried); // never used: nothing happens
    container.FreeAllSubscribers();
    coins.SetValue(7);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(container.IsEmpty());
}
} // namespace
} // namespace game
