// The broadphase's pair list is put in order each step by sorting only its stretches out of order
// and merging: whatever shape the list is in, the result must be exactly what a full sort gives,
// or contacts would be solved in another order and piles would come to rest differently.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/NearlySorted.h"

using engine::detail::SortNearlySorted;

namespace
{
// Pairs are ordered by a key, largest first, like the broadphase orders them by proxy number.
struct Item
{
    int key = 0;
    int tag = 0; // which copy: equal keys may come in any order, so only keys are compared
};

struct Before
{
    bool operator()(const Item& a, const Item& b) const { return a.key > b.key; }
};

class Shuffler
{
public:
    explicit Shuffler(std::uint32_t seed) : _state(seed * 747796405u + 1u) {}
    int Below(int n)
    {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<int>((_state >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t _state;
};

std::vector<Item> Ordered(int count, int step = 1)
{
    std::vector<Item> items;
    for (int i = count; i-- > 0;)
        items.push_back({i * step, 0});
    return items;
}

// A removal takes an item out by moving the last one into its place.
void SwapRemove(std::vector<Item>& items, Shuffler& dice, int times)
{
    for (int t = 0; t < times && !items.empty(); ++t)
    {
        std::size_t at = static_cast<std::size_t>(dice.Below(static_cast<int>(items.size())));
        items[at] = items.back();
        items.pop_back();
    }
}

// This step's finds: fresh keys and copies of keys already in the list, in no order.
void Append(std::vector<Item>& items, Shuffler& dice, int count, int keyRange)
{
    for (int i = 0; i < count; ++i)
        items.push_back({dice.Below(keyRange), i + 1});
}

struct Case
{
    std::string name;
    std::function<std::vector<Item>(Shuffler&)> make;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"empty", [](Shuffler&) { return std::vector<Item>{}; }},
        {"one item", [](Shuffler&) { return Ordered(1); }},
        {"already in order", [](Shuffler&) { return Ordered(500); }},
        {"backwards",
         [](Shuffler&)
         {
             auto items = Ordered(300);
             std::reverse(items.begin(), items.end());
             return items;
         }},
        {"new finds appended",
         [](Shuffler& dice)
         {
             auto items = Ordered(400, 3);
             Append(items, dice, 60, 1200);
             return items;
         }},
        {"removals moved the last items in",
         [](Shuffler& dice)
         {
             auto items = Ordered(400);
             SwapRemove(items, dice, 7);
             return items;
         }},
        {"removals and new finds",
         [](Shuffler& dice)
         {
             auto items = Ordered(600, 2);
             SwapRemove(items, dice, 12);
             Append(items, dice, 150, 1200);
             return items;
         }},
        {"short runs only",
         [](Shuffler& dice)
         {
             std::vector<Item> items;
             Append(items, dice, 333, 50);
             return items;
         }},
        {"long runs side by side",
         [](Shuffler&)
         {
             std::vector<Item> items;
             for (int block = 0; block < 5; ++block)
             {
                 auto run = Ordered(40 + block, 5);
                 for (Item& item : run)
                     item.key += block;
                 items.insert(items.end(), run.begin(), run.end());
             }
             return items;
         }},
        {"every key the same",
         [](Shuffler& dice)
         {
             std::vector<Item> items(200, Item{7, 0});
             Append(items, dice, 20, 1);
             return items;
         }},
    };
    return cases;
}

std::vector<int> Keys(const std::vector<Item>& items)
{
    std::vector<int> keys;
    for (const Item& item : items)
        keys.push_back(item.key);
    return keys;
}
} // namespace

TEST(NearlySortedTests, GivesWhatAFullSortGivesForEveryShapeOfList)
{
    std::vector<Item> scratch;
    std::vector<std::size_t> bounds;
    for (const Case& c : Cases())
    {
        for (std::uint32_t seed = 1; seed <= 5; ++seed)
        {
            Shuffler dice(seed);
            std::vector<Item> items = c.make(dice);
            std::vector<Item> expected = items;
            std::sort(expected.begin(), expected.end(), Before{});
            // The same scratch serves lists of every size, as it does step after step.
            SortNearlySorted(items.data(), items.size(), Before{}, scratch, bounds);
            EXPECT_EQ(Keys(items), Keys(expected)) << c.name << ", seed " << seed;
        }
    }
}

TEST(NearlySortedTests, KeepsEveryCopyOfARepeatedItem)
{
    // The broadphase drops the repeats itself afterwards: none may be lost or doubled here.
    Shuffler dice(3);
    std::vector<Item> items = Ordered(100);
    Append(items, dice, 100, 100);
    std::vector<Item> scratch;
    std::vector<std::size_t> bounds;
    SortNearlySorted(items.data(), items.size(), Before{}, scratch, bounds);
    std::vector<int> tags;
    for (const Item& item : items)
        tags.push_back(item.tag);
    std::sort(tags.begin(), tags.end());
    std::vector<int> expected(100, 0);
    for (int i = 1; i <= 100; ++i)
        expected.push_back(i);
    EXPECT_EQ(tags, expected);
}
