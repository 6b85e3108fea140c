// Device switches, the balance-document converter and the date and countdown texts.
#include <gtest/gtest.h>

#include <map>

#include "game/progress/DateTimeExtensions.h"
#include "game/progress/JsonHelper.h"
#include "game/progress/LocalConfig.h"
#include "game/progress/MemoryPreferenceStore.h"

namespace game
{
namespace
{
// LocalConfig is used through static calls and works on whichever store it was last given. Each
// test gets a new, empty store, and TearDown takes the pointer away before that store is
// destroyed.
struct LocalConfigTest : testing::Test
{
    MemoryPreferenceStore store;
    void SetUp() override { LocalConfig::SetStore(&store); }
    void TearDown() override { LocalConfig::SetStore(nullptr); }
};

TEST_F(LocalConfigTest, ANewDeviceHasEverySwitchOnAndTogglingStoresIntegers)
{
    EXPECT_TRUE(LocalConfig::IsMusicEnabled());
    EXPECT_TRUE(LocalConfig::IsSoundEnabled());
    EXPECT_TRUE(LocalConfig::IsHapticEnabled());
    LocalConfig::SetIsMusicEnabled(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(store.GetInt("IsMusicEnabled", -1), 0);
    EXPECT_FALSE(LocalConfig::IsMusicEnabled());
    EXPECT_TRUE(LocalConfig::IsSoundEnabled());
    LocalConfig::SetIsMusicEnabled(true);
    EXPECT_EQ(store.GetInt("IsMusicEnabled", -1), 1);
    // Only exactly 1 reads as on.
    store.SetInt("IsHapticEnabled", 2);
    EXPECT_FALSE(LocalConfig::IsHapticEnabled());
}

TEST_F(LocalConfigTest, SkinClaimProgressCountsUnderTheNamedKey)
{
    EXPECT_EQ(LocalConfig::SkinClaimProgressKey(SkinModelType::Default, SkinPartType::Manitou),
              "SkinClaimProgressDefault_Manitou");
    EXPECT_EQ(LocalConfig::GetSkinClaimProgress(SkinModelType::Default, SkinPartType::Manitou), 0);
    // The setter takes no amount: each call adds one to the stored count, so two calls give 2.
    LocalConfig::SetSkinClaimProgress(SkinModelType::Default, SkinPartType::Manitou);
    LocalConfig::SetSkinClaimProgress(SkinModelType::Default, SkinPartType::Manitou);
    EXPECT_EQ(store.GetInt("SkinClaimProgressDefault_Manitou"), 2);
    // Every pair of model and part has its own key, so counting Manitou leaves Tractor at zero.
    EXPECT_EQ(LocalConfig::GetSkinClaimProgress(SkinModelType::Default, SkinPartType::Tractor), 0);
}

using Table = std::map<std::string, int>;

TEST(JsonHelperTest, EscapedDocumentsReadLikePlainOnesAndBadTextGivesNone)
{
    auto plain = JsonHelper::Convert<Table>(R"({"a": 1, "b": 2})");
    ASSERT_TRUE(plain.has_value());
    // The backslashes are really in this text, because a raw string keeps them. The converter must
    // accept quotes in either form.
    EXPECT_EQ(JsonHelper::Convert<Table>(R"({\"a\": 1, \"b\": 2})"), plain);
    // Broken syntax, an array where an object is needed and a string where a number is needed all
    // give an empty optional, not an exception.
    for (const char* bad : {"", "garbage", "{\"a\": ", "[1,2]", "{\"a\": \"x\"}"})
        EXPECT_FALSE(JsonHelper::Convert<Table>(bad).has_value()) << bad;
}

TEST(JsonHelperTest, EscapedTextIsTheInverseOfReading)
{
    Table table{{"x", 3}, {"y", -1}};
    std::string escaped = JsonHelper::Convert(table);
    // The output is compact, with no spaces, and the keys follow the map's order.
    EXPECT_EQ(escaped, R"({\"x\":3,\"y\":-1})");
    EXPECT_EQ(JsonHelper::Convert<Table>(escaped), table);
}

TEST(DateTimeTexts, CountdownTexts)
{
    struct Case
    {
        long long seconds;
        bool zeros;
        const char* text;
    };
    // 3725 is 1 h, 2 min and 5 s. Hours do not wrap into days, so 90000 gives 25. With `zeros`
    // off, parts equal to zero are left out but the colon after the leading part stays: 3600
    // becomes "01:", and 3605 skips its minutes and becomes "01:05".
    for (Case c :
         {Case{3725, true, "01:02:05"}, Case{65, true, "01:05"}, Case{60, true, "01:00"}, Case{5, true, "05"},
          Case{0, true, ""}, Case{90000, true, "25:00:00"}, Case{3600, false, "01:"},
          Case{3605, false, "01:05"}, Case{60, false, "01:"}, Case{36000 + 600 + 10, true, "10:10:10"}})
    {
        EXPECT_EQ(DateTimeExtensions::FormatTimer(std::chrono::seconds{c.seconds}, c.zeros), c.text)
            << c.seconds << " " << c.zeros;
    }
}

TEST(DateTimeTexts, DatesRoundTripExactlyAndOtherShapesAreRefused)
{
    DateTime at{};
    ASSERT_TRUE(DateTimeExtensions::TryDeserializeDateTime("2027-03-04 05:06:07", at));
    EXPECT_EQ(DateTimeExtensions::Serialize(at), "2027-03-04 05:06:07");
    // A refused text must leave the output as it was. The bad texts cover a wrong separator,
    // missing padding, a day that February lacks, hour 24 and a trailing space.
    DateTime untouched = at;
    for (const char* bad : {"2027-03-04T05:06:07", "2027-3-4 05:06:07", "2027-02-30 00:00:00",
                            "2027-03-04 24:00:00", "", "2027-03-04 05:06:07 "})
    {
        EXPECT_FALSE(DateTimeExtensions::TryDeserializeDateTime(bad, at)) << bad;
        EXPECT_EQ(at, untouched);
    }
}

TEST(DateTimeTexts, TicksCountFromTheFirstDayOfYearOne)
{
    DateTime epoch{};
    ASSERT_TRUE(DateTimeExtensions::TryDeserializeDateTime("1970-01-01 00:00:00", epoch));
    // A tick is 100 nanoseconds. From year one to 1970 there are 719162 days, times 86400 seconds,
    // times 10 million ticks.
    EXPECT_EQ(DateTimeExtensions::ToTimeSpan(epoch).count(), 621355968000000000LL);
    DateTime first{};
    ASSERT_TRUE(DateTimeExtensions::TryDeserializeDateTime("0001-01-01 00:00:00", first));
    EXPECT_EQ(DateTimeExtensions::ToTimeSpan(first).count(), 0);
}
} // namespace
} // namespace game
