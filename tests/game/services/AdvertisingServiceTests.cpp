// Advert pacing and the stand-in advert provider: when interstitials may show, how rewarded adverts
// push them back, and what the game hears when no advert is ready or one fails.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "game/config/OrvexRemoteConfigService.h"
#include "game/config/RemoteValuesFile.h"
#include "game/services/AdvertisingPlacement.h"
#include "game/services/DefaultAdvertisingService.h"
#include "game/services/OrvexAdvertisingService.h"
#include "game/services/PublisherAdvertsStandIn.h"
#include "game/shell/UIIntermissionController.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// A world whose real-time clock the test sets, with the publisher's remote values over a text.
struct AdvertClock
{
    engine::World world;
    double now = 0.0;
    RemoteValuesFile remoteValues;
    // Built from remoteValues, so it has to stay declared after it; members are initialised in
    // declaration order.
    OrvexRemoteConfigService remoteConfig{remoteValues};

    explicit AdvertClock(std::string_view remoteText = "{}")
        : remoteValues(RemoteValuesFile::FromText(remoteText, "test remote values"))
    {
        // The lambda captures this and reads now at the time of each call, so a later assignment
        // to now is enough to move the clock. The object must stay at its address for as long as
        // the world uses the source.
        world.SetRealtimeSource([this] { return now; });
        world.RunFrame(0.0f);
    }
    // The frame has zero length, so time moves through the real-time source alone. The value is
    // absolute and may also go backwards, which the reward pacing test makes use of.
    void At(double seconds)
    {
        now = seconds;
        world.RunFrame(0.0f);
    }
};

struct OrvexAdverts : AdvertClock
{
    // The base class is constructed first, so the world already exists when the provider takes it.
    // Destruction runs the other way round: the service goes first, then the provider, then the
    // world.
    PublisherAdvertsStandIn adverts{world};
    OrvexAdvertisingService service;

    explicit OrvexAdverts(std::string_view remoteText = "{}") : AdvertClock(remoteText)
    {
        adverts.SetReadiness(AdvertReadiness::Ready);
        // With no overlay time an advert ends within the call that shows it, so most tests can
        // check results straight away. The overlay tests set 3 seconds instead.
        adverts.SetOverlaySeconds(0.0f);
        service.Construct(remoteConfig, world, &adverts);
        service.Init();
    }
    // What the latest rewarded request heard so far (an overlay answers later).
    std::optional<bool> rewardResult;
    // Returns what has been heard by the time the call returns. An empty result means no answer so
    // far, which is different from an answer of false.
    std::optional<bool> WatchRewarded()
    {
        // Cleared first, or the answer to an earlier advert would pass for the answer to this one.
        rewardResult.reset();
        service.ShowRewarded(AdvertisingPlacement::RewardedFreeUpgradePlacement,
                             [this](bool ok) { rewardResult = ok; });
        return rewardResult;
    }
};

struct DefaultAdverts : AdvertClock
{
    DefaultAdvertisingService service;

    DefaultAdverts()
    {
        // This service gets no advert provider, just the remote values and the world's clock, so
        // its tests cover pacing on its own.
        service.Construct(remoteConfig, world);
        service.Init();
    }
};

TEST(AdvertisingPacing, FirstInterstitialWaitsForTheFirstDelay)
{
    struct Case
    {
        double at;
        bool available;
    };
    for (Case c :
         std::vector<Case>{{0.0, false}, {149.0, false}, {149.9, false}, {150.0, true}, {400.0, true}})
    {
        // Both services are built anew for every case, so each time is measured from a fresh
        // start. The default first delay is 150 seconds and the limit is inclusive: 149.9 is still
        // too early, 150.0 is allowed.
        OrvexAdverts orvex;
        orvex.At(c.at);
        EXPECT_EQ(orvex.service.IsInterstitialAvailable(), c.available) << "publisher service at " << c.at;
        DefaultAdverts standalone;
        standalone.At(c.at);
        EXPECT_EQ(standalone.service.IsInterstitialAvailable(), c.available)
            << "stand-alone service at " << c.at;

        // The game's own request, as the drill's back button makes it: shown only once paced in.
        auto& intermission =
            orvex.world.CreateObject("Intermission").AddComponent<UIIntermissionController>();
        intermission.SetAdvertisingService(&orvex.service);
        intermission.TryShowInterstitial(AdvertisingPlacement::InterstitialButtonBoerBackPlacement, true);
        EXPECT_EQ(orvex.adverts.ShownCount(), c.available ? 1 : 0) << "request at " << c.at;
    }
}

TEST(AdvertisingPacing, RemoteValuesSetTheDelays)
{
    // Traced through the calls below: the first advert is allowed at 20 and not at 19; shown at
    // 20, it sets the next time to 20 + 30 = 50; a reward earned at 60 sets it to 60 + 40 = 100.
    OrvexAdverts orvex(
        R"({"I_FIRST_INTER_DELAY": 20, "I_INTERSTITIAL_TIMER": 30, "I_INTERSTITIAL_AFTER_RV_TIMER": 40})");
    orvex.At(19.0);
    EXPECT_FALSE(orvex.service.IsInterstitialAvailable());
    orvex.At(20.0);
    ASSERT_TRUE(orvex.service.IsInterstitialAvailable());
    orvex.service.ShowInterstitial(AdvertisingPlacement::InterstitialFuelZeroPlacement);
    EXPECT_FLOAT_EQ(orvex.service.NextInterstitialTime(), 50.0f);
    orvex.At(60.0);
    orvex.WatchRewarded();
    EXPECT_FLOAT_EQ(orvex.service.NextInterstitialTime(), 100.0f);
}

TEST(AdvertisingPacing, EarnedRewardPushesTheNextInterstitialBack)
{
    OrvexAdverts orvex;
    orvex.At(200.0);
    // The reward earned at 200 blocks interstitials for 100 seconds, up to 300, although the first
    // delay of 150 is long past. That is why 299 is still refused.
    EXPECT_EQ(orvex.WatchRewarded(), std::optional<bool>(true));
    orvex.At(299.0);
    EXPECT_FALSE(orvex.service.IsInterstitialAvailable());
    // A second reward moves the pause to 100 s after the latest one.
    orvex.At(250.0);
    // The clock has been set back from 299 to 250, and the reward is counted from there: 250 + 100
    // = 350, so 349 is refused and 350 is allowed.
    orvex.WatchRewarded();
    orvex.At(349.0);
    EXPECT_FALSE(orvex.service.IsInterstitialAvailable());
    orvex.At(350.0);
    EXPECT_TRUE(orvex.service.IsInterstitialAvailable());
}

TEST(AdvertisingPacing, ClosedInterstitialPausesTheNextOne)
{
    OrvexAdverts orvex;
    orvex.At(150.0);
    // The advert closes at once and starts the default pause of 90 seconds: 150 + 90 = 240, so 239
    // is still refused.
    orvex.service.ShowInterstitial(AdvertisingPlacement::InterstitialUpgradeClosePlacement);
    EXPECT_EQ(orvex.adverts.LastPlacement(), "ad_interstitial_upgrade_close");
    orvex.At(239.0);
    EXPECT_FALSE(orvex.service.IsInterstitialAvailable());
    orvex.At(240.0);
    EXPECT_TRUE(orvex.service.IsInterstitialAvailable());
}

TEST(AdvertisingPacing, StandAloneServiceGrantsAtOnceAndKeepsThePacing)
{
    DefaultAdverts standalone;
    standalone.At(10.0);
    std::optional<bool> result;
    standalone.service.ShowRewarded(AdvertisingPlacement::RewardedTrailerPlacement,
                                    [&](bool ok) { result = ok; });
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_TRUE(standalone.service.IsRewardedAvailable());
    // The reward at 10 sets the time to 10 + 100 = 110, earlier than the initial 150. The service
    // replaces the stored time and does not keep the later of the two.
    EXPECT_FLOAT_EQ(standalone.service.NextInterstitialTime(), 110.0f)
        << "the reward replaces the first delay";
    standalone.At(200.0);
    // A caller may pass no callback. The pacing still moves, to 200 + 100 = 300.
    standalone.service.ShowRewarded(AdvertisingPlacement::RewardedTrailerPlacement, nullptr);
    EXPECT_FLOAT_EQ(standalone.service.NextInterstitialTime(), 300.0f);
    standalone.At(300.0);
    standalone.service.ShowInterstitial(AdvertisingPlacement::InterstitialNextDayPlacement);
    // Shown exactly when allowed, at 300, so the next one is due at 300 + 90 = 390. The repeated
    // request that follows is still at 300 and must not move that time.
    EXPECT_FLOAT_EQ(standalone.service.NextInterstitialTime(), 390.0f);
    // A paced-out request changes nothing.
    standalone.service.ShowInterstitial(AdvertisingPlacement::InterstitialNextDayPlacement);
    EXPECT_FLOAT_EQ(standalone.service.NextInterstitialTime(), 390.0f);
}

TEST(StandInAdverts, ReadinessDecidesWhatTheGameHears)
{
    struct Case
    {
        AdvertReadiness readiness;
        bool rewardedAvailable;
        bool interstitialAvailable;
        std::optional<bool> rewardedResult;
    };
    // NoAdvert reports nothing as available, while FailToShow reports adverts as available and
    // fails once asked. In both cases the rewarded request is answered with false, not left
    // unanswered, so the game can carry on.
    const std::vector<Case> cases{
        {AdvertReadiness::Ready, true, true, true},
        {AdvertReadiness::NoAdvert, false, false, false},
        {AdvertReadiness::FailToShow, true, true, false},
    };
    for (const Case& c : cases)
    {
        OrvexAdverts orvex;
        orvex.adverts.SetReadiness(c.readiness);
        // At 150 the first delay has just run out, so the interstitial column depends on the
        // provider's readiness and not on pacing.
        orvex.At(150.0);
        const int readiness = static_cast<int>(c.readiness);
        EXPECT_EQ(orvex.service.IsRewardedAvailable(), c.rewardedAvailable) << readiness;
        EXPECT_EQ(orvex.service.IsInterstitialAvailable(), c.interstitialAvailable) << readiness;
        EXPECT_EQ(orvex.WatchRewarded(), c.rewardedResult) << readiness;
        // Only an earned reward moves the interstitial timer.
        EXPECT_FLOAT_EQ(orvex.service.NextInterstitialTime(), c.rewardedResult == true ? 250.0f : 150.0f)
            << readiness;
    }
}

TEST(StandInAdverts, ReadinessIsReadFromItsSettingText)
{
    EXPECT_EQ(PublisherAdvertsStandIn::ReadinessFromText("ready"), AdvertReadiness::Ready);
    EXPECT_EQ(PublisherAdvertsStandIn::ReadinessFromText("none"), AdvertReadiness::NoAdvert);
    EXPECT_EQ(PublisherAdvertsStandIn::ReadinessFromText("fail"), AdvertReadiness::FailToShow);
    // Warnings from earlier tests may already be in the log, so the check compares the count
    // before and after. An unknown text falls back to Ready and warns once.
    const std::size_t before = testsupport::LoggedWarnings().size();
    EXPECT_EQ(PublisherAdvertsStandIn::ReadinessFromText("sometimes"), AdvertReadiness::Ready);
    EXPECT_EQ(testsupport::LoggedWarnings().size(), before + 1);
}

TEST(StandInAdverts, OverlayCountsDownBeforeTheRewardAndClosingEarlyEarnsNothing)
{
    OrvexAdverts orvex;
    orvex.adverts.SetOverlaySeconds(3.0f);
    orvex.WatchRewarded();
    EXPECT_TRUE(orvex.adverts.IsShowing());
    EXPECT_FALSE(orvex.service.IsRewardedAvailable()) << "one advert at a time";
    orvex.At(1.0);
    // Closed after 1 of 3 seconds. The callback is not called at all, so rewardResult stays empty
    // rather than becoming false.
    orvex.adverts.Close();
    EXPECT_FALSE(orvex.rewardResult.has_value()) << "closed before its end: no notification at all";
    EXPECT_FALSE(orvex.adverts.IsShowing());

    orvex.WatchRewarded();
    // The second advert opens at time 1.0 and the loop runs up to 4.25, which is 3.25 seconds and
    // past the 3-second countdown. The reward is then earned but is handed over by Close.
    for (double t = 1.0; t < 4.5; t += 0.25)
        orvex.At(t);
    EXPECT_FALSE(orvex.rewardResult.has_value()) << "the reward waits for the player to close the advert";
    orvex.adverts.Close();
    EXPECT_EQ(orvex.rewardResult, std::optional<bool>(true));
}

TEST(StandInAdverts, UnclosedOverlayGoesAwayByItself)
{
    OrvexAdverts orvex;
    orvex.adverts.SetOverlaySeconds(3.0f);
    orvex.At(150.0);
    orvex.service.ShowInterstitial(AdvertisingPlacement::InterstitialGameIdlePlacement);
    EXPECT_TRUE(orvex.adverts.IsShowing());
    // Nobody calls Close here. The advert opened at 150 with a 3-second countdown, and by 156 it
    // must have gone by itself.
    for (double t = 150.0; t <= 156.0; t += 0.25)
        orvex.At(t);
    EXPECT_FALSE(orvex.adverts.IsShowing());
    // The overlay is down, so it is the new pause that blocks the next advert: a close no earlier
    // than 150 puts the next time at 240 or later.
    EXPECT_FALSE(orvex.service.IsInterstitialAvailable()) << "the closed interstitial starts the pause";
}

TEST(StandInAdverts, BannerFollowsTheService)
{
    OrvexAdverts orvex;
    orvex.service.ShowBanner();
    EXPECT_TRUE(orvex.adverts.IsBannerShown());
    orvex.service.HideBanner();
    EXPECT_FALSE(orvex.adverts.IsBannerShown());
}
} // namespace
} // namespace game

TEST(StandInAdverts, AnOverlayStillUpWhenTheWorldEndsLeavesTheProviderSafe)
{
    // The world may go first at the end of a run; the provider must not reach back into it.
    auto world = std::make_unique<engine::World>();
    // The provider keeps using the world it was given, and holding that world in a unique_ptr lets
    // the test destroy it first, the reverse of the order in the fixtures above.
    game::PublisherAdvertsStandIn adverts{*world};
    adverts.SetReadiness(game::AdvertReadiness::Ready);
    adverts.SetOverlaySeconds(3.0f);
    adverts.ShowRewardedVideo(game::AdvertisingPlacement::RewardedFreeUpgradePlacement);
    // An assertion that stops the test, because without an open overlay the rest would prove
    // nothing about the world going away.
    ASSERT_TRUE(adverts.IsShowing());
    world->RunFrame(1.0f / 60.0f);
    world.reset();
    adverts.Close(); // would touch the freed world before the fix (AddressSanitizer)
    EXPECT_FALSE(adverts.IsShowing());
}
