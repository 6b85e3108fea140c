/*
 * Checks the small value types that the game's saves and balance documents are built from. Enums
 * are tested through their name tables, with stored numbers and table sizes pinned, so
 * renumbering, adding or dropping a value fails here. Ranges are tested for which ends belong to
 * them and for where random draws may land. Reward and price records build on both: they carry an
 * enum number and an amount or range, and are checked through their JSON form. Draws use fixed
 * seeds, so results repeat from run to run.
 */
#include "engine/core/Random.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/ExtractiveResourceType.h"
#include "game/shared/FloatRange.h"
#include "game/shared/FossilPartType.h"
#include "game/shared/HapticType.h"
#include "game/shared/IntRange.h"
#include "game/shared/LevelEnvironmentType.h"
#include "game/shared/MountainType.h"
#include "game/shared/ParticleType.h"
#include "game/shared/PlayerStateType.h"
#include "game/shared/PooledObjectType.h"
#include "game/shared/PriceData.h"
#include "game/shared/ProposalActivationType.h"
#include "game/shared/ProposalType.h"
#include "game/shared/PublisherType.h"
#include "game/shared/RewardItem.h"
#include "game/shared/SequenceType.h"
#include "game/shared/SkinColorType.h"
#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"
#include "game/shared/SoundType.h"
#include "game/shared/TutorialType.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"
#include "game/shared/WallType.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

using namespace game;

namespace
{
// Values are stored in saves and balance documents as numbers: they must never drift.
TEST(SharedEnums, NumbersWithGapsAreTheStoredOnes)
{
    // Numbers after a gap cannot be found by counting: CurrencyType has only four names, yet Free
    // is 100. Inserting a name must not shift the ones behind it, because stored documents would
    // then read as other values.
    EXPECT_EQ(static_cast<int>(CurrencyType::Ads), 10);
    EXPECT_EQ(static_cast<int>(CurrencyType::Free), 100);
    EXPECT_EQ(static_cast<int>(RewardType::Coin), 1);
    EXPECT_EQ(static_cast<int>(ExtractiveResourceType::Gem), 27);
    EXPECT_EQ(static_cast<int>(WallType::Wall_Mix_Volcanic2_Ice1_1), 46);
    EXPECT_EQ(static_cast<int>(UpgradePerkType::TruckSpeed), 10);
    EXPECT_EQ(static_cast<int>(UpgradePerkType::RickshawCapacity), 41);
    EXPECT_EQ(static_cast<int>(ProposalType::Minecart1), 20);
    EXPECT_EQ(static_cast<int>(ProposalType::MuseumGift), 100);
    EXPECT_EQ(static_cast<int>(SequenceType::DontMove), 10);
    EXPECT_EQ(static_cast<int>(FossilPartType::Part20), 20);
    EXPECT_EQ(static_cast<int>(SoundType::LoaderCollectResource), 25);
}

// Walks the name table of one enum and takes every entry from value to name and back. The expected
// count is the size of the table, not the highest number, so a change to the table must be
// repeated here on purpose.
template <typename T> void ExpectNamesRoundTrip(std::size_t expectedCount)
{
    const auto& values = EnumTraits<T>::VALUES;
    EXPECT_EQ(values.size(), expectedCount) << EnumTraits<T>::TYPE_NAME;
    std::set<std::string_view> names;
    for (const auto& [value, name] : values)
    {
        // insert reports false in second when the name is already in the set, which catches two
        // values sharing one name.
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
        // ParseEnum returns an optional. An empty one never equals a value, so a name that does
        // not parse fails this check without throwing.
        EXPECT_EQ(ParseEnum<T>(name), value) << name;
        EXPECT_EQ(EnumName(value), name);
    }
}

TEST(SharedEnums, EveryNameIsUniqueAndParsesBack)
{
    // Counts and numbers differ where an enum starts at zero or has gaps: FossilPartType has 21
    // names though Part20 is 20, and CurrencyType has 4 though Free is 100.
    ExpectNamesRoundTrip<CurrencyType>(4);
    ExpectNamesRoundTrip<RewardType>(2);
    ExpectNamesRoundTrip<ExtractiveResourceType>(28);
    ExpectNamesRoundTrip<WallType>(47);
    ExpectNamesRoundTrip<UpgradeGroupType>(5);
    ExpectNamesRoundTrip<UpgradePerkType>(14);
    ExpectNamesRoundTrip<ProposalType>(13);
    ExpectNamesRoundTrip<ProposalActivationType>(2);
    ExpectNamesRoundTrip<ExhibitType>(4);
    ExpectNamesRoundTrip<FossilPartType>(21);
    ExpectNamesRoundTrip<PlayerStateType>(4);
    ExpectNamesRoundTrip<SequenceType>(8);
    ExpectNamesRoundTrip<TutorialType>(2);
    ExpectNamesRoundTrip<LevelEnvironmentType>(2);
    ExpectNamesRoundTrip<MountainType>(3);
    ExpectNamesRoundTrip<SoundType>(26);
    ExpectNamesRoundTrip<ParticleType>(5);
    ExpectNamesRoundTrip<HapticType>(3);
    ExpectNamesRoundTrip<PooledObjectType>(2);
    ExpectNamesRoundTrip<SkinModelType>(1);
    ExpectNamesRoundTrip<SkinPartType>(4);
    ExpectNamesRoundTrip<SkinColorType>(4);
    ExpectNamesRoundTrip<PublisherType>(2);
}

TEST(SharedEnums, UndeclaredNumbersHaveNoNameAndPrintAsNumbers)
{
    // The declared currencies are 0, 1, 10 and 100, so 5 falls in a gap. Such a number may come
    // out of a stored document; it prints as its digits and is not mistaken for a neighbour.
    auto undeclared = static_cast<CurrencyType>(5);
    EXPECT_FALSE(IsDefined(undeclared));
    EXPECT_EQ(EnumToString(undeclared), "5");
    EXPECT_EQ(EnumToString(CurrencyType::Ads), "Ads");
    // Parsing is case-sensitive: "coin" does not match Coin and gives an empty optional.
    EXPECT_EQ(ParseEnum<CurrencyType>("coin"), std::nullopt);
}

TEST(Ranges, EndsFollowTheirOwnRule)
{
    // The two range types differ at the upper end. The float range includes 0.8, its Max, while
    // the integer range {2, 5} holds 2, 3 and 4 but not 5.
    FloatRange closed{0.3f, 0.8f};
    IntRange halfOpen{2, 5};
    struct Case
    {
        float value;
        bool inFloat;
    } floatCases[] = {{0.3f, true}, {0.8f, true}, {0.55f, true}, {0.29f, false}, {0.81f, false}};
    for (const auto& c : floatCases)
        EXPECT_EQ(closed.IsInRange(c.value), c.inFloat) << c.value;
    struct IntCase
    {
        int value;
        bool inRange;
    } intCases[] = {{2, true}, {4, true}, {5, false}, {1, false}};
    for (const auto& c : intCases)
        EXPECT_EQ(halfOpen.InRange(c.value), c.inRange) << c.value;
}

TEST(Ranges, DrawsStayInsideAndIntegerDrawsNeverReachMax)
{
    // The fixed seed makes the 2000 draws the same in each run, so the check that all six values
    // turn up cannot fail by chance.
    engine::Random random(7);
    IntRange range{50, 56};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        int drawn = range.InRangeValue(random);
        ASSERT_TRUE(range.InRange(drawn)) << drawn;
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 6u); // 50..55 all reachable
    FloatRange floats{1.5f, 2.5f};
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(floats.IsInRange(floats.InRangeValue(random)));
    // With Min equal to Max the half-open range is empty, and the draw falls back to Min.
    EXPECT_EQ((IntRange{3, 3}).InRangeValue(random), 3);
}

TEST(RewardItems, RangedItemsDrawAfreshFixedOnesDoNot)
{
    engine::Random random(3);
    RewardItem fixed(RewardType::Gem, 4);
    RewardItem ranged(RewardType::Coin, IntRange{100, 200});
    std::set<int> draws;
    for (int i = 0; i < 50; ++i)
    {
        // The generator is passed to the fixed item as well, but its count stays 4; only the
        // ranged item uses it to draw a new amount.
        EXPECT_EQ(fixed.RewardCount(random), 4);
        draws.insert(ranged.RewardCount(random));
    }
    // A ranged item that drew once and kept the result would leave a single entry in the set.
    // Fifty draws over the hundred values 100 to 199 leave well over ten.
    EXPECT_GT(draws.size(), 10u);
}

TEST(RewardItems, JsonReadIgnoresUnknownAndKeepsDefaultsForMissing)
{
    auto item = nlohmann::json::parse(
                    R"({"RewardType":1,"IsInRange":true,"CountRange":{"Min":50,"Max":56},"Extra":"x"})")
                    .get<RewardItem>();
    // Count is absent from the document and stays 0, the unknown key Extra is skipped, and the
    // nested range is read in full.
    EXPECT_EQ(item, RewardItem(RewardType::Coin, true, 0, IntRange{50, 56}));
    // Leniency covers absent and unknown keys only. An array in place of the object, or text where
    // a number belongs, throws the library's exception, so callers must be ready to catch it.
    EXPECT_THROW(nlohmann::json::parse("[1,2]").get<RewardItem>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"Count":"many"})").get<RewardItem>(), nlohmann::json::exception);

    nlohmann::json written = RewardItem(RewardType::Gem, 3);
    // The JSON library keeps object keys sorted, which gives this order whatever order they are
    // written in. RewardCount is written beside Count with the same 3, and reading the record back
    // still gives an equal item.
    EXPECT_EQ(
        written.dump(),
        R"({"Count":3,"CountRange":{"Max":0,"Min":0},"IsInRange":false,"RewardCount":3,"RewardType":2})");
    EXPECT_EQ(written.get<RewardItem>(), RewardItem(RewardType::Gem, 3));
}

TEST(PriceDatas, JsonFormIsCountThenType)
{
    // The stored type numbers are those of CurrencyType: 0 is Coin and 1 is Gem.
    auto prices = nlohmann::json::parse(R"([{"Count":40000,"Type":0},{"Count":100,"Type":1}])")
                      .get<std::vector<PriceData>>();
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0], PriceData(CurrencyType::Coin, 40000.0f));
    EXPECT_EQ(prices[1], PriceData(CurrencyType::Gem, 100.0f));
    // The library stores numbers as double, and 4.8f widened directly would print as
    // 4.800000190734863. The writer has to keep the short decimal form for the document to say
    // 4.8.
    EXPECT_EQ(nlohmann::json(PriceData(CurrencyType::Coin, 4.8f)).dump(), R"({"Count":4.8,"Type":0})");
    EXPECT_EQ(PriceData(CurrencyType::Ads).Count, 0.0f);
}
} // namespace
