/*
 * Checks which notifications an observable list sends, in what order and with which indices. A log
 * object subscribes to the six kinds of notification and turns each into a line of text, so a test
 * can compare a whole sequence at once. Table cases each start from a fresh a, b, c list, with the
 * log attached before the action runs. Separate tests cover bad indices and reading through the
 * const interface.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/ReactiveCollection.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
// Every notification of a collection of strings, as text.
struct CollectionLog
{
    // The handlers capture this, so a log must stay at the address where it was built: a copied or
    // moved log would leave them writing to the old object.
    explicit CollectionLog(const IReadOnlyReactiveCollection<std::string>& c)
    {
        subs.push_back(
            c.ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e)
                                     { Write("add " + std::to_string(e.Index) + " " + e.Value); }));
        subs.push_back(
            c.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<std::string>& e)
                                        { Write("remove " + std::to_string(e.Index) + " " + e.Value); }));
        subs.push_back(c.ObserveReplace().Subscribe(
            [this](const CollectionReplaceEvent<std::string>& e)
            { Write("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue); }));
        subs.push_back(c.ObserveMove().Subscribe(
            [this](const CollectionMoveEvent<std::string>& e) {
                Write("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex) + " " +
                      e.Value);
            }));
        subs.push_back(c.ObserveReset().Subscribe([this](const Unit&) { Write("reset"); }));
        subs.push_back(
            c.ObserveCountChanged().Subscribe([this](const int& n) { Write("count " + std::to_string(n)); }));
    }
    void Write(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> lines;
    // Declared after lines and therefore destroyed first, which ends the subscriptions while the
    // vector they write to still exists.
    std::vector<Subscription> subs;
};

// One row of the table: act runs on a list holding a, b, c, then both the log and the final items
// must match exactly, including order.
struct CollectionCase
{
    const char* name;
    std::function<void(ReactiveCollection<std::string>&)> act;
    std::vector<std::string> expectedLog;
    std::vector<std::string> expectedItems;
};
} // namespace

TEST(ReactiveCollection, NotifiesEachChangeWithItsIndex)
{
    using C = ReactiveCollection<std::string>;
    // The expected logs fix the order too: the change comes first and the new count second.
    // Replace and move leave the count alone and so log no count line. A move's second index is
    // the item's final position: Move(0, 2) turns a, b, c into b, c, a.
    const CollectionCase cases[] = {
        {"add", [](C& c) { c.Add("d"); }, {"add 3 d", "count 4"}, {"a", "b", "c", "d"}},
        {"insert", [](C& c) { c.Insert(1, "x"); }, {"add 1 x", "count 4"}, {"a", "x", "b", "c"}},
        {"remove", [](C& c) { EXPECT_TRUE(c.Remove("b")); }, {"remove 1 b", "count 2"}, {"a", "c"}},
        {"remove missing", [](C& c) { EXPECT_FALSE(c.Remove("z")); }, {}, {"a", "b", "c"}},
        {"remove at", [](C& c) { c.RemoveAt(0); }, {"remove 0 a", "count 2"}, {"b", "c"}},
        {"replace", [](C& c) { c.SetItem(2, "z"); }, {"replace 2 c>z"}, {"a", "b", "z"}},
        {"replace equal", [](C& c) { c.SetItem(0, "a"); }, {"replace 0 a>a"}, {"a", "b", "c"}},
        {"move forward", [](C& c) { c.Move(0, 2); }, {"move 0>2 a"}, {"b", "c", "a"}},
        {"move back", [](C& c) { c.Move(2, 0); }, {"move 2>0 c"}, {"c", "a", "b"}},
        {"clear", [](C& c) { c.Clear(); }, {"reset", "count 0"}, {}},
        {"clear twice",
         [](C& c)
         {
             // The first clear takes the count from 3 to 0 and reports it. The second still sends
             // a reset, but the count stays 0, so no count line follows.
             c.Clear();
             c.Clear();
         },
         {"reset", "count 0", "reset"},
         {}},
    };
    for (const CollectionCase& c : cases)
    {
        ReactiveCollection<std::string> rocks(std::vector<std::string>{"a", "b", "c"});
        CollectionLog log(rocks); // existing items are not notified
        c.act(rocks);
        EXPECT_EQ(log.lines, c.expectedLog) << c.name;
        EXPECT_EQ(rocks.Items(), c.expectedItems) << c.name;
    }
}

TEST(ReactiveCollection, OutOfRangeIndexIsLoggedAndChangesNothing)
{
    testsupport::ExpectLoggedErrors guard({"out of range"});
    ReactiveCollection<std::string> rocks(std::vector<std::string>{"a"});
    CollectionLog log(rocks);
    // With one item the valid index is 0, so 1 is the first one past the end. Each of the four
    // calls must log one error, which gives the count of 4 below.
    rocks.RemoveAt(1);
    rocks.SetItem(-1, "x");
    rocks.Insert(3, "x");
    // The source index is valid here; it is the destination that lies outside the list.
    rocks.Move(0, 1);
    EXPECT_EQ(guard.Count(), 4);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(rocks.Count(), 1);
}

TEST(ReactiveCollection, ReadOnlyViewSeesTheItems)
{
    ReactiveCollection<std::string> rocks;
    // A reference to the same object, not a snapshot, so items added after this line are visible
    // through it.
    const IReadOnlyReactiveCollection<std::string>& view = rocks;
    rocks.Add("granite");
    rocks.Add("marble");
    std::string joined;
    for (const std::string& r : view)
        joined += r + ";";
    EXPECT_EQ(joined, "granite;marble;");
    EXPECT_EQ(view[1], "marble");
    EXPECT_EQ(rocks.IndexOf("marble"), 1);
    EXPECT_FALSE(rocks.Contains("ice"));
}
