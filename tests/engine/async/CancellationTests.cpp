/*
 * Checks that a cancel travels from a source to its tokens, their callbacks and linked sources.
 * Callbacks run inside Cancel or Register, so results can be compared straight after those calls.
 * Links work one way, from parent to child, and last only as long as the linked source.
 */
#include <gtest/gtest.h>

#include "engine/async/Cancellation.h"

using namespace engine;

TEST(Cancellation, DefaultTokenIsNeverCancelled)
{
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCancelled());
    EXPECT_FALSE(none.IsCancelled());
    EXPECT_EQ(none.Register([] { FAIL(); }), 0);
}

TEST(Cancellation, CallbacksRunOnceAndLateRegistrationsRunAtOnce)
{
    CancellationSource source;
    int calls = 0;
    // Adds 100 where the others add 1, so a failed Unregister would show as 101 instead of 1.
    int removed = source.Token().Register([&] { calls += 100; });
    source.Token().Register([&] { ++calls; });
    source.Token().Unregister(removed);
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, 1);
    // The source is already cancelled, so Register itself runs this callback and takes calls from
    // 1 to 2.
    source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(source.Token().ThrowIfCancelled(), OperationCanceled);
}

TEST(Cancellation, LinkedSourceFollowsEitherParent)
{
    struct Case
    {
        bool cancelA, cancelB, cancelLinked, expected;
    };
    const Case cases[] = {
        {false, false, false, false},
        {true, false, false, true},
        {false, true, false, true},
        {false, false, true, true},
    };
    for (const Case& c : cases)
    {
        CancellationSource a, b;
        CancellationSource linked = CancellationSource::Linked(a.Token(), b.Token());
        int callbacks = 0;
        linked.Token().Register([&] { ++callbacks; });
        if (c.cancelA)
            a.Cancel();
        if (c.cancelB)
            b.Cancel();
        if (c.cancelLinked)
            linked.Cancel();
        EXPECT_EQ(linked.Token().IsCancelled(), c.expected);
        EXPECT_EQ(callbacks, c.expected ? 1 : 0);
        // Cancelling the linked source never reaches its parents.
        EXPECT_EQ(a.IsCancelled(), c.cancelA);
        EXPECT_EQ(b.IsCancelled(), c.cancelB);
    }
}

TEST(Cancellation, LinkingWithACancelledOrEmptyTokenIsSafe)
{
    CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(CancellationSource::Linked(cancelled.Token(), {}).IsCancelled());
    CancellationSource live;
    // An empty second parent adds no link, yet the live one must still be followed.
    CancellationSource linked = CancellationSource::Linked(live.Token(), CancellationToken::None());
    EXPECT_FALSE(linked.IsCancelled());
    live.Cancel();
    EXPECT_TRUE(linked.IsCancelled());
}

TEST(Cancellation, DroppedLinkedSourcesLeaveTheParentClean)
{
    // Restarting an activity links a fresh source to the object's lifetime each time; the old
    // links must go away with their sources instead of piling up on the parent.
    CancellationSource owner;
    int fired = 0;
    for (int i = 0; i < 1000; ++i)
    {
        // This source and its callback go at the end of each pass. If the links outlived it, the
        // final cancel would fire 1001 callbacks instead of 1.
        CancellationSource linked = CancellationSource::Linked(owner.Token(), {});
        linked.Token().Register([&] { ++fired; });
    }
    CancellationSource kept = CancellationSource::Linked(owner.Token(), {});
    kept.Token().Register([&] { ++fired; });
    owner.Cancel();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(kept.IsCancelled());
}
