// Which upgrade stands the player drives onto, from what it remembers of its last visits.
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/DayPlayer.h"

using app::autopilot::DayPlayer;
using engine::Vec3;

TEST(DayPlayer, VisitsAStandOnceThePurseHasGrownPastItsCheapestPrice)
{
    const Vec3 pad{4.0f, 0.0f, -3.5f};
    const Vec3 samePadSeenAgain = pad + Vec3(0.2f, 0.0f, -0.1f); // read off a stand that moved a little
    struct Case
    {
        const char* name;
        std::vector<DayPlayer::StandMemory> memory;
        int coins;
        bool worth;
    };
    const std::vector<Case> cases = {
        {"never visited, a few coins", {}, DayPlayer::FIRST_VISIT_COINS, true},
        {"never visited, almost nothing", {}, DayPlayer::FIRST_VISIT_COINS - 1, false},
        {"cheapest price reached, more coins than last time", {{samePadSeenAgain, 300, 120}}, 300, true},
        {"cheapest price not reached", {{samePadSeenAgain, 300, 120}}, 299, false},
        {"no more coins than when it was left", {{samePadSeenAgain, 100, 250}}, 250, false},
        {"nothing priced in coins seen: a few coins more", {{samePadSeenAgain, -1, 10}}, 60, true},
        {"another stand's memory does not count", {{Vec3(-4.0f, 0.0f, -3.5f), 5000, 9999}}, 100, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto worth = DayPlayer::StandsWorthAVisit(c.memory, {pad}, c.coins);
        EXPECT_EQ(worth.size(), c.worth ? 1u : 0u);
    }
}
