// Which upgrade stands the player drives onto, from what it remembers of its last visits.
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/DayPlayer.h"

using app::autopilot::DayPlayer;
using engine::Vec3;

// StandsWorthAVisit gets one pad and hands back the pads worth driving to, so a case expects
// either that one pad or an empty list.
TEST(DayPlayer, VisitsAStandOnceThePurseHasGrownPastItsCheapestPrice)
{
    const Vec3 pad{4.0f, 0.0f, -3.5f};
    // About 0.22 from the pad, so a memory has to be matched by nearness. If it were compared
    // exactly, the 299-coin case would count as a first visit and come out true.
    const Vec3 samePadSeenAgain = pad + Vec3(0.2f, 0.0f, -0.1f); // read off a stand that moved a little
    struct Case
    {
        const char* name;
        std::vector<DayPlayer::StandMemory> memory;
        int coins;
        bool worth;
    };
    // A memory row holds the stand's place, its cheapest coin price (-1 when none was seen) and
    // the coins left after the visit. Both tests must pass: with {300, 120} a purse of 300 reaches
    // the price and beats 120, while with {100, 250} a purse of 250 reaches the price but has not
    // grown.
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

// ChooseOffer answers with an index into the offers, or -1 when none can be taken, so the order of
// the offers in a case matters.
TEST(DayPlayer, PaysWithCoinsBeforeGemsAndTakesAnAdvertOnlyWhenItStillWill)
{
    using game::CurrencyType;
    using game::PriceData;
    using Offer = DayPlayer::Offer;
    const Offer advert{PriceData(CurrencyType::Ads, 1.0f)};
    const Offer free{PriceData(CurrencyType::Free, 0.0f)};
    struct Case
    {
        const char* name;
        std::vector<Offer> offers;
        int coins;
        int gems;
        // False stands for a player that has had enough of adverts; an advert is then left even
        // when nothing else can be paid for.
        bool takesAdvert;
        int chosen;
    };
    // A price equal to the purse can be paid: 400 coins buy the 400-coin offer at index 1, but 399
    // fall short and 5 gems just cover the offer at index 0. The second value of an offer, when
    // given as false, marks a button that cannot be pressed.
    const std::vector<Case> cases = {
        {"the cheapest coin price, though an advert is offered",
         {advert, {PriceData(CurrencyType::Coin, 300.0f)}, {PriceData(CurrencyType::Coin, 120.0f)}},
         500,
         0,
         true,
         2},
        {"a free level before anything paid",
         {{PriceData(CurrencyType::Coin, 10.0f)}, free},
         500,
         0,
         false,
         1},
        {"coins short: the advert, while it still takes one",
         {{PriceData(CurrencyType::Coin, 300.0f)}, advert},
         100,
         0,
         true,
         1},
        {"coins short and tired of adverts: nothing",
         {{PriceData(CurrencyType::Coin, 300.0f)}, advert},
         100,
         0,
         false,
         -1},
        {"coins before gems",
         {{PriceData(CurrencyType::Gem, 5.0f)}, {PriceData(CurrencyType::Coin, 400.0f)}},
         400,
         50,
         true,
         1},
        {"gems when coins fall short",
         {{PriceData(CurrencyType::Gem, 5.0f)}, {PriceData(CurrencyType::Coin, 400.0f)}},
         399,
         5,
         true,
         0},
        {"a price whose button cannot be pressed is passed by",
         {{PriceData(CurrencyType::Coin, 50.0f), false}, {PriceData(CurrencyType::Coin, 90.0f)}},
         100,
         0,
         false,
         1},
        {"nothing offered", {}, 1000, 1000, true, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DayPlayer::ChooseOffer(c.offers, c.coins, c.gems, c.takesAdvert), c.chosen);
    }
}
