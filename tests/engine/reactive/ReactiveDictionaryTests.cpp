/*
 * Checks the notifications and lookups of an observable key-value map. A log subscribes to the
 * map's five notifications and writes each as text, and table cases run one action on a map that
 * already holds SawDamage=3. The remaining tests cover a refused duplicate add and reading through
 * the const interface, where iteration follows key order.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/ReactiveDictionary.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
using Levels = ReactiveDictionary<std::string, int>;

struct DictionaryLog
{
    // The handlers hold this, so the log must not be copied or moved once built, and the map's
    // entries from before this point do not appear in it.
    explicit DictionaryLog(const IReadOnlyReactiveDictionary<std::string, int>& d)
    {
        subs.push_back(
            d.ObserveAdd().Subscribe([this](const DictionaryAddEvent<std::string, int>& e)
                                     { lines.push_back("add " + e.Key + "=" + std::to_string(e.Value)); }));
        subs.push_back(d.ObserveReplace().Subscribe(
            [this](const DictionaryReplaceEvent<std::string, int>& e)
            {
                lines.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + ">" +
                                std::to_string(e.NewValue));
            }));
        subs.push_back(d.ObserveRemove().Subscribe(
            [this](const DictionaryRemoveEvent<std::string, int>& e)
            { lines.push_back("remove " + e.Key + "=" + std::to_string(e.Value)); }));
        subs.push_back(d.ObserveReset().Subscribe([this](const Unit&) { lines.push_back("reset"); }));
        subs.push_back(d.ObserveCountChanged().Subscribe([this](const int& n)
                                                         { lines.push_back("count " + std::to_string(n)); }));
    }
    std::vector<std::string> lines;
    // Destroyed before lines because it is declared after it, so the handlers are gone before
    // their target vector is.
    std::vector<Subscription> subs;
};

// One row of the table. expectedCount includes the seeded entry, so a row that adds a new key
// expects 2 and one that changes nothing expects 1.
struct DictionaryCase
{
    const char* name;
    std::function<void(Levels&)> act;
    std::vector<std::string> expectedLog;
    int expectedCount;
};
} // namespace

TEST(ReactiveDictionary, NotifiesAddsReplacementsEvenWhenEqualAndRemovals)
{
    // Set reports an add for a new key and a replace for an existing one, even when the value is
    // equal (3>3). Replacing keeps the count at 1, so no count line follows, and a remove carries
    // the value that was taken out.
    const DictionaryCase cases[] = {
        {"add", [](Levels& d) { EXPECT_TRUE(d.Add("SawSize", 1)); }, {"add SawSize=1", "count 2"}, 2},
        {"set new key", [](Levels& d) { d.Set("SawSize", 2); }, {"add SawSize=2", "count 2"}, 2},
        {"set existing", [](Levels& d) { d.Set("SawDamage", 4); }, {"replace SawDamage 3>4"}, 1},
        {"set equal", [](Levels& d) { d.Set("SawDamage", 3); }, {"replace SawDamage 3>3"}, 1},
        {"remove",
         [](Levels& d) { EXPECT_TRUE(d.Remove("SawDamage")); },
         {"remove SawDamage=3", "count 0"},
         0},
        {"remove missing", [](Levels& d) { EXPECT_FALSE(d.Remove("TruckSpeed")); }, {}, 1},
        {"clear", [](Levels& d) { d.Clear(); }, {"reset", "count 0"}, 0},
    };
    for (const DictionaryCase& c : cases)
    {
        Levels levels;
        // Seeded before the log is attached, so this add is missing from the expected lines.
        levels.Add("SawDamage", 3);
        DictionaryLog log(levels);
        c.act(levels);
        EXPECT_EQ(log.lines, c.expectedLog) << c.name;
        EXPECT_EQ(levels.Count(), c.expectedCount) << c.name;
    }
}

TEST(ReactiveDictionary, AddingAnExistingKeyKeepsTheOldValue)
{
    Levels levels;
    levels.Add("SawDamage", 3);
    DictionaryLog log(levels);
    // Add refuses a key that is present: it returns false, notifies nobody, keeps 3 and logs one
    // warning. Overwriting is what Set is for.
    EXPECT_FALSE(levels.Add("SawDamage", 9));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(*levels.Find("SawDamage"), 3);
    EXPECT_EQ(testsupport::LoggedWarnings().size(), 1u);
}

TEST(ReactiveDictionary, ReadOnlyViewLooksUpAndIteratesInKeyOrder)
{
    Levels levels;
    // Inserted in the order b, a, so the expected "ab" can come from key order but not from
    // insertion order.
    levels.Set("b", 2);
    levels.Set("a", 1);
    const IReadOnlyReactiveDictionary<std::string, int>& view = levels;
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("c", value));
    // A missing key gives a null pointer, so a caller must check the result before reading through
    // it.
    EXPECT_EQ(view.Find("c"), nullptr);
    std::string keys;
    for (const auto& [key, v] : view)
        keys += key;
    EXPECT_EQ(keys, "ab");
}
