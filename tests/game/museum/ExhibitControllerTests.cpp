// The fossil rules: the exhibit on display, the parts offered to each day's walls, the end-of-day
// delivery, the spawn roll, and the exhibits as the designer's file describes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/settings/SettingsAssets.h"
#include "game/settings/SettingsJson.h"
#include "game/transit/ICollectable.h"
#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
using testing::ProgressRun;
using P = FossilPartType;

// A part object as a wall would get it from its template.
class FakeFossil : public engine::Component, public IFossilResource, public ICollectable
{
public:
    FakeFossil(ExhibitType type, FossilPartType part) : _type(type), _part(part) {}
    // The part is its own collectable, so both interfaces lead to the same object.
    ICollectable& Collectable() override { return *this; }
    ExhibitType Type() const override { return _type; }
    FossilPartType PartType() const override { return _part; }
    engine::Event<ICollectable&>& Collected() override { return _collected; }
    bool CanCollect() const override { return true; }
    engine::Transform& Transform() const override { return Owner().GetTransform(); }
    void Collect(engine::Transform*, engine::Vec3, SequenceType, Callback) override {}
    void Free(engine::Transform*) override {}

private:
    ExhibitType _type;
    FossilPartType _part;
    engine::Event<ICollectable&> _collected;
};

// Builds an exhibit whose template names follow from its type and part, such as Fossil_TRex_Part1.
// The spawn test registers its templates under these same names. Unless told otherwise, a part's
// spawn roll is certain to succeed.
ExhibitPreset Exhibit(ExhibitType type, std::vector<FossilPartType> parts, float spawnProbability = 1.0f)
{
    ExhibitPreset exhibit;
    exhibit.Type = type;
    exhibit.SpawnProbability = spawnProbability;
    for (FossilPartType part : parts)
        exhibit.FossilPresets.push_back(
            {"Fossil_" + EnumToString(type) + "_" + EnumToString(part), type, part, {}});
    return exhibit;
}

// Two halls: a mammoth of three parts and a T. rex of two, then a dodo of two.
void TwoHalls(ProgressRun& run)
{
    // List order is the rule under test: it decides which exhibit is current and in which order
    // parts are offered. Both halls have the same group type and differ only by name. The dodo
    // starts at Part3, so part numbers cannot be mistaken for positions, and its spawn chance is
    // nil.
    run.exhibitSettings.ExhibitGroupPresets = {
        {ExhibitGroupType::Dinosaurs,
         "Ice age",
         {Exhibit(ExhibitType::Mammoth, {P::Part0, P::Part1, P::Part2}),
          Exhibit(ExhibitType::TRex, {P::Part0, P::Part1})}},
        {ExhibitGroupType::Dinosaurs, "Islands", {Exhibit(ExhibitType::Dodo, {P::Part3, P::Part4}, 0.0f)}},
    };
}

using Parts = std::vector<std::pair<ExhibitType, FossilPartType>>;

struct ExhibitControllerTest : ::testing::Test
{
    MemoryPreferenceStore store;
    // TwoHalls is handed to the constructor, so the run is set up with these seven parts instead
    // of the shipped exhibits.
    ProgressRun run{store, TwoHalls};

    // Leaves the parts freed from the wall but not yet handed over to the museum.
    void Collect(const Parts& parts)
    {
        for (auto [type, part] : parts)
            run.user->CollectFossil(type, part);
    }
    // Each part is collected first and then delivered, the same path as in play. Afterwards it
    // counts as delivered and no longer as collected.
    void Deliver(const Parts& parts)
    {
        for (auto [type, part] : parts)
        {
            run.user->CollectFossil(type, part);
            run.user->DeliverFossil(type, part);
        }
    }
    // Turns the offered presets into plain pairs and keeps their order and any repeats, so
    // comparing lists checks all of these at once.
    Parts Locked()
    {
        Parts locked;
        for (const FossilPreset* fossil : run.exhibits->LockedFossils())
            locked.emplace_back(fossil->Type, fossil->PartType);
        return locked;
    }
};

TEST_F(ExhibitControllerTest, TheCurrentExhibitIsTheFirstNotFullyAssembled)
{
    struct Case
    {
        const char* what;
        Parts delivered;
        ExhibitType current;
    };
    const Parts mammoth = {
        {ExhibitType::Mammoth, P::Part0}, {ExhibitType::Mammoth, P::Part1}, {ExhibitType::Mammoth, P::Part2}};
    const Parts rex = {{ExhibitType::TRex, P::Part0}, {ExhibitType::TRex, P::Part1}};
    const Parts dodo = {{ExhibitType::Dodo, P::Part3}, {ExhibitType::Dodo, P::Part4}};
    // All seven parts of both halls; the size of this list later marks the case where nothing is
    // left.
    Parts all = mammoth;
    all.insert(all.end(), rex.begin(), rex.end());
    all.insert(all.end(), dodo.begin(), dodo.end());
    // An exhibit is passed over only when all its parts are delivered: two of three mammoth parts
    // keep it current, and a finished T. rex does not move ahead of an unfinished mammoth. With
    // everything delivered the last exhibit, the dodo, stays current, so there is always an
    // answer.
    for (const Case& c :
         {Case{"nothing", {}, ExhibitType::Mammoth},
          Case{"two mammoth parts", {mammoth[0], mammoth[1]}, ExhibitType::Mammoth},
          Case{"the mammoth", mammoth, ExhibitType::TRex}, Case{"the T. rex only", rex, ExhibitType::Mammoth},
          Case{"the first hall", {mammoth[0], mammoth[1], mammoth[2], rex[0], rex[1]}, ExhibitType::Dodo},
          Case{"everything", all, ExhibitType::Dodo}})
    {
        // Deliveries stay with the user, so each case needs its own store and run; the fixture's
        // run is not used here.
        MemoryPreferenceStore freshStore;
        ProgressRun fresh(freshStore, TwoHalls);
        for (auto [type, part] : c.delivered)
        {
            fresh.user->CollectFossil(type, part);
            fresh.user->DeliverFossil(type, part);
        }
        EXPECT_EQ(fresh.exhibits->CurrentExhibitType(), c.current) << c.what;
        EXPECT_TRUE(fresh.exhibits->IsExhibitUnlocked(c.current)) << c.what;
        // The offered parts are worked out when a day is loaded, so the event must be raised
        // before LockedFossils is read.
        fresh.levelFlow.PreLoaded.Raise();
        // Only the last case delivers all seven parts, so only there must the list be empty.
        if (c.delivered.size() == all.size())
        {
            EXPECT_TRUE(fresh.exhibits->LockedFossils().empty());
        }
    }
}

TEST_F(ExhibitControllerTest, EachDayOffersThePartsNeitherCollectedNorDeliveredEarlierExhibitsFirst)
{
    run.levelFlow.PreLoaded.Raise();
    // Nothing is collected yet, so all seven parts are offered in settings order. The dodo's are
    // among them despite their nil spawn chance, because that chance matters only when a part is
    // rolled.
    EXPECT_EQ(Locked(), (Parts{{ExhibitType::Mammoth, P::Part0},
                               {ExhibitType::Mammoth, P::Part1},
                               {ExhibitType::Mammoth, P::Part2},
                               {ExhibitType::TRex, P::Part0},
                               {ExhibitType::TRex, P::Part1},
                               {ExhibitType::Dodo, P::Part3},
                               {ExhibitType::Dodo, P::Part4}}));

    // One part delivered and two only collected: both states take a part off the offer, so 7 - 3 =
    // 4 remain, still in settings order.
    Deliver({{ExhibitType::Mammoth, P::Part1}});
    Collect({{ExhibitType::TRex, P::Part0}, {ExhibitType::Dodo, P::Part4}});
    run.levelFlow.PreLoaded.Raise();
    EXPECT_EQ(Locked(), (Parts{{ExhibitType::Mammoth, P::Part0},
                               {ExhibitType::Mammoth, P::Part2},
                               {ExhibitType::TRex, P::Part1},
                               {ExhibitType::Dodo, P::Part3}}));

    // A second load of the same day offers the same parts once, not twice.
    run.levelFlow.PreLoaded.Raise();
    EXPECT_EQ(Locked().size(), 4u);
}

TEST_F(ExhibitControllerTest, PartsFreedButNotHandedOverAreDeliveredWhenTheDayEnds)
{
    // The mammoth has one part delivered and two collected, which makes three of three. That is
    // enough for fully collected, which counts both states, but not for assembled, which needs all
    // of them delivered.
    Deliver({{ExhibitType::Mammoth, P::Part0}});
    Collect(
        {{ExhibitType::Mammoth, P::Part1}, {ExhibitType::Mammoth, P::Part2}, {ExhibitType::TRex, P::Part1}});
    EXPECT_TRUE(run.exhibits->IsExhibitFullyCollected(ExhibitType::Mammoth));
    EXPECT_FALSE(run.exhibits->IsExhibitFullyAssembled(ExhibitType::Mammoth));
    EXPECT_FALSE(run.exhibits->IsGiftAvailable(ExhibitType::Mammoth));

    // The end of the day hands over whatever is still only collected, here two mammoth parts and
    // one of the T. rex.
    run.levelFlow.Finished.Raise(true);

    EXPECT_TRUE(run.exhibits->IsExhibitFullyAssembled(ExhibitType::Mammoth));
    EXPECT_TRUE(run.exhibits->IsGiftAvailable(ExhibitType::Mammoth));
    // The T. rex has just one of its two parts, so its delivery brings no gift.
    EXPECT_FALSE(run.exhibits->IsGiftAvailable(ExhibitType::TRex));
    EXPECT_TRUE(run.exhibits->IsFossilDelivered(ExhibitType::TRex, P::Part1));
    // Delivery moves a part from one state to the other; it must not be counted in both.
    EXPECT_FALSE(run.exhibits->IsFossilCollected(ExhibitType::TRex, P::Part1));
    EXPECT_EQ(run.exhibits->CollectedFossilCount(ExhibitType::Mammoth), 0);
    EXPECT_EQ(run.exhibits->DeliveredFossilCount(ExhibitType::Mammoth), 3);
    EXPECT_EQ(run.exhibits->CurrentExhibitType(), ExhibitType::TRex);

    // Four of the seven parts are delivered by now, so the next day offers three.
    run.levelFlow.PreLoaded.Raise();
    EXPECT_EQ(
        Locked(),
        (Parts{{ExhibitType::TRex, P::Part0}, {ExhibitType::Dodo, P::Part3}, {ExhibitType::Dodo, P::Part4}}));
}

TEST_F(ExhibitControllerTest, CountsPerExhibit)
{
    Deliver({{ExhibitType::TRex, P::Part1}});
    Collect({{ExhibitType::Mammoth, P::Part2}});
    struct Case
    {
        ExhibitType type;
        int collected, delivered, max;
        bool fullyCollected;
    };
    // Collected and delivered are counted apart, so the T. rex shows 0 and 1. Triceratops has no
    // preset: its maximum is 0, and having 0 of 0 parts counts as fully collected.
    for (Case c : {Case{ExhibitType::Mammoth, 1, 0, 3, false}, Case{ExhibitType::TRex, 0, 1, 2, false},
                   Case{ExhibitType::Dodo, 0, 0, 2, false}, Case{ExhibitType::Triceratops, 0, 0, 0, true}})
    {
        EXPECT_EQ(run.exhibits->CollectedFossilCount(c.type), c.collected) << EnumToString(c.type);
        EXPECT_EQ(run.exhibits->DeliveredFossilCount(c.type), c.delivered) << EnumToString(c.type);
        EXPECT_EQ(run.exhibits->MaxFossilCount(c.type), c.max) << EnumToString(c.type);
        EXPECT_EQ(run.exhibits->IsExhibitFullyCollected(c.type), c.fullyCollected) << EnumToString(c.type);
        // Nothing rides in a loader without a day.
        EXPECT_EQ(run.exhibits->CollectedByPlayerFossilCount(c.type), 0);
    }
    // An exhibit without a preset is never assembled, and only the current one is unlocked.
    EXPECT_FALSE(run.exhibits->IsExhibitFullyAssembled(ExhibitType::Triceratops));
    EXPECT_FALSE(run.exhibits->IsExhibitUnlocked(ExhibitType::TRex));
}

TEST_F(ExhibitControllerTest, TheMuseumOpensFromItsUnlockLevelOn)
{
    // The museum is shut at level index 0 and open from index 1 on, not only at that index. The
    // answer follows the user's level directly, without loading a day.
    for (auto [levelIndex, open] : {std::pair{0, false}, {1, true}, {6, true}})
    {
        run.user->SetLevelIndex(levelIndex);
        EXPECT_EQ(run.exhibits->IsMuseumUnlocked(), open) << levelIndex;
    }
}

TEST_F(ExhibitControllerTest, TheSpawnRollMakesThePartFromItsTemplate)
{
    // A template is registered for each part, the dodo's included, so a failed roll there comes
    // from the chance and not from an unknown template.
    for (const ExhibitGroupPreset& group : run.exhibitSettings.ExhibitGroupPresets)
        for (const ExhibitPreset& exhibit : group.ExhibitPresets)
            for (const FossilPreset& fossil : exhibit.FossilPresets)
                run.world.Templates().Register(
                    fossil.FossilResource,
                    [fossil](engine::TemplateContext& context) -> engine::GameObject&
                    {
                        auto& object = context.world.CreateObject("Fossil", context.parent);
                        object.AddComponent<FakeFossil>(fossil.Type, fossil.PartType);
                        return object;
                    });
    // A certain chance places a part every time; a nil chance never does.
    for (int i = 0; i < 20; ++i)
    {
        IFossilResource* fossil = nullptr;
        // Stops the test on failure, since the pointer is used right after.
        ASSERT_TRUE(run.exhibits->TryPrepareFossil(ExhibitType::TRex, P::Part1, fossil));
        ASSERT_NE(fossil, nullptr);
        EXPECT_EQ(fossil->Type(), ExhibitType::TRex);
        EXPECT_EQ(fossil->PartType(), P::Part1);
        // A value that is not null and is never dereferenced. It shows that a failed roll clears
        // the caller's pointer instead of leaving it as it was.
        IFossilResource* none = reinterpret_cast<IFossilResource*>(1);
        EXPECT_FALSE(run.exhibits->TryPrepareFossil(ExhibitType::Dodo, P::Part3, none));
        EXPECT_EQ(none, nullptr);
    }
    // The mammoth has no Part9, so an error is expected in the log. The guard must be in place
    // before the call that logs it.
    testsupport::ExpectLoggedErrors guard({"no fossil preset"});
    EXPECT_EQ(run.exhibits->PrepareFossil(ExhibitType::Mammoth, P::Part9), nullptr);
}

TEST(ExhibitControllerWithoutProject, AnObjectNotInjectedAnswersAsAnEmptyMuseum)
{
    // Day tests bind a bare controller where the museum plays no part.
    ExhibitController exhibits;
    exhibits.Initialize();
    exhibits.RebuildLockedFossils();
    EXPECT_FALSE(exhibits.IsExhibitFullyAssembled(ExhibitType::Mammoth));
    EXPECT_FALSE(exhibits.IsMuseumUnlocked());
    EXPECT_TRUE(exhibits.LockedFossils().empty());
    exhibits.Dispose();
}

TEST(ExhibitSettingsFile, ReadsExhibitsByNameAndKeepsTheBuiltInOnesWhenTheListIsBroken)
{
    ExhibitSettings settings;
    // Enum values may be given by name or by number: Part0 is a name, while 7 stands for Part7.
    // The fossils name no exhibit type of their own.
    settings.ReadJson(nlohmann::json::parse(R"({
        "FossilDeliveryDelay": 0.4,
        "ExhibitGroupPresets": [{"Type": "Dinosaurs", "GroupName": "Hall", "ExhibitPresets": [
            {"Type": "TRex", "ExhibitName": "T. rex", "SpawnProbability": 0.5,
             "Facts": [{"FossilCountToUnlock": 2, "InterestingFact": "Big teeth"}],
             "FossilPresets": [{"FossilResource": "Rex0", "PartType": "Part0", "LocalPosition": [0, 1, 2]},
                               {"FossilResource": "Rex7", "PartType": 7}],
             "ExhibitGift": {"CurrencyPresets": [{"RewardItem": {"RewardType": 2, "Count": 30},
                                                  "PickupCount": {"Min": 3, "Max": 6}}]}}]}]})"));
    EXPECT_FLOAT_EQ(settings.FossilDeliveryDelay, 0.4f);
    // Points into the settings object, so it is good only while the list is not read again.
    const FossilPreset* rex7 = settings.GetFossilPreset(ExhibitType::TRex, P::Part7);
    ASSERT_NE(rex7, nullptr);
    EXPECT_EQ(rex7->FossilResource, "Rex7");
    // The type comes from the exhibit that holds the part, since the JSON gives none for the part
    // itself.
    EXPECT_EQ(rex7->Type, ExhibitType::TRex);
    EXPECT_EQ(settings.GetFossilPreset(ExhibitType::TRex, P::Part0)->LocalPosition, engine::Vec3(0, 1, 2));
    EXPECT_EQ(settings.GetExhibitPreset(ExhibitType::TRex)->ExhibitGift.CurrencyPresets[0].PickupCount.Max,
              6);
    EXPECT_EQ(settings.GetExhibitPreset(ExhibitType::TRex)->Facts[0].InterestingFact, "Big teeth");
    // An exhibit or part that the file does not list gives null, not an empty preset.
    EXPECT_EQ(settings.GetExhibitPreset(ExhibitType::Dodo), nullptr);
    EXPECT_EQ(settings.GetFossilPreset(ExhibitType::TRex, P::Part1), nullptr);
    EXPECT_NE(settings.GetExhibitGroupPreset(ExhibitGroupType::Dinosaurs), nullptr);

    // Each text is valid JSON with a wrong content: an unknown type name, a type number out of
    // range, a number where a group belongs, and a position with one coordinate instead of three.
    for (const char* broken :
         {R"({"ExhibitGroupPresets": [{"ExhibitPresets": [{"Type": "Unicorn"}]}]})",
          R"({"ExhibitGroupPresets": [{"ExhibitPresets": [{"Type": 40}]}]})",
          R"({"ExhibitGroupPresets": [7]})",
          R"({"ExhibitGroupPresets": [{"ExhibitPresets": [{"FossilPresets": [{"LocalPosition": [1]}]}]}]})"})
    {
        // A fresh copy for each case, so that one broken list cannot affect the next. Finding
        // Part7 afterwards shows that the earlier list was kept rather than emptied or half
        // replaced.
        ExhibitSettings kept = settings;
        kept.ReadJson(nlohmann::json::parse(broken));
        EXPECT_NE(kept.GetFossilPreset(ExhibitType::TRex, P::Part7), nullptr) << broken;
    }
}

TEST(ExhibitSettingsFile, TheShippedExhibitsAreCompleteAndTheirPartsDistinct)
{
    ExhibitSettings settings;
    // Reads the real asset from the settings folder, so editing that file can make this test fail
    // without any change in code.
    settings.ReadJson(SettingsJson::LoadAsset(SettingsAssets::Folder(), ExhibitSettings::ASSET_NAME));
    for (ExhibitType type :
         {ExhibitType::Mammoth, ExhibitType::TRex, ExhibitType::Dodo, ExhibitType::Triceratops})
    {
        const ExhibitPreset* exhibit = settings.GetExhibitPreset(type);
        // The preset is dereferenced below, so a null one ends the whole test and the remaining
        // types are not looked at.
        ASSERT_NE(exhibit, nullptr) << EnumToString(type);
        EXPECT_FALSE(exhibit->FossilPresets.empty()) << EnumToString(type);
        // Created anew for each exhibit: a part may appear once per exhibit, but two exhibits may
        // both have a Part0.
        std::set<FossilPartType> parts;
        for (const FossilPreset& fossil : exhibit->FossilPresets)
        {
            // insert reports false in second when the part is already in the set, which is how a
            // duplicate is caught.
            EXPECT_TRUE(parts.insert(fossil.PartType).second)
                << EnumToString(type) << " " << EnumToString(fossil.PartType);
            EXPECT_FALSE(fossil.FossilResource.empty());
        }
    }
}
} // namespace
} // namespace game
