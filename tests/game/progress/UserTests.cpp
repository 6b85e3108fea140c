// The player's progress: restoring at start, the write-back rules and the operations' edge cases.
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/IAnalyticsService.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// Records what the progress reports; everything else is dropped.
class RecordingAnalytics : public IAnalyticsService
{
public:
    void TrackStart(int) override {}
    void TrackFinish() override {}
    void TrackCheckpointEvent(const std::string&) override {}
    void TutorialStepStarted(const std::string&) override {}
    void TutorialStepCompleted() override {}
    void TrackBoeringSessionEvent(int, int, int) override {}
    void SuggestedRewardedAd(const std::string&) override {}
    void TrackUpgrade(UpgradePerkType, CurrencyType, int) override {}
    void TrackFossilCollect(ExhibitType, FossilPartType) override {}
    void TrackFossilDelivery(ExhibitType, FossilPartType) override {}
    void TrackExhibitAssemble(ExhibitType) override {}
    void TrackResourceEvent(bool isSource, const std::string& currency, float amount) override
    {
        // The bool promotes to int, so a source event starts with 1 and the others with 0. The
        // cast drops the fraction of the amount: (true, "Coin", 70.0f) becomes "1 Coin 70", which
        // a test can compare as plain text.
        resourceEvents.push_back(std::to_string(isSource) + " " + currency + " " +
                                 std::to_string(int(amount)));
    }
    void TrackMineBought() override { ++minesBought; }
    std::vector<std::string> resourceEvents;
    // Counted rather than flagged, so that a second report of the same purchase would show as 2.
    int minesBought = 0;
};

// One run of the game's progress over a store that outlives it, as a device's store does.
struct GameRun
{
    engine::di::Container container;
    LevelFlowController levelFlow;
    RecordingAnalytics analytics;
    ExhibitController exhibits;
    BoerSettings boerSettings;
    MineSettings mineSettings;
    MuseumSettings museumSettings;
    SawSettings sawSettings;
    WallSettings wallSettings;
    // Null until the constructor has started the container. The object comes from the container,
    // and GameRun never deletes it.
    User* user = nullptr;

    // The store is held by reference and has to outlive the run. A test simulates a restart by
    // ending one GameRun and building another over the same store.
    explicit GameRun(MemoryPreferenceStore& store)
    {
        // The interface is named explicitly because deduction from the argument would bind the
        // concrete MemoryPreferenceStore type instead. The analytics recorder below needs the
        // same. The settings objects are bound under their own types, so they leave the argument
        // out.
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance(levelFlow);
        container.BindInstance<IAnalyticsService>(analytics);
        container.BindInstance(exhibits);
        container.BindInstance(boerSettings);
        container.BindInstance(mineSettings);
        container.BindInstance(museumSettings);
        container.BindInstance(sawSettings);
        container.BindInstance(wallSettings);
        container.Bind<DefaultRemoteConfigService>().As<IRemoteConfigService>();
        container.Bind<Storage>().NonLazy();
        ProjectContextInstaller::InstallFactories(container);
        // One binding exposes the player's progress under three interfaces as well as under its
        // own class. The constructor resolves the concrete class, which gives tests the full set
        // of operations through a single pointer.
        container.Bind<User>().As<IUser>().As<IProgressData>().As<ILevelData>();
        container.Start();
        // Resolved after Start, so the tests see the progress as it stands once the start-up work
        // has run.
        user = &container.Resolve<User>();
    }
    // Disposing in the destructor body matters: the body runs before the members are destroyed, so
    // the bound settings, analytics and level flow still exist while the container shuts down.
    ~GameRun() { container.Dispose(); }
};

// Decodes the record from the store's own text instead of asking User, so a test can tell what was
// saved from what is merely held in memory. Text that is not valid JSON makes the parse throw,
// which fails the calling test.
UserStorageData Stored(const MemoryPreferenceStore& store)
{
    UserStorageData record;
    record.ReadJson(nlohmann::json::parse(store.GetString(UserStorageData::TYPE_NAME)));
    return record;
}

struct UserTest : testing::Test
{
    // GoogleTest builds a new fixture for each test, so no record leaks from one test to the next,
    // while several runs inside one test share this store.
    MemoryPreferenceStore store;
};

TEST_F(UserTest, ANewPlayerStartsFromTheDefaultRecordWithTheInitialTank)
{
    GameRun run(store);
    EXPECT_EQ(run.user->Money().Value(), 0);
    EXPECT_EQ(run.user->LevelIndex(), 0);
    EXPECT_FLOAT_EQ(run.user->Fuel(), 110.0f);
    // No operation has been called on the player yet, so finding a record here shows that starting
    // the game writes one by itself.
    UserStorageData stored = Stored(store);
    EXPECT_FLOAT_EQ(stored.Fuel, 110.0f);
    EXPECT_EQ(stored.MoneyCount, 0);
}

// The threshold is measured from the last stored value, not from the previous call. From 110, the
// values 106 and 105.5 are 4 and 4.5 away and stay unsaved, while 105 is exactly 5 away and is
// written although it moved just 0.5 from the step before. Then 101 is 4 from 105 and is skipped,
// and 120 is 15 away and is saved. The steps share one run, so their order is part of the test.
TEST_F(UserTest, FuelIsWrittenBackOnlyOnChangesOfFiveOrMore)
{
    GameRun run(store);
    struct Step
    {
        float set;
        float stored;
    };
    for (Step step : {Step{106.0f, 110.0f}, Step{105.5f, 110.0f}, Step{105.0f, 105.0f}, Step{101.0f, 105.0f},
                      Step{120.0f, 120.0f}, Step{-3.0f, 0.0f}})
    {
        run.user->SetFuel(step.set);
        EXPECT_FLOAT_EQ(Stored(store).Fuel, step.stored) << step.set;
    }
    // The last step asked for -3, so the lower limit of 0 applies to the value in memory as well
    // as to the stored one.
    EXPECT_FLOAT_EQ(run.user->Fuel(), 0.0f);
}

// Comparing stored values alone would miss a needless write that repeats the old content, so this
// test counts writes. Against the stored 110, 106 and 107.5 differ by 4 and 2.5 and must cost
// nothing; 104.9 differs by 5.1 and must cost exactly one write.
TEST_F(UserTest, SmallFuelChangesCauseNoWriteAtAll)
{
    GameRun run(store);
    int writesBefore = store.WriteCount();
    run.user->SetFuel(106.0f);
    run.user->SetFuel(107.5f);
    EXPECT_EQ(store.WriteCount(), writesBefore);
    run.user->SetFuel(104.9f);
    EXPECT_EQ(store.WriteCount(), writesBefore + 1);
}

TEST_F(UserTest, ASecondStartRestoresWhatTheFirstSaved)
{
    {
        // The enclosing block ends this run, and with it the container, before the second run
        // opens the same store. Whatever the second run sees must therefore have come through the
        // stored record.
        GameRun run(store);
        run.user->ClaimReward(RewardItem(RewardType::Coin, 250));
        run.user->ClaimReward(RewardItem(RewardType::Gem, 3));
        run.user->Upgrade(UpgradePerkType::SawDamage);
        run.user->Upgrade(UpgradePerkType::SawDamage);
        run.user->SetLevelIndex(4);
        // Needed for the fuel check further down: as long as this tutorial is open, a start puts
        // the initial tank back and the 60 saved here would not be seen.
        run.user->CompleteTutorial(TutorialType::Initial);
        // 60 lies 50 below the initial 110, well past the write-back threshold of 5, so this call
        // is enough to save it.
        run.user->SetFuel(60.0f);
        run.user->PurchaseMine();
        run.user->CollectFossil(ExhibitType::Dodo, FossilPartType::Part3);
        run.user->DestroyWall();
    }
    GameRun second(store);
    EXPECT_EQ(second.user->Money().Value(), 250);
    EXPECT_EQ(second.user->Gems().Value(), 3);
    EXPECT_EQ(second.user->GetUpgradeLevel(UpgradePerkType::SawDamage), 2);
    EXPECT_EQ(second.user->LevelIndex(), 4);
    EXPECT_TRUE(second.user->IsTutorialCompleted(TutorialType::Initial));
    EXPECT_FLOAT_EQ(second.user->Fuel(), 60.0f); // the tutorial is done, so the stored tank stays
    EXPECT_TRUE(second.user->IsMinePurchased().Value());
    EXPECT_EQ(second.user->CollectedFossils().Find(ExhibitType::Dodo)->count(FossilPartType::Part3), 1u);
    EXPECT_EQ(second.user->DestroyedWallCount().Value(), 1);
}

TEST_F(UserTest, BeforeTheFirstTutorialEveryStartBeginsWithTheInitialTank)
{
    {
        GameRun run(store);
        run.user->SetFuel(20.0f);
        // Proves that 20 really reached the store. Without this check, the 110 seen after the
        // restart could also be explained by a write that never happened.
        EXPECT_FLOAT_EQ(Stored(store).Fuel, 20.0f);
    }
    GameRun second(store);
    EXPECT_FLOAT_EQ(second.user->Fuel(), 110.0f);
}

TEST_F(UserTest, AFinishedDayRefillsTheTank)
{
    GameRun run(store);
    run.user->SetFuel(30.0f);
    // The player object is not called here. It reacts to the event because this levelFlow is the
    // same object that was bound into the container. The refill from 30 to 110 is a change of 80,
    // so it is also written back.
    run.levelFlow.Finished.Raise(true);
    EXPECT_FLOAT_EQ(run.user->Fuel(), 110.0f);
    EXPECT_FLOAT_EQ(Stored(store).Fuel, 110.0f);
}

TEST_F(UserTest, PurchaseChecksAndSpending)
{
    GameRun run(store);
    struct Case
    {
        CurrencyType type;
        int count;
        bool can;
    };
    // The new player holds nothing. A price of 0 gems passes because the balance may equal the
    // price, and 1 coin fails. Ads and Free pass without any balance behind them.
    for (Case c : {Case{CurrencyType::Gem, 0, true}, Case{CurrencyType::Coin, 1, false},
                   Case{CurrencyType::Ads, 1000, true}, Case{CurrencyType::Free, 5, true}})
        EXPECT_EQ(run.user->CanPurchase(c.type, c.count), c.can) << EnumToString(c.type) << " " << c.count;

    std::vector<std::pair<CurrencyType, int>> changes;
    auto sub =
        run.user->CurrencyChanged().Subscribe([&](CurrencyType t, int n) { changes.emplace_back(t, n); });
    run.user->ClaimReward(RewardItem(RewardType::Coin, 100));
    run.user->SpendCurrency(CurrencyType::Coin, 30);
    EXPECT_EQ(run.user->Money().Value(), 70);
    EXPECT_EQ(Stored(store).MoneyCount, 70);
    // The notification carries the size of the change without a sign: spending 30 arrives as 30,
    // not as -30. A listener that needs the direction has to look at the balance.
    EXPECT_EQ(changes, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Coin, 100},
                                                                  {CurrencyType::Coin, 30}}));
    EXPECT_EQ(run.analytics.resourceEvents, std::vector<std::string>{"1 Coin 70"});
}

TEST_F(UserTest, ARangedRewardAddsTheSameCountItReports)
{
    GameRun run(store);
    int reported = 0;
    // Sums the reported counts, because the drawn numbers are random and cannot be written into
    // the test. If the reward were drawn once for the balance and again for the notification, the
    // two totals would drift apart.
    auto sub = run.user->CurrencyChanged().Subscribe([&](CurrencyType, int n) { reported += n; });
    for (int i = 0; i < 20; ++i)
        run.user->ClaimReward(RewardItem(RewardType::Gem, IntRange{1, 3}));
    EXPECT_EQ(run.user->Gems().Value(), reported);
    // The upper end of the range is exclusive: IntRange{1, 3} gives 1 or 2, so 20 rewards add up
    // to between 20 and 40. An inclusive upper end could bring the total to 60.
    EXPECT_GE(reported, 20);
    EXPECT_LE(reported, 40);
}

TEST_F(UserTest, CurrenciesOtherThanCoinAndGemCannotBeSpent)
{
    GameRun run(store);
    // Caught by hand rather than with EXPECT_THROW because the message text is checked too. FAIL
    // is reached when nothing is thrown, and an exception of another type would escape the handler
    // and fail the test.
    try
    {
        run.user->SpendCurrency(CurrencyType::Ads, 1);
        FAIL() << "spending adverts must raise";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Not found CurrencyType - Ads");
    }
    // The cast makes a value outside the reward types handled, which must raise instead of being
    // ignored.
    EXPECT_THROW(run.user->ClaimReward(RewardItem(static_cast<RewardType>(7), 1)), std::invalid_argument);
}

TEST_F(UserTest, TheFirstUpgradeNotifiesOneReplacementWithLevelOneAndSavesIt)
{
    GameRun run(store);
    std::vector<int> levels;
    // The very first upgrade is delivered as a replacement with the new value 1. Listeners that
    // watch replacements alone therefore need no separate handling for a perk's first level.
    auto sub = run.user->Upgrades().ObserveReplace().Subscribe(
        [&](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e) { levels.push_back(e.NewValue); });
    run.user->Upgrade(UpgradePerkType::TruckSpeed);
    EXPECT_EQ(levels, std::vector<int>{1});
    EXPECT_EQ(Stored(store).Upgrades.at(UpgradePerkType::TruckSpeed), 1);
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::MineSpeed), 0);
}

TEST_F(UserTest, ClampsAndNoOps)
{
    GameRun run(store);
    run.user->SetLevelIndex(-1);
    EXPECT_EQ(run.user->LevelIndex(), 0);
    // Taken after the level index call, so a write made by that call cannot disturb the comparison
    // below.
    int writes = store.WriteCount();
    run.user->CollectGift(ExhibitType::Mammoth); // not in the list
    EXPECT_EQ(store.WriteCount(), writes);
    run.user->DeliverCurrencyOnMine(CurrencyType::Coin, 500); // no entry yet
    EXPECT_EQ(run.user->DeliveredCurrencyOnMineCount(CurrencyType::Coin), 0);
    run.user->DeliverCurrencyOnMine(CurrencyType::Coin, 500);
    EXPECT_EQ(run.user->DeliveredCurrencyOnMineCount(CurrencyType::Coin), 500);
    EXPECT_EQ(Stored(store).DeliveredCurrencyOnMine.at(CurrencyType::Coin), 500);
    run.user->PurchaseMine();
    // The repeated purchase must not be reported again, so the recorder's count stays at 1.
    run.user->PurchaseMine();
    EXPECT_EQ(run.analytics.minesBought, 1);
}

TEST_F(UserTest, TheDaysOffersRideAlongWithTheNextSave)
{
    GameRun run(store);
    int writes = store.WriteCount();
    run.user->ActivateProposal(ProposalType::TNT);
    // Activating the same offer twice leaves one entry, as the list of one element below shows.
    // Neither call writes; the offers live in memory until some other operation saves the record.
    run.user->ActivateProposal(ProposalType::TNT);
    EXPECT_EQ(store.WriteCount(), writes);
    EXPECT_TRUE(Stored(store).ActivatedProposals.empty());
    // Saving the wall count writes the whole record, and that carries the pending offer into the
    // store.
    run.user->DestroyWall();
    EXPECT_EQ(Stored(store).ActivatedProposals, std::vector<ProposalType>{ProposalType::TNT});
    run.user->Reset();
    EXPECT_EQ(run.user->DestroyedWallCount().Value(), 0);
    EXPECT_FALSE(run.user->IsProposalActivated(ProposalType::TNT));
    // Reset saves the wall count first and clears the offers after: the store catches up later.
    EXPECT_EQ(Stored(store).ActivatedProposals, std::vector<ProposalType>{ProposalType::TNT});
    // The next save takes the now empty offer list with it, which is how the store catches up
    // after Reset.
    run.user->DestroyWall();
    EXPECT_TRUE(Stored(store).ActivatedProposals.empty());
}

TEST_F(UserTest, DeliveringAFossilMovesItFromCollectedToDelivered)
{
    GameRun run(store);
    run.user->CollectFossil(ExhibitType::TRex, FossilPartType::Part1);
    run.user->CollectFossil(ExhibitType::TRex, FossilPartType::Part2);
    run.user->DeliverFossil(ExhibitType::TRex, FossilPartType::Part1);
    UserStorageData stored = Stored(store);
    // Part1 has left the collected set and Part2 is still there, so delivery moves one piece and
    // not the exhibit's whole set.
    EXPECT_EQ(stored.CollectedFossils.at(ExhibitType::TRex), std::set<FossilPartType>{FossilPartType::Part2});
    EXPECT_EQ(stored.DeliveredFossils.at(ExhibitType::TRex), std::set<FossilPartType>{FossilPartType::Part1});
    // Declared just before the call that is meant to fail, so the expected error covers that
    // delivery and not the valid one above. The refused delivery must also leave no entry behind
    // for the exhibit.
    testsupport::ExpectLoggedErrors guard({"none was collected"});
    run.user->DeliverFossil(ExhibitType::Dodo, FossilPartType::Part0);
    EXPECT_FALSE(run.user->DeliveredFossils().ContainsKey(ExhibitType::Dodo));
}

TEST_F(UserTest, BoughtLooksComeBackAfterARestart)
{
    {
        GameRun run(store);
        run.user->UnlockSkin(SkinModelType::Default, SkinPartType::Manitou);
        run.user->ApplySkin(SkinModelType::Default, SkinPartType::Manitou);
        // The same method names serve skin parts and skin colours, and the type of the second
        // argument picks the overload. Both are stored separately, so the colours here leave the
        // part unlocked above untouched.
        run.user->UnlockSkin(SkinModelType::Default, SkinColorType::Red);
        run.user->UnlockSkin(SkinModelType::Default, SkinColorType::Blue);
        run.user->ApplySkin(SkinModelType::Default, SkinColorType::Blue);
    }
    GameRun second(store);
    EXPECT_EQ(*second.user->UnlockedSkins().Find(SkinModelType::Default),
              std::vector<SkinPartType>{SkinPartType::Manitou});
    EXPECT_EQ(*second.user->AppliedSkins().Find(SkinModelType::Default), SkinPartType::Manitou);
    // Unlocked colours come back in the order they were unlocked, Red before Blue, while one
    // applied colour is kept per model.
    EXPECT_EQ(*second.user->UnlockedSkinColors().Find(SkinModelType::Default),
              (std::vector<SkinColorType>{SkinColorType::Red, SkinColorType::Blue}));
    EXPECT_EQ(*second.user->AppliedSkinColor().Find(SkinModelType::Default), SkinColorType::Blue);
}

TEST_F(UserTest, ADamagedRecordStartsAFreshPlayer)
{
    // Written before the run is built because the record is read during start. The text is
    // well-formed JSON, yet it is refused as a whole: the 900 coins are not salvaged from it, and
    // the original text is kept unchanged under the backup key.
    store.SetString(UserStorageData::TYPE_NAME, R"({"MoneyCount": 900, "Cheat": true})");
    GameRun run(store);
    EXPECT_EQ(run.user->Money().Value(), 0);
    EXPECT_EQ(store.GetString("Project.Meta.UserStorageData.Backup"),
              R"({"MoneyCount": 900, "Cheat": true})");
}
} // namespace
} // namespace game
