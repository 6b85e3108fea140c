// Remote variables: their keys and defaults, the publisher stand-in's typed reads, and the balance
// documents that replace the settings' tables at start.
#include "game/config/BalanceAssets.h"
#include "game/config/DVR.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/config/OrvexRemoteConfigService.h"
#include "game/config/ProposalSettings.h"
#include "game/config/RemoteValuesFile.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace game;

namespace
{
// The settings assets the remote configuration writes into, as shipped.
struct ShippedSettings
{
    ProposalSettings proposals = ProposalSettings::LoadBuiltIn();
    // Default-constructed, unlike its neighbours, which load a built-in document.
    MineSettings mine;
    ResourceSettings resources = ResourceSettings::LoadBuiltIn();
    UpgradeSettings upgrades = UpgradeSettings::LoadBuiltIn();
    LevelSettings levels = LevelSettings::LoadBuiltIn();
};

// Runs the whole start sequence on one JSON text, so a test can look at both the service's answers
// and the tables left in settings. Members are built in declaration order, and service takes a
// reference to sdk, so sdk has to stay above it; that order also destroys the service first.
struct StartedService
{
    explicit StartedService(std::string_view remoteJson)
        : sdk(RemoteValuesFile::FromText(remoteJson, "test values")), service(sdk)
    {
        // Construct names the settings objects that Init then writes the documents into, so it has
        // to come first.
        service.Construct(settings.proposals, settings.mine, settings.resources, settings.upgrades,
                          settings.levels);
        service.Init();
    }

    RemoteValuesFile sdk;
    ShippedSettings settings;
    OrvexRemoteConfigService service;
};

// Puts a backslash before each double quote, so {"Count":500} becomes {\"Count\":500}. Backslashes
// already in the text are not doubled, so this is not a general JSON escape.
std::string EscapeEveryQuote(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        if (c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Matches the fragment anywhere in a logged warning and stops at the first hit. It tells whether a
// warning was given, not how often; a test that needs the number has to count for itself.
bool WarnedAbout(const std::string& fragment)
{
    for (const auto& warning : testsupport::LoggedWarnings())
    {
        if (warning.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

// --- Keys and defaults ---------------------------------------------------------------------------

TEST(RemoteDefaults, EveryKeyIsInTheTableInOrderWithItsDefault)
{
    // An empty object holds no keys, so each answer below has to come from a default.
    StartedService started("{}");
    const OrvexRemoteConfigService& s = started.service;
    struct Case
    {
        std::string_view key;
        std::string served; // what the service reports with no remote values
        std::string expected;
    };
    // Both helpers turn values into text so that one table can hold bools, ints, floats and
    // documents. std::to_string prints floats with six decimals, so 0.23f becomes "0.230000" on
    // both sides, and a difference beyond the sixth decimal is not seen.
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    auto n = [](auto v) { return std::to_string(v); };
    // Rows stand in the order of DVR::Keys(), because the loop below pairs them by position. A new
    // variable needs its row at the matching place, or the rows after it fail too.
    std::vector<Case> cases = {
        {"B_AD_INTERSTITIAL_GAME_IDLE_NO_INPUT", b(s.AD_INTERSTITIAL_GAME_IDLE_NO_INPUT()), "true"},
        {"B_AD_INTERSTITIAL_CONVERTOR_START", b(s.AD_INTERSTITIAL_CONVERTOR_START()), "true"},
        {"B_AD_INTERSTITIAL_FUEL_ZERO", b(s.AD_INTERSTITIAL_FUEL_ZERO()), "true"},
        {"B_AD_INTERSTITIAL_UPGRADE_CLOSE", b(s.AD_INTERSTITIAL_UPGRADE_CLOSE()), "true"},
        {"B_AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY", b(s.AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY()), "true"},
        {"B_AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE", b(s.AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE()), "true"},
        {"B_AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK", b(s.AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK()),
         "true"},
        {"I_INTERSTITIAL_AFTER_RV_TIMER", n(s.INTERSTITIAL_AFTER_RV_TIMER()), "100"},
        {"I_INTERSTITIAL_TIMER", n(s.INTERSTITIAL_TIMER()), "90"},
        {"I_FIRST_INTER_DELAY", n(s.FIRST_INTER_DELAY()), "150"},
        {"I_RATE_US_AFTER_LEVEL", n(s.RATE_US_AFTER_LEVEL()), "1"},
        {"B_AD_BANNER", b(s.AD_BANNER()), "true"},
        {"S_PROPOSAL_SETTINGS", DVR::PROPOSAL_SETTINGS.Value(started.sdk), DVR::PROPOSAL_SETTINGS.Default()},
        {"F_BOER_PROPOSAL_SUGGEST_FUEL", n(s.BoerProposalSuggestFuel()), n(0.23f)},
        {"F_BOER_LOW_FUEL_PERCENTAGE", n(s.BoerLowFuelPercentage()), n(0.18f)},
        {"F_BOER_TICK_DELAY", n(s.BoerTickDelay()), n(0.2f)},
        {"F_BOER_FUEL_SPENDING_PER_TICK", n(s.BoerFuelSpendingPerTick()), n(1.0f)},
        {"F_BOER_INITIAL_FUEL_VALUE", n(s.BoerInitialFuelValue()), n(110.0f)},
        {"F_MINE_FUEL_TICK_DELAY", n(s.MineFuelTickDelay()), n(4.6f)},
        {"F_MINE_FUEL_VALUE_GAME_STARTUP", n(s.MineFuelValueAtGameStartup()), n(15.0f)},
        {"F_MINE_FUEL_CAPACITY", n(s.MineFuelCapacity()), n(100.0f)},
        {"S_MINE_UNLOCK_PRICE", DVR::MINE_UNLOCK_PRICE.Value(started.sdk),
         R"([{"Count":40000,"Type":0},{"Count":100,"Type":1}])"},
        {"I_MINE_UNLOCK_LEVEL_INDEX", n(s.MineUnlockLevelIndex()), "2"},
        {"F_SAW_DAMAGE_HEALTH_COEF", n(s.SawDamageToHealthCoef()), n(14.0f)},
        {"I_MUSEUM_UNLOCK_LEVEL", n(s.MuseumUnlockLevelIndex()), "1"},
        {"I_WALL_ROCK_COUNT", n(s.WallRockCountToDestroy()), "75"},
        {"S_RESOURCE_SETTINGS", DVR::RESOURCE_SETTINGS.Value(started.sdk), DVR::RESOURCE_SETTINGS.Default()},
        {"S_UPGRADE_SETTINGS", DVR::UPGRADE_SETTINGS.Value(started.sdk), DVR::UPGRADE_SETTINGS.Default()},
        {"S_LEVEL_SETTINGS", DVR::LEVEL_SETTINGS.Value(started.sdk), DVR::LEVEL_SETTINGS.Default()},
    };
    auto keys = DVR::Keys();
    // Has to stop the test on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(keys.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        EXPECT_EQ(keys[i], cases[i].key) << "position " << i;
        EXPECT_EQ(cases[i].served, cases[i].expected) << cases[i].key;
    }
}

TEST(RemoteDefaults, DocumentDefaultsAreTheShippedOneLineTables)
{
    for (const RemoteDocumentVariable* document :
         {&DVR::PROPOSAL_SETTINGS, &DVR::RESOURCE_SETTINGS, &DVR::UPGRADE_SETTINGS, &DVR::LEVEL_SETTINGS,
          &DVR::MINE_UNLOCK_PRICE})
    {
        std::string text = document->Default();
        EXPECT_FALSE(text.empty()) << document->Key;
        EXPECT_EQ(text.find('\n'), std::string::npos) << document->Key << " is one line";
        // accept only checks the syntax and reports a bool without throwing; whether the fields
        // fit the settings is left to the tests that apply the documents.
        EXPECT_TRUE(nlohmann::json::accept(text)) << document->Key;
    }
}

TEST(RemoteDefaults, WithNoRemoteValuesTheTablesEqualTheBuiltInDocuments)
{
    StartedService started("{}");
    // This copy never meets a service, so it shows what the tables hold before Init. The
    // comparisons below then prove that running Init with default documents leaves the same
    // contents.
    ShippedSettings shipped;
    EXPECT_EQ(started.settings.proposals.ProposalConfigs(), shipped.proposals.ProposalConfigs());
    EXPECT_EQ(started.settings.resources.ResourceConfigs(), shipped.resources.ResourceConfigs());
    EXPECT_EQ(started.settings.upgrades.Presets(), shipped.upgrades.Presets());
    EXPECT_EQ(started.settings.levels.FlowConfig(), shipped.levels.FlowConfig());
    // The default price text from the key table, read back: Type 0 with Count 40000 becomes 40000
    // coins, and Type 1 with Count 100 becomes 100 gems.
    EXPECT_EQ(started.settings.mine.UnlockPriceData,
              (std::vector<PriceData>{{CurrencyType::Coin, 40000.0f}, {CurrencyType::Gem, 100.0f}}));
}

TEST(RemoteDefaults, ServiceWithoutPublisherUsesFixedPacingAndDesignerValues)
{
    // The designer values set here differ from the remote defaults, for instance 60 rocks against
    // 75 and a capacity of 80 against 100. A service that answered from the remote table would
    // therefore fail.
    WallSettings wall;
    wall.RockCountToDestroy = 60;
    MuseumSettings museum;
    museum.UnlockLevelIndex = 4;
    SawSettings saw;
    saw.DamageToHealthCoef = 9.5f;
    MineSettings mine;
    mine.UnlockLevelIndex = 3;
    mine.FuelCapacity = 80.0f;
    mine.FuelValueAtGameStartup = 12.0f;
    mine.FuelTickDelay = 5.0f;
    // Filled by position: initial fuel, spending per tick, tick delay, low fuel share, then the
    // share at which fuel is suggested. The checks at the end of the test pin this order, so
    // reordering the fields breaks them.
    BoerSettings boer{150.0f, 2.0f, 0.25f, 0.2f, 0.3f};
    DefaultRemoteConfigService service;
    // The service goes on reading the wall settings after this call, so the settings objects are
    // declared before it and outlive it.
    service.Construct(wall, museum, saw, mine, boer);
    service.Init();
    // These three are the service's own numbers, 80, 60 and 120, where the remote defaults are
    // 100, 90 and 150.
    EXPECT_EQ(service.INTERSTITIAL_AFTER_RV_TIMER(), 80);
    EXPECT_EQ(service.INTERSTITIAL_TIMER(), 60);
    EXPECT_EQ(service.FIRST_INTER_DELAY(), 120);
    EXPECT_EQ(service.RATE_US_AFTER_LEVEL(), 1);
    EXPECT_TRUE(service.AD_BANNER() && service.AD_INTERSTITIAL_FUEL_ZERO() &&
                service.AD_INTERSTITIAL_UPGRADE_CLOSE());
    EXPECT_EQ(service.WallRockCountToDestroy(), 60);
    EXPECT_EQ(service.MuseumUnlockLevelIndex(), 4);
    EXPECT_EQ(service.SawDamageToHealthCoef(), 9.5f);
    EXPECT_EQ(service.MineUnlockLevelIndex(), 3);
    EXPECT_EQ(service.MineFuelCapacity(), 80.0f);
    EXPECT_EQ(service.MineFuelValueAtGameStartup(), 12.0f);
    EXPECT_EQ(service.MineFuelTickDelay(), 5.0f);
    EXPECT_EQ(service.BoerInitialFuelValue(), 150.0f);
    EXPECT_EQ(service.BoerFuelSpendingPerTick(), 2.0f);
    EXPECT_EQ(service.BoerTickDelay(), 0.25f);
    EXPECT_EQ(service.BoerLowFuelPercentage(), 0.2f);
    EXPECT_EQ(service.BoerProposalSuggestFuel(), 0.3f);
    wall.RockCountToDestroy = 61; // read at each use, not copied
    EXPECT_EQ(service.WallRockCountToDestroy(), 61);
}

// --- Typed reads of the publisher stand-in ------------------------------------------------------

TEST(RemoteValues, RemoteValuesOfTheRightTypeWin)
{
    StartedService started(R"({"I_RATE_US_AFTER_LEVEL":3,"B_AD_BANNER":false,"F_BOER_TICK_DELAY":0.5,
                              "F_MINE_FUEL_CAPACITY":120,"I_WALL_ROCK_COUNT":60.0,"I_UNUSED":7})");
    const auto& s = started.service;
    EXPECT_EQ(s.RATE_US_AFTER_LEVEL(), 3);
    EXPECT_FALSE(s.AD_BANNER());
    EXPECT_EQ(s.BoerTickDelay(), 0.5f);
    EXPECT_EQ(s.MineFuelCapacity(), 120.0f);    // an integer is a fine number
    EXPECT_EQ(s.WallRockCountToDestroy(), 60);  // a whole number with a point is still an integer
    EXPECT_TRUE(s.AD_INTERSTITIAL_FUEL_ZERO()); // untouched keys keep their defaults
    EXPECT_EQ(s.INTERSTITIAL_TIMER(), 90);
    // I_UNUSED is not among the keys in DVR, so it is reported and otherwise ignored. The next
    // check makes sure that a known key is not reported the same way.
    EXPECT_TRUE(WarnedAbout("unknown variable I_UNUSED"));
    EXPECT_FALSE(WarnedAbout("unknown variable I_RATE_US_AFTER_LEVEL"));
}

TEST(RemoteValues, WrongTypesFallBackToTheDefaultWithOneWarningPerKey)
{
    // Each value misses its key's type in a different way: text for a bool, a fraction for an int,
    // digits in quotes, a bool for a float, a number for a document, null, and 99999999999, which
    // is above the 32-bit limit of 2147483647.
    RemoteValuesFile sdk = RemoteValuesFile::FromText(
        R"({"B_AD_BANNER":"yes","I_INTERSTITIAL_TIMER":12.5,"I_FIRST_INTER_DELAY":"150","F_BOER_TICK_DELAY":true,
            "S_LEVEL_SETTINGS":42,"I_RATE_US_AFTER_LEVEL":null,"I_WALL_ROCK_COUNT":99999999999})",
        "wrong types");
    // Neither Construct nor Init is called: the scalar getters need only the remote values.
    OrvexRemoteConfigService service(sdk);
    EXPECT_TRUE(service.AD_BANNER());
    // The second read is deliberate: with the count further down it shows that asking again does
    // not warn again.
    EXPECT_TRUE(service.AD_BANNER());
    EXPECT_EQ(service.INTERSTITIAL_TIMER(), 90);
    // The rejected text "150" spells the same number as the default, so this line alone cannot
    // tell a fallback from a conversion. The warning check for the key below does.
    EXPECT_EQ(service.FIRST_INTER_DELAY(), 150);
    // The comparison is exact, so the default has to arrive as the float 0.2f; the double 0.2 is a
    // slightly different number.
    EXPECT_EQ(service.BoerTickDelay(), 0.2f);
    EXPECT_EQ(service.RATE_US_AFTER_LEVEL(), 1); // null counts as no value, silently
    EXPECT_EQ(service.WallRockCountToDestroy(), 75);
    EXPECT_EQ(DVR::LEVEL_SETTINGS.Value(sdk), DVR::LEVEL_SETTINGS.Default());
    int bannerWarnings = 0;
    for (const auto& warning : testsupport::LoggedWarnings())
        bannerWarnings += warning.find("B_AD_BANNER") != std::string::npos ? 1 : 0;
    EXPECT_EQ(bannerWarnings, 1);
    for (const char* key : {"I_INTERSTITIAL_TIMER", "I_FIRST_INTER_DELAY", "F_BOER_TICK_DELAY",
                            "S_LEVEL_SETTINGS", "I_WALL_ROCK_COUNT"})
        EXPECT_TRUE(WarnedAbout(key)) << key;
    EXPECT_FALSE(WarnedAbout("I_RATE_US_AFTER_LEVEL"));
}

TEST(RemoteValues, MissingOrDamagedFilesGiveEveryDefault)
{
    testsupport::ScratchFolder folder;
    std::string garbagePath = folder.Path() + "/remote.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it. The text breaks off in the middle of a value.
    std::ofstream(garbagePath) << "{\"B_AD_BANNER\": fal";
    std::string listPath = folder.Path() + "/list.json";
    // Valid JSON with the wrong top level: an array has no keys to look up.
    std::ofstream(listPath) << "[1, 2]";
    struct Case
    {
        std::string path;
        const char* warning; // none for no file at all
    } cases[] = {
        {"", nullptr},
        {folder.Path() + "/absent.json", "cannot be read"},
        {garbagePath, "not JSON"},
        {listPath, "not a JSON object"},
    };
    for (const auto& c : cases)
    {
        RemoteValuesFile sdk = RemoteValuesFile::Load(c.path);
        EXPECT_FALSE(sdk.HasValue("B_AD_BANNER")) << c.path;
        // The cut-off file was about to say false for this key, so true shows that nothing is
        // salvaged from the part before the damage.
        EXPECT_TRUE(sdk.GetBool("B_AD_BANNER", true)) << c.path;
        // A null warning skips the check; it does not assert that the log stayed silent.
        if (c.warning)
        {
            EXPECT_TRUE(WarnedAbout(c.warning)) << c.path;
        }
    }
    std::string goodPath = folder.Path() + "/good.json";
    std::ofstream(goodPath) << R"({"I_MUSEUM_UNLOCK_LEVEL": 2})";
    RemoteValuesFile good = RemoteValuesFile::Load(goodPath);
    // The file's 2 differs from the default of 1, so this proves that Load really reads a file and
    // that the fallbacks above are not its only result.
    EXPECT_EQ(OrvexRemoteConfigService(good).MuseumUnlockLevelIndex(), 2);
}

// Answers from a map that the test changes while the service is in use.
class ChangingValues final : public IPublisherRemoteValues
{
public:
    // Bools and doubles just echo the default; only ints and texts can be changed by a test.
    bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override
    {
        // The map is keyed by std::string with the ordinary comparison, so find needs a
        // std::string made from the view.
        auto found = ints.find(std::string(key));
        return found == ints.end() ? defaultValue : found->second;
    }
    double GetDouble(std::string_view, double defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override
    {
        // Recorded before the lookup, so a question is logged whether or not the map holds an
        // answer.
        asked.emplace_back(key);
        auto found = texts.find(std::string(key));
        return found == texts.end() ? std::string(defaultValue) : found->second;
    }

    std::map<std::string, std::int32_t> ints;
    std::map<std::string, std::string> texts;
    // Mutable because GetString is const in the interface but still has to note who was asked for.
    mutable std::vector<std::string> asked;
};

TEST(RemoteValues, ScalarsAreAskedForAtEveryUse)
{
    ChangingValues sdk;
    OrvexRemoteConfigService service(sdk);
    EXPECT_EQ(service.RATE_US_AFTER_LEVEL(), 1);
    sdk.ints["I_RATE_US_AFTER_LEVEL"] = 3; // learnt by the SDK during the run
    // The same service object now gives 3 where it gave 1, so it cannot have stored the first
    // answer.
    EXPECT_EQ(service.RATE_US_AFTER_LEVEL(), 3);
}

// --- Documents applied at start -----------------------------------------------------------------

TEST(RemoteDocuments, InitReadsEachDocumentTwiceInItsOrder)
{
    // Both maps stay empty, so each document is answered with its default and the test looks only
    // at the questions.
    ChangingValues sdk;
    ShippedSettings settings;
    OrvexRemoteConfigService service(sdk);
    service.Construct(settings.proposals, settings.mine, settings.resources, settings.upgrades,
                      settings.levels);
    service.Init();
    // The list covers Construct and Init together and holds text reads only. The order is neither
    // that of the key table nor that of Construct's parameters: the mine price comes fourth, just
    // before the levels. Moving a document in Init, or changing how often it is read, fails here.
    EXPECT_EQ(sdk.asked,
              (std::vector<std::string>{"S_PROPOSAL_SETTINGS", "S_PROPOSAL_SETTINGS", "S_RESOURCE_SETTINGS",
                                        "S_RESOURCE_SETTINGS", "S_UPGRADE_SETTINGS", "S_UPGRADE_SETTINGS",
                                        "S_MINE_UNLOCK_PRICE", "S_MINE_UNLOCK_PRICE", "S_LEVEL_SETTINGS",
                                        "S_LEVEL_SETTINGS"}));
}

TEST(RemoteDocuments, UnreadableLevelDocumentsChangeNothing)
{
    ShippedSettings shipped;
    // The cases go from text that does not parse to JSON of the wrong shape: an array at the top,
    // and an object whose MainFlowConfigs is a number. In the last one the backslashes belong to
    // the outer JSON, so the document itself reads {"MainFlowConfigs":7}.
    const char* values[] = {
        R"({"S_LEVEL_SETTINGS":""})",
        R"({"S_LEVEL_SETTINGS":"not json at all"})",
        R"({"S_LEVEL_SETTINGS":"[1,2,3]"})",
        R"({"S_LEVEL_SETTINGS":"{\"MainFlowConfigs\":7}"})",
    };
    for (const char* remote : values)
    {
        // A new set of settings for each value, so that one case cannot hide what another has
        // changed.
        StartedService started(remote);
        EXPECT_EQ(started.settings.levels.FlowConfig(), shipped.levels.FlowConfig()) << remote;
    }
}

TEST(RemoteDocuments, EscapedQuotesAndPlainTextReplaceTheTableAlike)
{
    std::string levelDocument =
        R"({"TutorialConfig":{"LevelEnvironmentType":1,"MountainType":2,"WallConfigs":[{"WallType":5,"CanSpawnFossil":true}]},)"
        R"("MainFlowConfigs":[],"LoopedConfigs":[{"MountainType":1,"WallConfigs":[{"WallType":9}]}]})";
    std::string priceDocument = R"([{"Count":500,"Type":1}])";
    // Builds the outer file with the documents as string values. nlohmann reads a braced list of
    // pairs that start with a string as an object, and dump escapes the inner quotes, so the
    // service gets back exactly the text passed in.
    auto remote = [&](const std::string& level, const std::string& price)
    {
        nlohmann::json values{{"S_LEVEL_SETTINGS", level}, {"S_MINE_UNLOCK_PRICE", price}};
        return values.dump();
    };
    StartedService plain(remote(levelDocument, priceDocument));
    // Here the quotes are escaped once by hand and once more by dump. Parsing the outer file
    // removes one layer, so the service sees {\"TutorialConfig\" with the backslashes still in
    // place.
    StartedService escaped(remote(EscapeEveryQuote(levelDocument), EscapeEveryQuote(priceDocument)));
    for (StartedService* started : {&plain, &escaped})
    {
        const LevelSettings& levels = started->settings.levels;
        // Index 0 is the tutorial, whose MountainType 2 is Long.
        EXPECT_EQ(levels.GetLevelConfigByIndex(0).MountainType, MountainType::Long);
        // MainFlowConfigs is empty, so index 1 already falls in the looped list, whose WallType 9
        // is Wall_Volcanic_1.
        EXPECT_EQ(levels.GetLevelConfigByIndex(1).WallConfigs[0].WallType, WallType::Wall_Volcanic_1);
        // Index 5 lands on the same single looped day. Its wall leaves out CanSpawnFossil, which
        // then reads as false.
        EXPECT_EQ(levels.GetLevelConfigByIndex(5).WallConfigs[0].CanSpawnFossil, false);
        // The single entry replaces the default pair of coins and gems; it is not added to them.
        EXPECT_EQ(started->settings.mine.UnlockPriceData,
                  (std::vector<PriceData>{{CurrencyType::Gem, 500.0f}}));
    }
    EXPECT_EQ(plain.settings.levels.FlowConfig(), escaped.settings.levels.FlowConfig());
}

TEST(RemoteDocuments, ATableWrittenAsJsonInTheFileIsReadLikeItsText)
{
    // The first value is a JSON array where other tests pass text, and it is accepted. The second
    // is an object where the table has to be an array, so it is refused.
    StartedService started(R"({"S_PROPOSAL_SETTINGS":[{"Type":9,"Price":3,"HardDrillCoef":6.5}],
                              "S_RESOURCE_SETTINGS":{"not":"an array"}})");
    // Stops the test on null, because the next line dereferences the same lookup. Type 9 is TNT.
    ASSERT_NE(started.settings.proposals.GetProposalConfig(ProposalType::TNT), nullptr);
    EXPECT_EQ(started.settings.proposals.GetProposalConfig(ProposalType::TNT)->HardDrillCoef, 6.5f);
    // The document lists one offer, so a shipped offer it leaves out is gone: tables are replaced
    // whole, not merged by type.
    EXPECT_EQ(started.settings.proposals.GetProposalConfig(ProposalType::Order), nullptr);
    EXPECT_EQ(started.settings.resources.ResourceConfigs().size(), 22u); // shipped table stays
    EXPECT_TRUE(WarnedAbout("S_RESOURCE_SETTINGS"));
}

TEST(RemoteDocuments, OnlyTheTableIsReplacedNotTheDesignerValues)
{
    StartedService started(R"({"S_RESOURCE_SETTINGS":"[{\"Type\":0,\"ConvertCount\":2}]"})");
    const ResourceSettings& resources = started.settings.resources;
    // One record in the document gives one in the table, where the shipped one has 22.
    ASSERT_EQ(resources.ResourceConfigs().size(), 1u);
    EXPECT_EQ(resources.GetResourceConfig(ExtractiveResourceType::Granite_1)->ConvertCount, 2);
    EXPECT_EQ(resources.GetResourceConfig(ExtractiveResourceType::Gem), nullptr);
    // The visuals and the activation delay are not part of the document, so they must survive the
    // swap of the table.
    EXPECT_NE(resources.GetCreatedResourceVisual(RewardType::Coin), nullptr);
    EXPECT_GT(resources.TriggerActivationDelay, 0.0f);
}
} // namespace
