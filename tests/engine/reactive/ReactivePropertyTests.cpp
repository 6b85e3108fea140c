/*
 * Checks a value holder that tells its subscribers about changes. Subscribing calls the handler at
 * once with the current value, and later calls follow when the value changes or a notification is
 * forced. Tests record what a handler receives in a vector and compare it with the expected
 * sequence, including a case where one observer changes the value during a notification.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/ReactiveProperty.h"

using namespace engine;

namespace
{
// One assignment; force selects SetValueAndForceNotify, which notifies even if the value is equal.
struct Step
{
    int value;
    bool force;
};

struct PropertyCase
{
    const char* name;
    int initial;
    std::vector<Step> steps;
    std::vector<int> expected; // what one subscriber made before the steps sees
};
} // namespace

TEST(ReactiveProperty, NotifiesTheCurrentValueAtOnceThenOnlyRealChanges)
{
    // Every expected list begins with the initial value, delivered on subscribing. In "forced
    // equal", 7 arrives first, the forced 7 arrives again, and the plain 7 is silent, giving 7, 7.
    const PropertyCase cases[] = {
        {"no change", 3, {}, {3}},
        {"equal value", 3, {{3, false}}, {3}},
        {"changes", 0, {{1, false}, {2, false}}, {0, 1, 2}},
        {"repeat after change", 0, {{1, false}, {1, false}, {0, false}}, {0, 1, 0}},
        {"forced equal", 7, {{7, true}, {7, false}}, {7, 7}},
        {"forced change", 1, {{2, true}}, {1, 2}},
    };
    for (const PropertyCase& c : cases)
    {
        ReactiveProperty<int> coins(c.initial);
        std::vector<int> seen;
        Subscription s = coins.Subscribe([&](const int& v) { seen.push_back(v); });
        for (const Step& step : c.steps)
        {
            if (step.force)
                coins.SetValueAndForceNotify(step.value);
            else
                coins.SetValue(step.value);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
        // With no steps there is no last element to read, so the initial value is expected
        // instead.
        EXPECT_EQ(coins.Value(), c.steps.empty() ? c.initial : c.steps.back().value) << c.name;
    }
}

TEST(ReactiveProperty, LateSubscriberStartsFromTheLatestValue)
{
    ReactiveProperty<std::string> state("Idle");
    state.SetValue("Driving");
    const IReadOnlyReactiveProperty<std::string>& view = state;
    std::vector<std::string> seen;
    Subscription s = view.Subscribe([&](const std::string& v) { seen.push_back(v); });
    state.SetValue("Drilling");
    // After this the property still changes to Idle, but the handler no longer hears of it.
    s.Dispose();
    state.SetValue("Idle");
    EXPECT_EQ(seen, (std::vector<std::string>{"Driving", "Drilling"}));
    EXPECT_EQ(view.Value(), "Idle");
}

TEST(ReactiveProperty, ObserverSettingTheValueLeavesEveryoneOnTheNewest)
{
    // A clamp written as an observer: the second observer must end on the clamped value.
    ReactiveProperty<int> fuel(0);
    // Subscribed before display, so it reacts to 150 by setting 100 while that notification is
    // still under way.
    Subscription clamp = fuel.Subscribe(
        [&](const int& v)
        {
            if (v > 100)
                fuel.SetValue(100);
        });
    std::vector<int> seen;
    Subscription display = fuel.Subscribe([&](const int& v) { seen.push_back(v); });
    fuel.SetValue(150);
    EXPECT_EQ(fuel.Value(), 100);
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing
    // arrived.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
}
