// The level and upgrade lookups that read the player's own progress: the day index and the coins.
#include "game/config/LevelSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace game;

namespace
{
// Checks that the level and upgrade settings answer from the player's current state. The first
// test hands the level settings a progress object once, then moves its day index between lookups
// and compares the day, scene, coins and truck model with a table. The second passes users with
// different coins to one perk and compares the currency it offers. Each fake gives a real answer
// for the value under test, while its other members are inert or mocked. Construct must run before
// the level lookups, since it supplies the progress they read.
class FakeProgress final : public IProgressData
{
public:
    int LevelIndex() const override { return levelIndex; }
    void SetLevelIndex(int value) override { levelIndex = value; }
    float Fuel() const override { return 0.0f; }
    void SetFuel(float) override {}
    // _int backs both this property and BoeringSession and is not written here, so it does not
    // follow levelIndex. A lookup that switched to the property would see the same day in each row
    // of the level test.
    const engine::IReadOnlyReactiveProperty<int>& LevelIndexProperty() const override { return _int; }
    const engine::IReadOnlyReactiveProperty<float>& FuelProperty() const override { return _float; }
    const engine::IReadOnlyReactiveProperty<int>& BoeringSession() const override { return _int; }
    const engine::IReadOnlyReactiveCollection<ExhibitType>& AvailableExhibitGifts() const override
    {
        return _gifts;
    }
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    CollectedFossils() const override
    {
        return _fossils;
    }
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    DeliveredFossils() const override
    {
        return _fossils;
    }
    void CompleteTutorial(TutorialType) override {}
    bool IsTutorialCompleted(TutorialType) const override { return false; }
    void CollectGift(ExhibitType) override {}
    void CollectFossil(ExhibitType, FossilPartType) override {}
    void DeliverFossil(ExhibitType, FossilPartType) override {}
    void IncrementBoeringSession() override {}

    // Public so that the test can move the day directly; LevelIndex reads it afresh on each call.
    int levelIndex = 0;

private:
    engine::ReactiveProperty<int> _int;
    engine::ReactiveProperty<float> _float;
    engine::ReactiveCollection<ExhibitType> _gifts;
    engine::ReactiveDictionary<ExhibitType, std::set<FossilPartType>> _fossils;
};

TEST(CurrentDay, LevelLookupsFollowThePlayersDayIndex)
{
    LevelSettings settings = LevelSettings::LoadBuiltIn();
    FakeProgress progress;
    // The pointer is handed over once, before the loop. An index copied at this point would stay
    // at 0 and fail in the second row, where day 1 has 10 walls against 6 for day 0.
    settings.Construct(&progress);
    struct Case
    {
        int dayIndex;
        std::size_t walls;
        const char* scene;
        int completeCoins; // for the day just finished, index - 1
        const char* resourceTruck;
    } cases[] = {
        {0, 6, "Level_Tutorial", 4000, "ResourceTruck_Small"},
        {1, 10, "Level_Desert", 250, "ResourceTruck_Small"},
        {8, 12, "Level_Winter", 1500, "ResourceTruck_Big"},
        {9, 16, "Level_Desert", 1500, "ResourceTruck_Big"},
        {16, 16, "Level_Desert", 2500, "ResourceTruck_Big"},
    };
    for (const auto& c : cases)
    {
        progress.levelIndex = c.dayIndex;
        const LevelConfig& day = settings.GetLevelConfig();
        // Addresses are compared, so both lookups must return the very same stored record; an
        // equal copy would fail.
        EXPECT_EQ(&day, &settings.GetLevelConfigByIndex(c.dayIndex)) << c.dayIndex;
        EXPECT_EQ(day.WallConfigs.size(), c.walls) << c.dayIndex;
        EXPECT_EQ(settings.GetSceneConfig(day.LevelEnvironmentType).SceneName, c.scene) << c.dayIndex;
        EXPECT_EQ(settings.CompleteCoinCount(), c.completeCoins) << c.dayIndex;
        EXPECT_EQ(settings.ResourceTruckModel(), c.resourceTruck) << c.dayIndex;
    }
}

// Money is a real property holding the given coins. The rest of the interface is mocked so that
// the class can be instantiated without writing behaviour for it.
class CoinsOnlyUser : public IUser
{
public:
    explicit CoinsOnlyUser(int coins) : _money(coins) {}
    const engine::IReadOnlyReactiveProperty<int>& Money() const override { return _money; }

    // The return type has its own parentheses because the comma in its template arguments would
    // otherwise split the macro's arguments. The test sets no expectations: gmock has no default
    // for a returned reference, so a lookup that read this state would fail, while the int and
    // bool methods would answer 0 and false with a warning.
    MOCK_METHOD((const engine::Event<CurrencyType, int>&), CurrencyChanged, (), (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveProperty<int>&), Gems, (), (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<UpgradePerkType, int>&), Upgrades, (),
                (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<CurrencyType, int>&), DeliveredCurrencyOnMine, (),
                (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinPartType>>&),
                UnlockedSkins, (), (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinPartType>&), AppliedSkins, (),
                (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinColorType>>&),
                UnlockedSkinColors, (), (const, override));
    MOCK_METHOD((const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinColorType>&), AppliedSkinColor,
                (), (const, override));
    MOCK_METHOD((engine::ReactiveProperty<bool>&), IsMinePurchased, (), (override));
    MOCK_METHOD(bool, CanPurchase, (CurrencyType, int), (const, override));
    MOCK_METHOD(void, SpendCurrency, (CurrencyType, int), (override));
    MOCK_METHOD(void, ClaimReward, (const RewardItem&), (override));
    MOCK_METHOD(void, ClaimReward, (std::span<const RewardItem>), (override));
    MOCK_METHOD(void, Upgrade, (UpgradePerkType), (override));
    MOCK_METHOD(int, GetUpgradeLevel, (UpgradePerkType), (const, override));
    MOCK_METHOD(void, PurchaseMine, (), (override));
    MOCK_METHOD(void, DeliverCurrencyOnMine, (CurrencyType, int), (override));
    MOCK_METHOD(int, DeliveredCurrencyOnMineCount, (CurrencyType), (override));
    // UnlockSkin and ApplySkin are overloaded on part and colour, so each form needs its own mock
    // or the class stays abstract.
    MOCK_METHOD(void, UnlockSkin, (SkinModelType, SkinPartType), (override));
    MOCK_METHOD(void, ApplySkin, (SkinModelType, SkinPartType), (override));
    MOCK_METHOD(void, UnlockSkin, (SkinModelType, SkinColorType), (override));
    MOCK_METHOD(void, ApplySkin, (SkinModelType, SkinColorType), (override));

private:
    engine::ReactiveProperty<int> _money;
};

TEST(CurrentDay, UpgradeOfferReadsThePlayersCoins)
{
    UpgradeSettings settings = UpgradeSettings::LoadBuiltIn();
    const UpgradePerkConfig& truckSpeed =
        *settings.GetUpgradePerkConfig(UpgradeGroupType::Truck, UpgradePerkType::TruckSpeed);
    // Perk and level are the same here and in the next check, and only the coins differ: 200 gives
    // Ads, 100 gives Coin. The temporary user lives until the end of the statement, long enough
    // for the call.
    EXPECT_EQ(truckSpeed.GetModifiedLevelUpgrade(1, CoinsOnlyUser(200)).CurrencyType, CurrencyType::Ads);
    EXPECT_EQ(truckSpeed.GetModifiedLevelUpgrade(1, CoinsOnlyUser(100)).CurrencyType, CurrencyType::Coin);
    // GetCurrency is given the plain level record from GetLevelUpgrade. Even 400 coins give Coin
    // here, so having more coins than in the Ads case does not by itself turn the currency to Ads.
    EXPECT_EQ(truckSpeed.GetCurrency(truckSpeed.GetLevelUpgrade(1), CoinsOnlyUser(400)), CurrencyType::Coin);
}
} // namespace
