// Storage of the player's records: the exact stored texts, first start, and damaged saves.
#include <gtest/gtest.h>

#include <limits>

#include "engine/di/Container.h"
#include "game/progress/ConsumableStorageData.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/StorageObject.h"
#include "game/progress/UserStorageData.h"
#include "game/shell/ProjectContextInstaller.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// Adds nothing of its own: the template supplies the key, the record, Load and Save for the given
// record type.
class UserRecordHolder : public TypedStorageObject<UserStorageData>
{
};

class ConsumableRecordHolder : public TypedStorageObject<ConsumableStorageData>
{
};

// The storage object, the storage and the two command factories wired the way the game wires them.
struct StorageRig
{
    // Declared before the container, so the store is still there while the container is destroyed.
    MemoryPreferenceStore store;
    engine::di::Container container;

    StorageRig()
    {
        container.BindInstance<IPreferenceStore>(store);
        container.Bind<Storage>().NonLazy();
        // The command factories have to be installed before Start, together with the bindings.
        ProjectContextInstaller::InstallFactories(container);
        container.Start();
    }

    // The cast makes the container see a StorageObject whichever holder type is passed.
    template <class T> void Inject(T& holder) { container.Inject(static_cast<StorageObject&>(holder)); }
};

// Compared character by character, so the member order, the two-space indentation, "0.0" for a
// zero float and the brackets of empty collections are all part of the stored format.
const char* DEFAULT_USER_TEXT = R"({
  "LevelIndex": 0,
  "DestroyedWallCount": 0,
  "Fuel": 0.0,
  "MoneyCount": 0,
  "GemCount": 0,
  "BoeringSession": 0,
  "IsMinePurchased": false,
  "Upgrades": {},
  "DeliveredCurrencyOnMine": {},
  "CompletedTutorials": [],
  "AvailableExhibitGifts": [],
  "ActivatedProposals": [],
  "CollectedFossils": {},
  "DeliveredFossils": {},
  "UnlockedSkins": {},
  "AppliedSkins": {},
  "UnlockedSkinColors": {},
  "AppliedSkinColor": {}
})";

// Map keys are stored as enum names, while enum values in lists and as map values are stored as
// numbers. Renaming an enumerator used as a key, or renumbering one used as a value, would
// therefore change how existing saves read.
const char* FULL_USER_TEXT = R"({
  "LevelIndex": 9,
  "DestroyedWallCount": 2,
  "Fuel": 105.3,
  "MoneyCount": 12345,
  "GemCount": 17,
  "BoeringSession": 4,
  "IsMinePurchased": true,
  "Upgrades": {
    "SawDamage": 3,
    "TruckSpeed": 1,
    "MineDepth": 2
  },
  "DeliveredCurrencyOnMine": {
    "Coin": 500,
    "Gem": 0
  },
  "CompletedTutorials": [
    0,
    1
  ],
  "AvailableExhibitGifts": [
    2
  ],
  "ActivatedProposals": [
    7,
    100
  ],
  "CollectedFossils": {
    "Mammoth": [
      1,
      20
    ]
  },
  "DeliveredFossils": {
    "TRex": [
      0
    ],
    "Triceratops": []
  },
  "UnlockedSkins": {
    "Default": [
      1,
      2
    ]
  },
  "AppliedSkins": {
    "Default": 2
  },
  "UnlockedSkinColors": {
    "Default": [
      3
    ]
  },
  "AppliedSkinColor": {
    "Default": 3
  }
})";

// The same record as FULL_USER_TEXT in memory; a change to one needs the matching change to the
// other.
UserStorageData FullRecord()
{
    UserStorageData r;
    r.LevelIndex = 9;
    r.DestroyedWallCount = 2;
    // The float nearest to 105.3 is about 105.300003. The stored text must still be "105.3", so
    // the number cannot simply be widened to double and printed.
    r.Fuel = 105.3f;
    r.MoneyCount = 12345;
    r.GemCount = 17;
    r.BoeringSession = 4;
    r.IsMinePurchased = true;
    r.Upgrades = {
        {UpgradePerkType::SawDamage, 3}, {UpgradePerkType::TruckSpeed, 1}, {UpgradePerkType::MineDepth, 2}};
    // The zero amount for Gem is written out and not dropped.
    r.DeliveredCurrencyOnMine = {{CurrencyType::Coin, 500}, {CurrencyType::Gem, 0}};
    r.CompletedTutorials = {TutorialType::Initial, TutorialType::Museum};
    r.AvailableExhibitGifts = {ExhibitType::Dodo};
    r.ActivatedProposals = {ProposalType::MoneyConvertDouble, ProposalType::MuseumGift};
    // Part20 is listed first here, but the stored text has 1 before 20, so the order of insertion
    // does not show.
    r.CollectedFossils = {{ExhibitType::Mammoth, {FossilPartType::Part20, FossilPartType::Part1}}};
    // Triceratops has no parts, yet its key stays in the text with an empty list.
    r.DeliveredFossils = {{ExhibitType::TRex, {FossilPartType::Part0}}, {ExhibitType::Triceratops, {}}};
    r.UnlockedSkins = {{SkinModelType::Default, {SkinPartType::BigLoader, SkinPartType::Manitou}}};
    r.AppliedSkins = {{SkinModelType::Default, SkinPartType::Manitou}};
    r.UnlockedSkinColors = {{SkinModelType::Default, {SkinColorType::Red}}};
    r.AppliedSkinColor = {{SkinModelType::Default, SkinColorType::Red}};
    return r;
}

TEST(StoredTexts, DefaultAndFullUserRecordsAreWrittenInTheStoredFormat)
{
    EXPECT_EQ(Storage::Serialize(UserStorageData{}), DEFAULT_USER_TEXT);
    EXPECT_EQ(Storage::Serialize(FullRecord()), FULL_USER_TEXT);
}

TEST(StoredTexts, FloatsAlwaysCarryADecimalPointAndTheShortestDigits)
{
    struct Case
    {
        float fuel;
        const char* text;
    };
    // Whole numbers keep ".0", 0.1f does not show its rounding error, and 1234567 is not written
    // with an exponent.
    for (Case c :
         {Case{110.0f, "110.0"}, Case{0.1f, "0.1"}, Case{-3.5f, "-3.5"}, Case{1234567.0f, "1234567.0"}})
    {
        UserStorageData r;
        r.Fuel = c.fuel;
        EXPECT_EQ(r.ToJson()["Fuel"].dump(), c.text) << c.fuel;
    }
}

TEST(StoredTexts, DefaultConsumableRecordHasAnEmptyTimerMap)
{
    EXPECT_EQ(Storage::Serialize(ConsumableStorageData{}), "{\n  \"ClaimedShopConsumable\": {}\n}");
}

TEST(StoredTexts, ConsumableTimersReadBackToTheSameInstant)
{
    ConsumableStorageData r;
    DateTime claimed{};
    ASSERT_TRUE(DateTimeExtensions::TryDeserializeDateTime("2026-12-31 23:59:58", claimed));
    // 1234500 ticks of 100 nanoseconds are 0.12345 seconds, so the saved instant has a fraction
    // that must survive the round trip.
    r.ClaimedShopConsumable[CurrencyType::Gem] = claimed + TimeSpan{1234500};
    ConsumableStorageData back;
    back.ReadJson(nlohmann::json::parse(Storage::Serialize(r)));
    EXPECT_EQ(back.ClaimedShopConsumable, r.ClaimedShopConsumable);
    // Only the beginning of the value is compared, so the text after these digits is left open.
    // The date and time are joined by "T" here, unlike the form with a space that
    // TryDeserializeDateTime reads.
    EXPECT_NE(Storage::Serialize(r).find("\"Gem\": \"2026-12-31T23:59:58.12345"), std::string::npos);
}

TEST(StorageRoundTrip, FirstLoadWritesTheDefaultRecordAndASecondRunRestoresIt)
{
    StorageRig rig;
    UserRecordHolder first;
    rig.Inject(first);
    // The store is empty, so loading also writes the default record.
    first.Load();
    EXPECT_EQ(rig.store.GetString(UserStorageData::TYPE_NAME), DEFAULT_USER_TEXT);

    *first.ConcreteData() = FullRecord();
    // ConcreteData gives access to the holder's own record, so the assignment above is what Save
    // writes.
    first.Save();

    // Shares only the store and container with the first holder, so whatever it holds after Load
    // came from the stored text.
    UserRecordHolder second;
    rig.Inject(second);
    second.Load();
    EXPECT_EQ(Storage::Serialize(*second.ConcreteData()), FULL_USER_TEXT);
    // A backup would mean that a good record had been treated as damaged.
    EXPECT_FALSE(rig.store.HasKey(std::string(UserStorageData::TYPE_NAME) + Storage::BACKUP_SUFFIX));
}

TEST(StorageRoundTrip, KeysAreTheRecordsFullTypeNames)
{
    // Saves are found by these keys, so changing one would leave existing records unread.
    EXPECT_EQ(UserRecordHolder{}.Key(), "Project.Meta.UserStorageData");
    EXPECT_EQ(ConsumableRecordHolder{}.Key(), "Project.Meta.ConsumableStorageData");
}

TEST(StorageRoundTrip, MembersInAnyOrderAndMissingMembersKeepTheirDefaults)
{
    StorageRig rig;
    // Missing members keep their defaults, and a null list reads as an empty one. Neither counts
    // as damage, unlike the unknown member in the next test.
    rig.store.SetString(UserStorageData::TYPE_NAME,
                        R"({"Upgrades": {"SawDamage": 3}, "MoneyCount": 40, "ActivatedProposals": null})");
    UserRecordHolder holder;
    rig.Inject(holder);
    holder.Load();
    const UserStorageData& r = *holder.ConcreteData();
    EXPECT_EQ(r.MoneyCount, 40);
    EXPECT_EQ(r.Upgrades.at(UpgradePerkType::SawDamage), 3);
    EXPECT_TRUE(r.ActivatedProposals.empty());
    EXPECT_EQ(r.LevelIndex, 0);
}

TEST(DamagedRecords, AreSetAsideUnderTheBackupKeyAndTheGameStartsFresh)
{
    const char* cases[] = {
        R"({"MoneyCount": 5, "Diamonds": 3})", // a member the record does not have
        R"({"MoneyCount": 5,)",                // malformed text
        "null",                                // a text that yields no record
        "[1, 2]",                              // not an object
        R"({"MoneyCount": "lots"})",           // a value of the wrong kind
        R"({"Upgrades": {"LaserBeam": 2}})",   // an unknown perk name
        "",                                    // empty text
    };
    for (const char* bad : cases)
    {
        // A new store for each case, so a backup or default written for one text cannot satisfy
        // the checks of another.
        StorageRig rig;
        rig.store.SetString(UserStorageData::TYPE_NAME, bad);
        UserRecordHolder holder;
        holder.ConcreteData()->MoneyCount = 99; // recovery must not keep what was there before
        rig.Inject(holder);
        // Taken just before Load, so that only a warning logged from here on can raise the count.
        auto warningsBefore = testsupport::LoggedWarnings().size();
        holder.Load();
        // Stops here on null, because the next check dereferences the record.
        ASSERT_NE(holder.ConcreteData(), nullptr) << bad;
        EXPECT_EQ(Storage::Serialize(*holder.ConcreteData()), DEFAULT_USER_TEXT) << bad;
        // The damaged text is kept exactly as it was. Spelling the key out in full also fixes the
        // backup suffix.
        EXPECT_EQ(rig.store.GetString("Project.Meta.UserStorageData.Backup"), bad) << bad;
        // The main key already holds the default record after Load, without a Save, so the next
        // load meets a readable text.
        EXPECT_EQ(rig.store.GetString(UserStorageData::TYPE_NAME), DEFAULT_USER_TEXT) << bad;
        EXPECT_GT(testsupport::LoggedWarnings().size(), warningsBefore) << bad;
    }
}
} // namespace
} // namespace game
