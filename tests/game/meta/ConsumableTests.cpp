// The shop's free-reward timers: cool-downs against the local clock, write-back of claims, the
// restore of a later run, a damaged record, and the shop's designer values.
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/di/Container.h"
#include "game/meta/Consumable.h"
#include "game/meta/ILocalClock.h"
#include "game/meta/ShopSettings.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/settings/SettingsAssets.h"
#include "game/settings/SettingsJson.h"
#include "game/shell/ProjectContextInstaller.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
using std::chrono::seconds;

// Time moves only when a test writes `now`, so elapsed time is exact and no test has to wait.
struct TestClock : ILocalClock
{
    DateTime now{};
    DateTime Now() const override { return now; }
};

// Turns the stored date format into a `DateTime` through the game's own parser. A text that can't
// be parsed fails the test with the text shown, but the expectation isn't fatal, so the caller
// still gets a value back.
DateTime At(const char* text)
{
    DateTime at{};
    EXPECT_TRUE(DateTimeExtensions::TryDeserializeDateTime(text, at)) << text;
    return at;
}

// One run's shop timers over a store that outlives the run.
struct ShopRun
{
    // Held by reference, so the caller's store must live longer than the run. Two runs built on
    // the same store share their saved records.
    MemoryPreferenceStore& store;
    TestClock clock;
    ShopSettings settings;
    // Declared last and therefore destroyed first, while the clock and settings bound into it
    // still exist.
    engine::di::Container container;

    explicit ShopRun(MemoryPreferenceStore& sharedStore, DateTime now = At("2027-01-01 10:00:00"))
        : store(sharedStore)
    {
        clock.now = now;
        // Intervals are in hours: 4 becomes 14400 seconds for coins and 8 becomes 28800 for gems.
        // Ads has no record on purpose, for the case without an interval.
        settings.SetIntervalConfigs({{CurrencyType::Coin, 4}, {CurrencyType::Gem, 8}});
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance<ILocalClock>(clock);
        container.BindInstance(settings);
        container.Bind<Storage>().NonLazy();
        container.Bind<Consumable>().As<IConsumable>();
        ProjectContextInstaller::InstallFactories(container);
    }
    // Starts the container before resolving, so the saved record has been restored, or the default
    // one written, by the time a test holds the shop.
    IConsumable& Start()
    {
        container.Start();
        return container.Resolve<IConsumable>();
    }
};

TEST(ShopTimers, CountDownFromEachClaimByTheCurrencysInterval)
{
    struct Case
    {
        const char* what;
        CurrencyType currency;
        TimeSpan sinceClaim;
        int expected;
    };
    // Remaining time is the interval minus the time since the claim, rounded to whole seconds with
    // halves going to the even number. A `TimeSpan` of 5'000'000 ticks is half a second: 14399.5
    // gives 14400, while one and a half seconds leaves 14398.5 and gives 14398. The value isn't
    // clamped at zero, so an ended timer keeps falling below it.
    const Case cases[] = {
        {"just claimed, 4 h", CurrencyType::Coin, TimeSpan{0}, 4 * 3600},
        {"a moment later", CurrencyType::Coin, seconds(1), 4 * 3600 - 1},
        {"half a second rounds to even", CurrencyType::Coin, TimeSpan{5'000'000}, 4 * 3600},
        {"one and a half seconds", CurrencyType::Coin, TimeSpan{15'000'000}, 4 * 3600 - 2},
        {"the exact second it ends", CurrencyType::Coin, seconds(4 * 3600), 0},
        {"a second after", CurrencyType::Coin, seconds(4 * 3600 + 1), -1},
        {"gems cool down longer", CurrencyType::Gem, seconds(4 * 3600), 4 * 3600},
        {"no interval record: ready at once", CurrencyType::Ads, seconds(3), -3},
    };
    for (const Case& c : cases)
    {
        // A new store for each case keeps an earlier claim from being restored into the next run.
        MemoryPreferenceStore store;
        ShopRun run(store);
        IConsumable& shop = run.Start();
        shop.Claim(c.currency);
        run.clock.now += c.sinceClaim;
        EXPECT_EQ(shop.GetSecondsRemaining(c.currency), c.expected) << c.what;
    }
}

TEST(ShopTimers, ACurrencyNeverClaimedIsReadyAndClaimsAreKeptApart)
{
    MemoryPreferenceStore store;
    ShopRun run(store);
    IConsumable& shop = run.Start();
    // With no claim to count from, the answer is the lowest int, which still passes a caller's
    // "zero or less means ready" test.
    EXPECT_EQ(shop.GetSecondsRemaining(CurrencyType::Coin), INT_MIN);
    EXPECT_EQ(shop.ClaimedShopConsumable().Count(), 0);

    shop.Claim(CurrencyType::Gem);
    EXPECT_LE(shop.GetSecondsRemaining(CurrencyType::Coin), 0);
    // Nine hours on, the eight-hour timer would read -3600. The full 28800 after the next claim
    // shows that the old time was replaced.
    EXPECT_EQ(shop.GetSecondsRemaining(CurrencyType::Gem), 8 * 3600);
    // A second claim starts the cool-down again from then.
    run.clock.now += seconds(9 * 3600);
    shop.Claim(CurrencyType::Gem);
    EXPECT_EQ(shop.GetSecondsRemaining(CurrencyType::Gem), 8 * 3600);
    EXPECT_EQ(*shop.ClaimedShopConsumable().Find(CurrencyType::Gem), run.clock.now);
}

TEST(ShopTimers, EveryClaimIsWrittenAndALaterRunGoesOnCounting)
{
    MemoryPreferenceStore store;
    {
        ShopRun first(store);
        IConsumable& shop = first.Start();
        // The first start writes the default record before anything reads it.
        EXPECT_EQ(store.GetString(ConsumableStorageData::TYPE_NAME), "{\n  \"ClaimedShopConsumable\": {}\n}");
        // Taken after the start, so the write of the default record isn't counted. The claim then
        // adds one write at once, and disposing the container adds one more.
        const int writes = store.WriteCount();
        shop.Claim(CurrencyType::Coin);
        EXPECT_EQ(store.WriteCount(), writes + 1);
        const std::string text = store.GetString(ConsumableStorageData::TYPE_NAME);
        // The pattern stops after the seconds and has no closing quote, so whatever follows them
        // in the stored date doesn't matter.
        EXPECT_NE(text.find("\"Coin\": \"2027-01-01T10:00:00"), std::string::npos) << text;
        // Disposed by hand inside the block so that the closing write can be counted while the run
        // still exists.
        first.container.Dispose();
        EXPECT_EQ(store.WriteCount(), writes + 2);
    }
    // An hour later, with the game closed in between.
    ShopRun second(store, At("2027-01-01 11:00:00"));
    // The claim at 10:00 comes from the store and the clock now says 11:00, so one of the four
    // hours is used up: 14400 - 3600 = 10800.
    IConsumable& shop = second.Start();
    EXPECT_EQ(*shop.ClaimedShopConsumable().Find(CurrencyType::Coin), At("2027-01-01 10:00:00"));
    EXPECT_EQ(shop.GetSecondsRemaining(CurrencyType::Coin), 3 * 3600);
    EXPECT_LE(shop.GetSecondsRemaining(CurrencyType::Gem), 0);
}

TEST(ShopTimers, ADamagedRecordIsSetAsideAndEveryRewardIsReady)
{
    // Four kinds of damage: a date that doesn't parse, a field the record doesn't know, text that
    // breaks off, and a list where an object belongs.
    const char* damaged[] = {
        R"({"ClaimedShopConsumable": {"Coin": "yesterday"}})",
        R"({"ClaimedShopConsumable": {}, "Extra": 1})",
        R"({"ClaimedShopConsumable": {"Coin": )",
        "[]",
    };
    for (const char* text : damaged)
    {
        MemoryPreferenceStore store;
        store.SetString(ConsumableStorageData::TYPE_NAME, text);
        ShopRun run(store);
        IConsumable& shop = run.Start();
        // The unreadable text is kept unchanged under the record's key plus the backup suffix, and
        // the record's own key gets the default.
        EXPECT_EQ(store.GetString(std::string(ConsumableStorageData::TYPE_NAME) + Storage::BACKUP_SUFFIX),
                  text);
        EXPECT_EQ(store.GetString(ConsumableStorageData::TYPE_NAME), "{\n  \"ClaimedShopConsumable\": {}\n}");
        EXPECT_LE(shop.GetSecondsRemaining(CurrencyType::Coin), 0) << text;
        EXPECT_FALSE(testsupport::LoggedWarnings().empty());
    }
}

TEST(ShopDesignerValues, TheShippedShopReadsCleanlyAndOffersBothFreeRewards)
{
    nlohmann::json json = SettingsJson::LoadAsset(SettingsAssets::Folder(), ShopSettings::ASSET_NAME);
    ASSERT_TRUE(json.is_object());
    // Counted just before reading, so only warnings from `ReadJson` can break the comparison.
    const std::size_t warnings = testsupport::LoggedWarnings().size();
    ShopSettings settings;
    settings.ReadJson(json);
    EXPECT_EQ(testsupport::LoggedWarnings().size(), warnings);
    EXPECT_GT(settings.GetAdsInterval(CurrencyType::Coin), 0);
    EXPECT_GT(settings.GetAdsInterval(CurrencyType::Gem), 0);
    // Without this stop an empty list would skip the loop and pass unchecked. The same check on
    // `RewardItems` below protects the call to `front()`.
    ASSERT_FALSE(settings.GemOfferConfigs.empty());
    for (const GemOfferConfig& offer : settings.GemOfferConfigs)
    {
        ASSERT_FALSE(offer.RewardItems.empty());
        EXPECT_EQ(offer.RewardItems.front().RewardType, RewardType::Gem);
    }
    bool freePack = false;
    for (const CoinPackConfig& pack : settings.CoinPackConfigs)
    {
        EXPECT_GT(pack.Coins, 0);
        // A pack costing zero gems or less counts as free, and one such pack is enough.
        freePack = freePack || pack.GemsCost <= 0;
    }
    EXPECT_TRUE(freePack);
}

TEST(ShopDesignerValues, AListThatCannotBeReadKeepsItsBuiltInValue)
{
    ShopSettings settings;
    settings.SetIntervalConfigs({{CurrencyType::Coin, 2}, {CurrencyType::Coin, 6}});
    EXPECT_EQ(settings.GetAdsInterval(CurrencyType::Coin), 2); // the first record counts
    const auto packs = settings.CoinPackConfigs.size();
    // Each list has its own fault: a text for a number in the second pack, an unknown currency,
    // and an object in place of a list. A list is taken whole or not at all, so the readable first
    // pack is dropped too, and each list logs one warning.
    settings.ReadJson(nlohmann::json::parse(R"({
        "CoinPackConfigs": [{"Coins": 10, "GemsCost": 1}, {"Coins": "many"}],
        "IntervalConfigs": [{"CurrencyType": 55, "Interval": 1}],
        "GemOfferConfigs": {"RewardItems": []}
    })"));
    EXPECT_EQ(settings.CoinPackConfigs.size(), packs);
    EXPECT_EQ(settings.GetAdsInterval(CurrencyType::Coin), 2);
    EXPECT_FALSE(settings.GemOfferConfigs.empty());
    EXPECT_EQ(testsupport::LoggedWarnings().size(), 3u);
}
} // namespace
} // namespace game
