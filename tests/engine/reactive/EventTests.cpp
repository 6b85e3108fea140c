/*
 * Pins down how a raised event calls its handlers and how a Subscription controls a handler's
 * life. Most tests collect calls in a local vector or counter that the handlers capture by
 * reference, raise the event and compare the record with a fixed expectation. The harder cases
 * change the event from inside a running handler: adding, removing, raising again, or destroying
 * the event itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/Event.h"

using namespace engine;

TEST(Event, SubscribersAreCalledInOrderUntilTheirSubscriptionEnds)
{
    Event<int> collected;
    std::vector<std::string> calls;
    collected.Raise(0); // no handler: nothing happens
    Subscription first = collected.Subscribe([&](int n) { calls.push_back("first " + std::to_string(n)); });
    Subscription second;
    {
        Subscription scoped =
            collected.Subscribe([&](int n) { calls.push_back("scoped " + std::to_string(n)); });
        // Assigned to a variable of the outer scope, so this handler outlives the block while the
        // scoped one ends at the closing brace. That is why Raise(2) reaches first and second but
        // not scoped.
        second = collected.Subscribe([&](int n) { calls.push_back("second " + std::to_string(n)); });
        collected.Raise(1);
    }
    collected.Raise(2);
    first.Dispose();
    collected.Raise(3);
    std::vector<std::string> expected{"first 1", "scoped 1", "second 1", "first 2", "second 2", "second 3"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(collected.HandlerCount(), 1u);
}

TEST(Event, HandlersAddedOrRemovedDuringARaiseTakeEffectSafely)
{
    Event<> changed;
    std::vector<std::string> calls;
    Subscription late;
    Subscription victim;
    Subscription remover = changed.Subscribe(
        [&]
        {
            calls.push_back("remover");
            victim.Dispose(); // removed before its turn in this raise: not called
            // The check stops the second raise from subscribing again. Raise one logs remover and
            // adds late; raise two logs remover, then late.
            if (!late.IsActive())
                late = changed.Subscribe([&] { calls.push_back("late"); }); // first called next raise
        });
    victim = changed.Subscribe([&] { calls.push_back("victim"); });
    changed.Raise();
    changed.Raise();
    std::vector<std::string> expected{"remover", "remover", "late"};
    EXPECT_EQ(calls, expected);
}

TEST(Event, HandlerRemovingItselfAndRaisingAgainIsSafe)
{
    Event<int> tick;
    std::vector<int> calls;
    Subscription self;
    // Declared before it is assigned so that the handler can capture it by reference and dispose
    // of it while running.
    self = tick.Subscribe(
        [&](int n)
        {
            calls.push_back(n);
            // Raise(1) records 1 and raises 2, which records 2 and disposes; the outer call then
            // disposes a second time. Raise(3) finds no handler.
            if (n == 1)
                tick.Raise(2); // nested raise
            self.Dispose();
        });
    tick.Raise(1);
    tick.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Event, AddAndRemoveByHandlerId)
{
    Event<int> e;
    int total = 0;
    auto id = e.Add([&](int n) { total += n; });
    e.Raise(5);
    e.Remove(id);
    e.Remove(id); // twice is harmless
    e.Raise(5);
    EXPECT_EQ(total, 5);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless)
{
    Subscription s;
    {
        Event<int> e;
        s = e.Subscribe([](int) {});
        EXPECT_TRUE(s.IsActive());
    }
    EXPECT_FALSE(s.IsActive());
    s.Dispose();
}

TEST(Event, HandlerDestroyingTheEventsOwnerFinishesTheRaise)
{
    struct Owner
    {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    Subscription a = owner->changed.Subscribe(
        [&]
        {
            ++calls;
            // Destroys the event in the middle of its own raise. The final count of 2 shows that b
            // was still called afterwards.
            owner.reset();
        });
    Subscription b = owner->changed.Subscribe([&] { ++calls; });
    owner->changed.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(a.IsActive());
}

TEST(Event, MovedSubscriptionKeepsTheHandler)
{
    Event<int> e;
    int calls = 0;
    Subscription moved;
    {
        Subscription original = e.Subscribe([&](int) { ++calls; });
        // The emptied original is destroyed at the brace below, and that must not end the
        // subscription it gave away.
        moved = std::move(original);
    }
    e.Raise(1);
    EXPECT_EQ(calls, 1);
}
