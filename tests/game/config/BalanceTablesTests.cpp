// The shipped balance tables and their lookups: what the game reads for days, perks, rock and offers.
#include "game/config/LevelSettings.h"
#include "game/config/ProposalSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace
{
using Group = UpgradeGroupType;
using Perk = UpgradePerkType;

// Puts a backslash before each double quote and copies the rest, so {"a":1} becomes {\"a\":1}.
// Backslashes already in the text are not doubled, so the input should hold no escaped quotes of
// its own.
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

// Reduces the walls to their enum numbers in list order, so that one comparison covers length,
// order and repeats, and a failure prints plain numbers.
std::vector<int> WallNumbers(const LevelConfig& config)
{
    std::vector<int> walls;
    for (const auto& wall : config.WallConfigs)
        walls.push_back(static_cast<int>(wall.WallType));
    return walls;
}

// --- Level flow ----------------------------------------------------------------------------------

TEST(LevelFlow, DayIndicesMapToTutorialMainAndLoopedRecords)
{
    LevelSettings settings = LevelSettings::LoadBuiltIn();
    const LevelFlowConfig& flow = settings.FlowConfig();
    // These have to be ASSERTs: the case table below takes the addresses of MainFlowConfigs[7] and
    // LoopedConfigs[6], which must exist.
    ASSERT_EQ(flow.MainFlowConfigs.size(), 8u);
    ASSERT_EQ(flow.LoopedConfigs.size(), 7u);
    struct Case
    {
        int dayIndex;
        // Points into the settings object itself, because a looped record equals a main one by
        // value and only the address shows which list answered.
        const LevelConfig* expected;
        std::size_t wallCount;
        MountainType mountain;
    } cases[] = {
        {0, &flow.TutorialConfig, 6, MountainType::Small},
        {1, &flow.MainFlowConfigs[0], 10, MountainType::Mid},
        {8, &flow.MainFlowConfigs[7], 12, MountainType::Mid},
        {9, &flow.LoopedConfigs[0], 16, MountainType::Long},  // M3 again
        {15, &flow.LoopedConfigs[6], 10, MountainType::Mid},  // M6, the last looped record
        {16, &flow.LoopedConfigs[0], 16, MountainType::Long}, // the loop starts over
    };
    // Day 0 is the tutorial, days 1 to 8 are main records at day - 1, and from day 9 the looped
    // record is (day - 9) % 7. Day 15 gives 6, and day 16 gives 7 % 7 = 0.
    for (const auto& c : cases)
    {
        const LevelConfig& got = settings.GetLevelConfigByIndex(c.dayIndex);
        EXPECT_EQ(&got, c.expected) << "day index " << c.dayIndex;
        EXPECT_EQ(got.WallConfigs.size(), c.wallCount) << "day index " << c.dayIndex;
        EXPECT_EQ(got.MountainType, c.mountain) << "day index " << c.dayIndex;
    }
    // Compared by value this time: day 9 answers with a looped record, a separate object whose
    // content repeats main record 3.
    EXPECT_EQ(settings.GetLevelConfigByIndex(9), flow.MainFlowConfigs[3]);
}

TEST(LevelFlow, LoopedRecordsRepeatTheMainDaysInTheirOrder)
{
    LevelSettings settings = LevelSettings::LoadBuiltIn();
    const LevelFlowConfig& flow = settings.FlowConfig();
    // Entry k is the main record that looped record k must equal. Index 0 does not occur, so the
    // first main day never comes back in the loop, while the other seven each come back once.
    const int repeats[] = {3, 2, 4, 1, 5, 7, 6};
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(flow.LoopedConfigs[k], flow.MainFlowConfigs[static_cast<std::size_t>(repeats[k])]) << k;
}

TEST(LevelFlow, WallsAndFossilFlagsAreTheShippedOnes)
{
    LevelSettings settings = LevelSettings::LoadBuiltIn();
    const LevelFlowConfig& flow = settings.FlowConfig();
    // The tutorial uses walls 25 and 4 twice, so the lists are sequences and not sets; sorting
    // them or dropping repeats would break the check.
    EXPECT_EQ(WallNumbers(flow.TutorialConfig), (std::vector<int>{0, 25, 4, 1, 4, 25}));
    EXPECT_EQ(WallNumbers(flow.MainFlowConfigs[0]), (std::vector<int>{3, 32, 1, 28, 34, 33, 5, 2, 4, 5}));
    EXPECT_EQ(WallNumbers(flow.MainFlowConfigs[7]),
              (std::vector<int>{16, 17, 13, 18, 8, 39, 26, 40, 45, 18, 16, 18}));
    // One flag per wall, in the same order as the wall numbers of this day above: the second wall,
    // 32, is the first that cannot spawn a fossil.
    std::vector<bool> fossils;
    for (const auto& wall : flow.MainFlowConfigs[0].WallConfigs)
        fossils.push_back(wall.CanSpawnFossil);
    EXPECT_EQ(fossils, (std::vector<bool>{true, false, true, false, true, true, false, true, true, false}));
    EXPECT_EQ(flow.MainFlowConfigs[1].LevelEnvironmentType, LevelEnvironmentType::Winter);
    for (const auto& day : flow.MainFlowConfigs)
        EXPECT_FALSE(day.WallConfigs.empty());
}

TEST(LevelFlow, DesignerLookupsFallBackAsTheGameExpects)
{
    LevelSettings settings = LevelSettings::LoadBuiltIn();
    // Read on the result window, after the finished day advanced the index: the tutorial's reward is
    // found at range position 0.
    EXPECT_EQ(settings.CompleteCoinCountAt(1), 250);
    // The argument is the index after the day was finished, so 2 asks for the reward of the first
    // main day.
    EXPECT_EQ(settings.CompleteCoinCountAt(2), 500);
    // An index far beyond the designed days still gets a reward, 4000, and not zero or a failed
    // lookup.
    EXPECT_EQ(settings.CompleteCoinCountAt(100000), 4000);
    // Index 0 gives the tutorial scene although Winter is asked for, so the day index outranks the
    // environment there.
    EXPECT_EQ(settings.GetSceneConfigAt(0, LevelEnvironmentType::Winter).SceneName, "Level_Tutorial");
    EXPECT_EQ(settings.GetSceneConfigAt(3, LevelEnvironmentType::Winter).StaticSceneName, "Static_Winter");
    // Environment 7 is not a listed value; the lookup has to fall back to the desert scene. The
    // mountain type 9 below is the same kind of case and yields 4 rocks.
    EXPECT_EQ(settings.GetSceneConfigAt(3, static_cast<LevelEnvironmentType>(7)).SceneName, "Level_Desert");
    EXPECT_EQ(settings.GetActiveMountainRockCount(MountainType::Long), 9);
    EXPECT_EQ(settings.GetActiveMountainRockCount(static_cast<MountainType>(9)), 4);
    EXPECT_EQ(settings.ResourceTruckModelAt(2), "ResourceTruck_Small");
    EXPECT_EQ(settings.MoneyTruckModelAt(7), "MoneyTruck_Big");
    // A negative index gives the same model as index 7, so the lookup must handle values below
    // zero and not use them to index a list.
    EXPECT_EQ(settings.MoneyTruckModelAt(-5), "MoneyTruck_Big");
}

// --- Upgrades ------------------------------------------------------------------------------------

TEST(UpgradeTable, GroupsComeInShippedOrderWithTheirPerks)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    std::vector<Group> order;
    for (const auto& group : settings.Presets())
        order.push_back(group.UpgradeGroupType);
    // Comparing the whole vector also fails on an extra, missing or repeated group, not just on a
    // changed order.
    EXPECT_EQ(order, (std::vector<Group>{Group::Truck, Group::Boer, Group::RefuelingBuilding, Group::Mine,
                                         Group::Rickshaw}));
    struct Case
    {
        Group group;
        Perk perk;
        // Counts level 0 as well, so the last valid level is one less: 46 levels run from 0 to 45.
        int levels;
        float firstValue;
        float lastValue;
        // The price of level 1, because level 0 is the starting state and costs 0. With only two
        // levels, as for TruckBarrelCapacity, level 1 is also the last and both prices are the
        // same 30000.
        int firstPrice;
        // Can be far below the first price, as with MineDepth going from 9000 to 70, because the
        // last levels of such perks are paid in gems and not in coins.
        int lastPrice;
        // The range of coins held divided by price in which an advert may replace the payment.
        // {-1, -1} switches adverts off, since that share is never negative.
        FloatRange coefficient;
    } cases[] = {
        {Group::Truck, Perk::TruckSpeed, 46, 4.75f, 6.5f, 350, 20000, {0.3f, 0.8f}},
        {Group::Truck, Perk::LadleCapacity, 46, 40, 140, 200, 23000, {0.0f, 0.85f}},
        {Group::Truck, Perk::TruckBarrelCapacity, 2, 1, 2, 30000, 30000, {-1, -1}},
        {Group::Boer, Perk::SawDamage, 37, 500, 3600, 950, 65000, {0.0f, 0.9f}},
        {Group::Boer, Perk::SawSize, 37, 0.9f, 1.2f, 380, 52000, {0.15f, 0.9f}},
        {Group::Boer, Perk::BoerFuelCapacity, 46, 110, 230, 550, 50000, {0.25f, 1}},
        {Group::RefuelingBuilding, Perk::BarrelSpawnAmount, 5, 1, 5, 2500, 50000, {0.65f, 1}},
        {Group::RefuelingBuilding, Perk::BarrelRestoreTime, 46, 11.5f, 5.5f, 380, 35000, {0.1f, 0.85f}},
        {Group::RefuelingBuilding, Perk::BarrelFuelCapacity, 46, 30, 65, 650, 30000, {0.0f, 0.9f}},
        {Group::Mine, Perk::MineDepth, 10, 0.1f, 1, 9000, 70, {-1, -1}},
        {Group::Mine, Perk::MineCapacity, 11, 50, 200, 4500, 40, {-1, -1}},
        {Group::Mine, Perk::MineSpeed, 16, 7, 0.9f, 3500, 30, {0.75f, 1}},
        {Group::Rickshaw, Perk::RickshawSpeed, 11, 2, 3.5f, 2500, 15, {0.8f, 1}},
        {Group::Rickshaw, Perk::RickshawCapacity, 13, 1, 14, 7500, 30, {0.8f, 1}},
    };
    for (const auto& c : cases)
    {
        const UpgradePerkConfig* perk = settings.GetUpgradePerkConfig(c.group, c.perk);
        // The pointer is dereferenced on the next line, so a missing perk has to end the test
        // here.
        ASSERT_NE(perk, nullptr) << EnumName(c.perk);
        EXPECT_EQ(perk->MaxPerkLevel(), c.levels) << EnumName(c.perk);
        // EXPECT_EQ on floats is exact, so the table has to hold the very float the literal names,
        // with no rounding tolerance.
        EXPECT_EQ(perk->GetLevelUpgrade(0).PerkValue, c.firstValue) << EnumName(c.perk);
        EXPECT_EQ(perk->GetLevelUpgrade(0).UpgradeCost, 0) << EnumName(c.perk);
        EXPECT_EQ(perk->GetLastUpgrade().PerkValue, c.lastValue) << EnumName(c.perk);
        EXPECT_EQ(perk->GetLevelUpgrade(1).UpgradeCost, c.firstPrice) << EnumName(c.perk);
        EXPECT_EQ(perk->GetLastUpgrade().UpgradeCost, c.lastPrice) << EnumName(c.perk);
        EXPECT_EQ(perk->CurrencyRangeCoefficient, c.coefficient) << EnumName(c.perk);
    }
    // The lookup needs the group and the perk to match: SawDamage exists, but under Boer, so
    // asking Truck for it gives null. An unlisted group gives null too, so callers have to check
    // the pointer.
    EXPECT_EQ(settings.GetUpgradePerkConfig(Group::Truck, Perk::SawDamage), nullptr);
    EXPECT_EQ(settings.GetUpgradePerkConfig(static_cast<Group>(9), Perk::SawDamage), nullptr);
}

TEST(UpgradeTable, TellingRowsOfTheGeneratedPerksHoldExactly)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    // Sample rows from the ends and the middle of three generated perks. For TruckSpeed, levels 15
    // and 16 sit on either side of the border between its first and second stage.
    struct Case
    {
        Group group;
        Perk perk;
        int level;
        float value;
        int price;
    } cases[] = {
        {Group::Truck, Perk::TruckSpeed, 1, 4.8f, 350},
        {Group::Truck, Perk::TruckSpeed, 2, 4.85f, 569},
        {Group::Truck, Perk::TruckSpeed, 15, 5.5f, 5354},
        {Group::Truck, Perk::TruckSpeed, 16, 5.6f, 5918},
        {Group::Truck, Perk::TruckSpeed, 45, 6.5f, 20000},
        {Group::Boer, Perk::SawDamage, 1, 691.022156f, 950},
        {Group::Boer, Perk::SawDamage, 12, 1947.89441f, 18254},
        {Group::Boer, Perk::SawDamage, 13, 1991.1676f, 20603},
        {Group::Boer, Perk::SawDamage, 36, 3600.0f, 65000},
        {Group::RefuelingBuilding, Perk::BarrelRestoreTime, 1, 11.2060995f, 380},
        {Group::RefuelingBuilding, Perk::BarrelRestoreTime, 16, 8.624896f, 11088},
        {Group::RefuelingBuilding, Perk::BarrelRestoreTime, 45, 5.5f, 35000},
    };
    for (const auto& c : cases)
    {
        const PerkLevel& level = settings.GetPerkLevel(c.group, c.perk, c.level);
        // Exact on purpose: literals such as 691.022156f carry up to nine significant digits,
        // enough to name a single float, so even a small change in the calculation shows up.
        EXPECT_EQ(level.PerkValue, c.value) << EnumName(c.perk) << " level " << c.level;
        EXPECT_EQ(level.UpgradeCost, c.price) << EnumName(c.perk) << " level " << c.level;
        EXPECT_EQ(level.CurrencyType, CurrencyType::Coin);
    }
}

TEST(UpgradeTable, GeneratedPerksRiseEveryLevel)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    // The perks with long price curves. The short ones are left out because they mix coins and
    // gems, so their price numbers do not rise steadily.
    for (Perk type : {Perk::TruckSpeed, Perk::LadleCapacity, Perk::SawDamage, Perk::SawSize,
                      Perk::BoerFuelCapacity, Perk::BarrelRestoreTime, Perk::BarrelFuelCapacity})
    {
        // The lookup wants a group but the list above has only perk types, so each group is tried
        // until one of them holds the perk.
        const UpgradePerkConfig* perk = nullptr;
        for (const auto& group : settings.Presets())
        {
            if (!perk)
                perk = settings.GetUpgradePerkConfig(group.UpgradeGroupType, type);
        }
        ASSERT_NE(perk, nullptr);
        // Some perks improve by shrinking: BarrelRestoreTime goes from 11.5 to 5.5, which gives -1
        // and turns each drop into a positive step. TruckSpeed goes from 4.75 to 6.5 and gives 1.
        float direction =
            perk->GetLastUpgrade().PerkValue > perk->GetLevelUpgrade(0).PerkValue ? 1.0f : -1.0f;
        for (int i = 1; i < perk->MaxPerkLevel(); ++i)
        {
            // Strictly greater, so two neighbouring levels with the same value fail as well: a
            // player would pay for nothing.
            EXPECT_GT(direction *
                          (perk->GetLevelUpgrade(i).PerkValue - perk->GetLevelUpgrade(i - 1).PerkValue),
                      0.0f)
                << EnumName(type) << " level " << i;
            // Level 1 is skipped because its neighbour, level 0, is free; the price comparison
            // starts with level 2 against level 1.
            if (i > 1)
            {
                EXPECT_GT(perk->GetLevelUpgrade(i).UpgradeCost, perk->GetLevelUpgrade(i - 1).UpgradeCost)
                    << EnumName(type) << " level " << i;
            }
        }
    }
}

TEST(UpgradeTable, ShortPerksAreTheListedLevels)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    // Spells a perk's currencies as one letter per paid level, G for gems and C for anything else.
    // Level 0 is left out, so the letter at position p belongs to level p + 1 and the text is one
    // shorter than the level count: 10 levels of MineDepth give 9 letters.
    auto currencies = [&](Group group, Perk type)
    {
        std::string text;
        const UpgradePerkConfig* perk = settings.GetUpgradePerkConfig(group, type);
        for (int i = 1; i < perk->MaxPerkLevel(); ++i)
            text += perk->GetLevelUpgrade(i).CurrencyType == CurrencyType::Gem ? 'G' : 'C';
        return text;
    };
    EXPECT_EQ(currencies(Group::Mine, Perk::MineDepth), "CCGCCGGGG");
    EXPECT_EQ(currencies(Group::Mine, Perk::MineCapacity), "CCCCGGGGGG");
    EXPECT_EQ(currencies(Group::Mine, Perk::MineSpeed), "CCCGCCCGCCGGGGG");
    EXPECT_EQ(currencies(Group::Rickshaw, Perk::RickshawSpeed), "CCCCCCCGGG");
    EXPECT_EQ(currencies(Group::Rickshaw, Perk::RickshawCapacity), "CCCGGGGCGCGG");
    // The prices have to be read with the letters above. MineSpeed level 4 is the fourth letter,
    // G, so its 13 is in gems, while level 10 is a C and costs 26500 coins.
    struct Case
    {
        Group group;
        Perk perk;
        int level;
        float value;
        int price;
    } cases[] = {
        {Group::Mine, Perk::MineSpeed, 4, 4.5f, 13},
        {Group::Mine, Perk::MineSpeed, 10, 2.45f, 26500},
        {Group::Mine, Perk::MineCapacity, 5, 125, 12},
        {Group::Mine, Perk::MineDepth, 4, 0.5f, 25000},
        {Group::Rickshaw, Perk::RickshawSpeed, 4, 3.05f, 15000},
        {Group::Rickshaw, Perk::RickshawCapacity, 8, 10, 32000},
        {Group::RefuelingBuilding, Perk::BarrelSpawnAmount, 2, 3, 8500},
    };
    for (const auto& c : cases)
    {
        const PerkLevel& level = settings.GetPerkLevel(c.group, c.perk, c.level);
        EXPECT_EQ(level.PerkValue, c.value) << EnumName(c.perk) << " level " << c.level;
        EXPECT_EQ(level.UpgradeCost, c.price) << EnumName(c.perk) << " level " << c.level;
    }
}

TEST(UpgradeTable, MineDepthLevelsCarryTheirRockMix)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    using R = ExtractiveResourceType;
    const auto& zero = settings.GetPerkLevel(Group::Mine, Perk::MineDepth, 0).DepthMinePresets;
    // Whole lists are compared, so the order of the entries counts too.
    EXPECT_EQ(zero, (std::vector<DepthMinePreset>{{R::Granite_1, 1.0f}, {R::Gem, 0.1f}}));
    const auto& deepest = settings.GetPerkLevel(Group::Mine, Perk::MineDepth, 9).DepthMinePresets;
    // Guards the access to element 8 below.
    ASSERT_EQ(deepest.size(), 10u);
    EXPECT_EQ(deepest[8], (DepthMinePreset{R::Geometry_1, 0.25f}));
    // MineDepth has ten levels, 0 to 9, and a level with an empty mix would leave the mine without
    // any rock to choose from.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(settings.GetPerkLevel(Group::Mine, Perk::MineDepth, i).DepthMinePresets.empty()) << i;
    // The list is a member of the level record that all perks share, so MineSpeed has it too, but
    // empty.
    EXPECT_TRUE(settings.GetPerkLevel(Group::Mine, Perk::MineSpeed, 3).DepthMinePresets.empty());
}

// TruckSpeed has stages of 16, 15 and 15 levels. The lookup takes off whole stages until the rest
// fits: level 30 is 30 - 16 = 14 in stage 1, and level 31 is 31 - 16 - 15 = 0 in stage 2. Levels
// 46 and 100 lie beyond the table and stay on the last entry, stage 2 index 14.
TEST(PerkLevels, StageLookupWalksStagesAndClampsBeyondTheTable)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    const UpgradePerkConfig& truckSpeed = *settings.GetUpgradePerkConfig(Group::Truck, Perk::TruckSpeed);
    struct Case
    {
        int level;
        int stage;
        int index;
    } cases[] = {{0, 0, 0},  {15, 0, 15}, {16, 1, 0},  {30, 1, 14},
                 {31, 2, 0}, {45, 2, 14}, {46, 2, 14}, {100, 2, 14}};
    for (const auto& c : cases)
    {
        // No case expects -1, so an output argument that the call leaves unwritten makes the
        // checks fail.
        int stage = -1;
        int index = -1;
        const PerkStage& found = truckSpeed.CurrentStage(c.level, stage, index);
        EXPECT_EQ(stage, c.stage) << "level " << c.level;
        EXPECT_EQ(index, c.index) << "level " << c.level;
        // Compared by address: the returned stage must be the stored element that the stage number
        // names, not an equal copy.
        EXPECT_EQ(&found, &truckSpeed.PerkStages[static_cast<std::size_t>(c.stage)]);
    }
    // The clamp must yield the same stored record as level 45, so a level past the end is not an
    // error for callers.
    EXPECT_EQ(&truckSpeed.GetLevelUpgrade(100), &truckSpeed.GetLevelUpgrade(45));
    EXPECT_EQ(&truckSpeed.GetLevelUpgrade(45), &truckSpeed.GetLastUpgrade());
    EXPECT_EQ(truckSpeed.GetLevelUpgrade(0).PerkValue, 4.75f);
    EXPECT_EQ(settings.GetPerkValue(Group::Truck, Perk::TruckSpeed, 16), 5.6f);
}

TEST(PerkLevels, AdvertIsOfferedOnlyForAShareOfACoinPriceInsideTheCoefficient)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    const UpgradePerkConfig& truckSpeed = *settings.GetUpgradePerkConfig(Group::Truck, Perk::TruckSpeed);
    const UpgradePerkConfig& mineSpeed = *settings.GetUpgradePerkConfig(Group::Mine, Perk::MineSpeed);
    const UpgradePerkConfig& barrels =
        *settings.GetUpgradePerkConfig(Group::Truck, Perk::TruckBarrelCapacity);
    // The deciding figure is coins divided by price, with both ends of the range included. For a
    // price of 350 and the range 0.3 to 0.8, 105 coins (0.3) and 280 coins (0.8) bring an advert,
    // while 100 (0.286) and 281 (0.803) do not. For MineSpeed level 1, 3000 / 3500 = 0.857 lies
    // inside 0.75 to 1.
    struct Case
    {
        const char* what;
        const UpgradePerkConfig* perk;
        int level;
        // What the player holds. It has no effect on a gem level, which stays a gem level for 0
        // and for 1000000 coins alike.
        int coins;
        CurrencyType offered;
    } cases[] = {
        {"ratio 0.571 of 350", &truckSpeed, 1, 200, CurrencyType::Ads},
        {"ratio 0.286 of 350", &truckSpeed, 1, 100, CurrencyType::Coin},
        {"exactly 30 %", &truckSpeed, 1, 105, CurrencyType::Ads},
        {"exactly 80 %", &truckSpeed, 1, 280, CurrencyType::Ads},
        {"just above 80 %", &truckSpeed, 1, 281, CurrencyType::Coin},
        {"affordable", &truckSpeed, 1, 350, CurrencyType::Coin},
        {"gem level, rich player", &mineSpeed, 4, 1000000, CurrencyType::Gem},
        {"gem level, poor player", &mineSpeed, 4, 0, CurrencyType::Gem},
        {"coin level, share inside 0.75..1", &mineSpeed, 1, 3000, CurrencyType::Ads},
        {"never for an advert", &barrels, 1, 20000, CurrencyType::Coin},
        {"never for an advert, no coins", &barrels, 1, 0, CurrencyType::Coin},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.perk->GetCurrency(c.perk->GetLevelUpgrade(c.level), c.coins), c.offered) << c.what;
        // Has to agree with GetCurrency, and only the currency may differ from the stored level:
        // price and value are carried over, so the screen can still show them next to an advert.
        PerkLevel offered = c.perk->GetModifiedLevelUpgrade(c.level, c.coins);
        EXPECT_EQ(offered.CurrencyType, c.offered) << c.what;
        EXPECT_EQ(offered.UpgradeCost, c.perk->GetLevelUpgrade(c.level).UpgradeCost) << c.what;
        EXPECT_EQ(offered.PerkValue, c.perk->GetLevelUpgrade(c.level).PerkValue) << c.what;
    }
    const UpgradePerkConfig& depth = *settings.GetUpgradePerkConfig(Group::Mine, Perk::MineDepth);
    // The modified level does not carry the rock mix, although the stored MineDepth level 1 has
    // one. Code that needs the mix has to read the stored level.
    EXPECT_TRUE(depth.GetModifiedLevelUpgrade(1, 0).DepthMinePresets.empty());
}

TEST(PerkGenerator, BuildsLevelsFromCurvesAndReplacesOrJoinsItsGroup)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    auto linear = [](float t) { return t; };
    // Two stages of three levels: 7 levels, N = 7, the first stage one longer.
    settings.SetGeneratorInputs(Group::Truck, Perk::TruckSpeed, 2, 3, 100, 1000, 1.0f, 8.0f, linear, linear);
    settings.Generate();
    const UpgradePerkConfig& perk = *settings.GetUpgradePerkConfig(Group::Truck, Perk::TruckSpeed);
    ASSERT_EQ(perk.PerkStages.size(), 2u);
    EXPECT_EQ(perk.PerkStages[0].PerkLevels.size(), 4u);
    EXPECT_EQ(perk.PerkStages[1].PerkLevels.size(), 3u);
    // Level 0 is free, and level i costs 100 + 900 * (i - 1) / 7 with the fraction cut off: level
    // 2 gives 228.57, stored as 228, and level 6 gives 742.86, stored as 742. The upper price of
    // 1000 is therefore not reached.
    const int costs[] = {0, 100, 228, 357, 485, 614, 742};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(perk.GetLevelUpgrade(i).UpgradeCost, costs[i]) << i;
        // The value uses i / 7 and not (i - 1) / 7, so level i is 1 + 7 * i / 7 = 1 + i, and the
        // last level ends at 7, short of 8. These are computed floats, hence the tolerant
        // comparison.
        EXPECT_FLOAT_EQ(perk.GetLevelUpgrade(i).PerkValue, 1.0f + static_cast<float>(i)) << i;
    }
    EXPECT_EQ(settings.GetUpgradeConfig(Group::Truck)->UpgradePerkPresets.size(), 3u); // replaced in place
    EXPECT_EQ(settings.GetUpgradeConfig(Group::Truck)->UpgradePerkPresets[0].Type, Perk::TruckSpeed);

    auto overshoot = [](float t) { return 3.0f * t - 0.5f; }; // clamped to 0..1
    // Group 7 is not in the shipped table, so generating has to add it. One stage of two levels
    // makes three levels, and the curve leaves 0..1 at both ends: -0.5 at t = 0 and 1.5 at t =
    // 2/3.
    settings.SetGeneratorInputs(static_cast<Group>(7), Perk::SawSize, 1, 2, 10, 20, 0.0f, 1.0f, overshoot,
                                overshoot);
    settings.Generate();
    const UpgradePerkConfig& joined = *settings.GetUpgradePerkConfig(static_cast<Group>(7), Perk::SawSize);
    // Without the clamp this value would be -0.5, the price of level 1 would fall below 10, and
    // the value of level 2 would be 1.5.
    EXPECT_EQ(joined.GetLevelUpgrade(0).PerkValue, 0.0f);
    EXPECT_EQ(joined.GetLevelUpgrade(1).UpgradeCost, 10);
    EXPECT_EQ(joined.GetLevelUpgrade(2).PerkValue, 1.0f);
    // The five shipped groups plus the new one; the Truck perk generated earlier added no group.
    EXPECT_EQ(settings.Presets().size(), 6u);
}

// --- Rock and offers ----------------------------------------------------------------------------

TEST(ResourceTable, EveryShippedKindHasItsRecordAndTheSixMissingOnesHaveNone)
{
    ResourceSettings settings = ResourceSettings::LoadBuiltIn();
    EXPECT_EQ(settings.ResourceConfigs().size(), 22u);
    using R = ExtractiveResourceType;
    // A sample of the 22 records. The gem row is the one without a range: its amount is the fixed
    // count, the range stays {0, 0}, and it has no health.
    struct Case
    {
        R type;
        RewardType reward;
        bool ranged;
        int count;
        IntRange range;
        int convert;
        int health;
    } cases[] = {
        {R::Granite_1, RewardType::Coin, true, 53, {50, 56}, 6, 2700},
        {R::Marble_2, RewardType::Coin, true, 245, {240, 250}, 5, 13000},
        {R::Agate_2, RewardType::Coin, true, 290, {305, 315}, 5, 17000},
        {R::Glass_1, RewardType::Coin, true, 370, {365, 375}, 7, 31000},
        {R::Geometry_2, RewardType::Coin, true, 395, {392, 398}, 6, 34500},
        {R::Gem, RewardType::Gem, false, 1, {0, 0}, 1, 0},
    };
    for (const auto& c : cases)
    {
        const ResourceConfig* config = settings.GetResourceConfig(c.type);
        ASSERT_NE(config, nullptr) << EnumName(c.type);
        // Compares kind, range flag, count and range in one go.
        EXPECT_EQ(config->RewardItem, RewardItem(c.reward, c.ranged, c.count, c.range)) << EnumName(c.type);
        EXPECT_EQ(config->ConvertCount, c.convert) << EnumName(c.type);
        EXPECT_EQ(config->Health, c.health) << EnumName(c.type);
    }
    // A kind without a record gives null and not a default record, so callers have to test for it.
    for (R missing :
         {R::Sandstone_3, R::Marble_3, R::Limestone_3, R::Agate_3, R::Aquamarine_3, R::Volcanic_3})
        EXPECT_EQ(settings.GetResourceConfig(missing), nullptr) << EnumName(missing);
    EXPECT_EQ(settings.ResourceConfigs()[11].Type, R::Ice_1); // shipped order kept
    ASSERT_NE(settings.GetCreatedResourceVisual(RewardType::Gem), nullptr);
    EXPECT_EQ(*settings.GetCreatedResourceVisual(RewardType::Gem), "GemItem");
    EXPECT_EQ(settings.GetCreatedResourceVisual(static_cast<RewardType>(5)), nullptr);
    // Visuals are a separate table: Sandstone_3 has a visual although it has no balance record, so
    // finding one says nothing about the other.
    EXPECT_NE(settings.GetResourceVisualConfig(R::Sandstone_3), nullptr);
}

TEST(ProposalTable, EveryOfferKindHasItsTimingsAndPrice)
{
    ProposalSettings settings = ProposalSettings::LoadBuiltIn();
    // Equals the number of cases below, each with a different kind, so no record goes unchecked.
    EXPECT_EQ(settings.ProposalConfigs().size(), 13u);
    using P = ProposalType;
    using A = ProposalActivationType;
    struct Case
    {
        P type;
        A activation;
        int start, suggest, cooldown, duration;
        // Currency and price are stored even where this is false: Order keeps Ads and 100, so the
        // flag has to be read before the price is used.
        bool byCurrency;
        CurrencyType currency;
        int price;
        float hardDrill;
    } cases[] = {
        {P::Trailer, A::TillActivation, 5, 1600, 100, 0, true, CurrencyType::Gem, 65, 0},
        {P::Minecart, A::TillActivation, 10, 1600, 200, 0, true, CurrencyType::Gem, 55, 0},
        {P::Minecart1, A::TillActivation, 10, 1600, 200, 0, true, CurrencyType::Gem, 55, 0},
        {P::Resource, A::Timer, 300, 180, 90, 0, true, CurrencyType::Gem, 90, 0},
        {P::Order, A::Timer, 150, 180, 110, 0, false, CurrencyType::Ads, 100, 0},
        {P::BoerFuel, A::TillActivation, 120, 0, 75, 0, false, CurrencyType::Coin, 0, 0},
        {P::LadleCapacity, A::Timer, 110, 45, 110, 60, false, CurrencyType::Coin, 0, 0},
        {P::LadleMagnet, A::Timer, 110, 45, 90, 60, false, CurrencyType::Coin, 0, 0},
        {P::MoneyConvertDouble, A::Timer, 110, 45, 110, 60, false, CurrencyType::Coin, 0, 0},
        {P::MoneyConvertTriple, A::Timer, 300, 45, 300, 60, false, CurrencyType::Coin, 0, 0},
        {P::TNT, A::TillActivation, 150, 60, 280, 60, false, CurrencyType::Coin, 0, 4.0f},
        {P::UpgradeBoerDamage, A::TillActivation, 135, 80, 80, 60, false, CurrencyType::Coin, 0, 12.0f},
        {P::MuseumGift, A::TillActivation, 135, 80, 80, 60, false, CurrencyType::Coin, 0, 12.0f},
    };
    for (const auto& c : cases)
    {
        const ProposalConfig* config = settings.GetProposalConfig(c.type);
        ASSERT_NE(config, nullptr) << EnumName(c.type);
        EXPECT_EQ(config->ActivationType, c.activation) << EnumName(c.type);
        EXPECT_EQ(config->StartDelay, c.start) << EnumName(c.type);
        EXPECT_EQ(config->SuggestDuration, c.suggest) << EnumName(c.type);
        EXPECT_EQ(config->Cooldown, c.cooldown) << EnumName(c.type);
        EXPECT_EQ(config->ActivationDuration, c.duration) << EnumName(c.type);
        EXPECT_EQ(config->CanCurrencyActivation, c.byCurrency) << EnumName(c.type);
        EXPECT_EQ(config->CurrencyType, c.currency) << EnumName(c.type);
        EXPECT_EQ(config->Price, c.price) << EnumName(c.type);
        EXPECT_EQ(config->HardDrillCoef, c.hardDrill) << EnumName(c.type);
        // Each offer needs a visual beside its record, so a new kind has to be added to both
        // tables.
        EXPECT_NE(settings.GetProposalVisualConfig(c.type), nullptr) << EnumName(c.type);
    }
    EXPECT_EQ(settings.GetProposalConfig(static_cast<P>(55)), nullptr);
}

// --- Documents ----------------------------------------------------------------------------------

TEST(BalanceDocuments, EscapedQuotesReadTheSameAsThePlainDocument)
{
    ResourceSettings plain;
    ResourceSettings escaped;
    // A single record, with Health left out so that the default can be seen further down.
    std::string document =
        R"([{"Type":3,"RewardItem":{"RewardType":1,"IsInRange":false,"Count":9},"ConvertCount":2}])";
    ASSERT_TRUE(plain.ConvertJsonToConfig(document));
    ASSERT_TRUE(escaped.ConvertJsonToConfig(EscapeEveryQuote(document)));
    EXPECT_EQ(plain.ResourceConfigs(), escaped.ResourceConfigs());
    // Also rules out that the two tables were equal only because both were empty.
    ASSERT_EQ(plain.ResourceConfigs().size(), 1u);
    EXPECT_EQ(plain.ResourceConfigs()[0].Health, 0); // missing member keeps its default
    EXPECT_EQ(plain.ResourceConfigs()[0].RewardItem.Count, 9);
}

TEST(BalanceDocuments, UnreadableDocumentsLeaveTheShippedTable)
{
    const char* unreadable[] = {
        "",                                    // empty text
        "   ",                                 // blank
        "certainly not json",                  // garbage
        "[{\"Type\":3,",                       // cut short
        "{\"Type\":3}",                        // an object where an array belongs
        "[{\"Type\":\"Granite_1\"}]",          // a member of the wrong type
        "[{\"Type\":3,\"RewardItem\":[1,2]}]", // a record of the wrong shape
    };
    // Each text gets fresh settings, so damage done by one cannot hide or cause a failure in the
    // next.
    for (const char* text : unreadable)
    {
        ResourceSettings settings = ResourceSettings::LoadBuiltIn();
        // Plain auto makes a copy. A reference would compare the table with itself and pass
        // whatever the call did to it.
        auto before = settings.ResourceConfigs();
        EXPECT_FALSE(settings.ConvertJsonToConfig(text)) << text;
        EXPECT_EQ(settings.ResourceConfigs(), before) << text;
    }
    // One warning naming the table is enough, so this shows that rejections are reported at all,
    // not that each of them is.
    bool warned = false;
    for (const auto& warning : testsupport::LoggedWarnings())
        warned = warned || warning.find("S_RESOURCE_SETTINGS") != std::string::npos;
    EXPECT_TRUE(warned) << "a rejected document is reported";
    LevelSettings levels = LevelSettings::LoadBuiltIn();
    auto flow = levels.FlowConfig();
    // Valid JSON of the wrong shape: it parses, yet must be rejected without touching the level
    // flow.
    EXPECT_FALSE(levels.ConvertJsonToConfig("[1,2,3]"));
    EXPECT_EQ(levels.FlowConfig(), flow);
}

TEST(BalanceDocuments, ExtraMembersAreIgnored)
{
    ProposalSettings settings;
    // Type is given as a number, 9 for TNT and 4 for BoerFuel. The unknown members cover a string,
    // a nested object with an array, and null, so the reader has to skip whole values and not just
    // simple ones.
    ASSERT_TRUE(settings.ConvertJsonToConfig(
        R"([{"Type":9,"Price":7,"Colour":"red","Nested":{"a":[1,2]}},{"Type":4,"HardDrillCoef":2.5,"Extra":null}])"));
    ASSERT_NE(settings.GetProposalConfig(ProposalType::TNT), nullptr);
    EXPECT_EQ(settings.GetProposalConfig(ProposalType::TNT)->Price, 7);
    EXPECT_EQ(settings.GetProposalConfig(ProposalType::BoerFuel)->HardDrillCoef, 2.5f);
    EXPECT_EQ(settings.GetProposalConfig(ProposalType::Trailer), nullptr); // wholly replaced
}

TEST(BalanceDocuments, WrittenTablesReadBackUnchanged)
{
    ResourceSettings resources = ResourceSettings::LoadBuiltIn();
    // Fills FormattedJsonData, which the copy reads below, so it has to run first. The copy starts
    // without the shipped table, so matching content can only come from the text.
    resources.ConvertConfigToJson();
    ResourceSettings resourcesCopy;
    ASSERT_TRUE(resourcesCopy.ConvertJsonToConfig(resources.FormattedJsonData));
    EXPECT_EQ(resourcesCopy.ResourceConfigs(), resources.ResourceConfigs());
    for (std::size_t i = 0; i < resources.FormattedJsonData.size(); ++i)
    {
        if (resources.FormattedJsonData[i] == '"')
        {
            // The written text is the escaped form, so each quote needs a backslash before it.
            // Testing i > 0 first keeps a quote at position 0 from reading index -1.
            ASSERT_TRUE(i > 0 && resources.FormattedJsonData[i - 1] == '\\') << "unescaped quote at " << i;
        }
    }

    // The deepest of the tables, with groups holding perks, perks holding stages and stages
    // holding levels, so it shows that nesting survives the trip as well.
    UpgradeSettings upgrades = UpgradeSettings::LoadBuiltIn();
    upgrades.ConvertConfigToJson();
    UpgradeSettings upgradesCopy;
    ASSERT_TRUE(upgradesCopy.ConvertJsonToConfig(upgrades.FormattedJsonData));
    EXPECT_EQ(upgradesCopy.Presets(), upgrades.Presets());

    ProposalSettings proposals = ProposalSettings::LoadBuiltIn();
    proposals.ConvertConfigToJson();
    ProposalSettings proposalsCopy;
    ASSERT_TRUE(proposalsCopy.ConvertJsonToConfig(proposals.FormattedJsonData));
    EXPECT_EQ(proposalsCopy.ProposalConfigs(), proposals.ProposalConfigs());

    LevelSettings levels = LevelSettings::LoadBuiltIn();
    levels.ConvertConfigToJson();
    LevelSettings levelsCopy;
    ASSERT_TRUE(levelsCopy.ConvertJsonToConfig(levels.FormattedJsonData));
    EXPECT_EQ(levelsCopy.FlowConfig(), levels.FlowConfig());
}
} // namespace
