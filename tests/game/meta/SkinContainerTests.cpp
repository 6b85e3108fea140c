// The garage's looks: what a new player owns and wears, restoring a bought look, selecting parts
// and colours, buying and applying through the player's progress, and the designer's looks.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/meta/SkinContainer.h"
#include "game/progress/User.h"
#include "game/progress/UserStorageData.h"
#include "game/settings/SettingsJson.h"
#include "tests/TestSupport.h"
#include "tests/game/meta/MetaProject.h"

namespace game
{
namespace
{
using testing::MetaProject;
using Selection = std::tuple<SkinModelType, std::optional<SkinPartType>, std::optional<SkinColorType>>;

// The first part on offer is bought, so a start that applies "the first part" is caught.
SkinConfig PaidFirstLooks()
{
    // Row order matters: the second row of each list is its first Free one, so a new player should
    // get Manitou and Green. Later tests also rely on the prices, on there being four parts, and
    // on Red being the first colour.
    return {SkinModelType::Default,
            {{SkinPartType::BigLoader, "big", CurrencyType::Coin, 100},
             {SkinPartType::Manitou, "manitou", CurrencyType::Free, 0},
             {SkinPartType::Tractor, "tractor", CurrencyType::Free, 0},
             {SkinPartType::Default, "default", CurrencyType::Gem, 7}},
            {{SkinColorType::Red, engine::Color::FromHex(0xFF0000), CurrencyType::Gem, 3},
             {SkinColorType::Green, engine::Color::FromHex(0x00FF00), CurrencyType::Free, 0},
             {SkinColorType::Blue, engine::Color::FromHex(0x0000FF), CurrencyType::Coin, 50}}};
}

// Passed to `MetaProject` as its `configure` step, so these looks replace the loaded ones before
// the installer runs. A test that restarts must pass it to both runs, or the second would start
// with a different offer.
void UsePaidFirstLooks(SettingsAssets& settings)
{
    settings.Skin.SetSkinConfigs({PaidFirstLooks()});
}

TEST(GarageLooks, ANewPlayerWearsTheFirstFreePartAndColourAndKeepsThem)
{
    MemoryPreferenceStore store;
    MetaProject run(store, UsePaidFirstLooks);
    SkinContainer& skins = run.Get<SkinContainer>();
    IUser& user = run.Get<IUser>();
    // Fatal, because the lines below dereference the controller.
    ASSERT_NE(skins.SkinModelController(), nullptr);
    EXPECT_EQ(skins.SkinModelController()->SelectedPartType(), SkinPartType::Manitou);
    EXPECT_EQ(skins.SkinColorController()->SelectedColorType(), SkinColorType::Green);
    // The progress is read after the garage starts; the free looks survive it. The settings
    // give them on every start, so the stored record stays the new player's.
    EXPECT_EQ(*user.AppliedSkins().Find(SkinModelType::Default), SkinPartType::Manitou);
    EXPECT_EQ(*user.AppliedSkinColor().Find(SkinModelType::Default), SkinColorType::Green);
    const std::string text = store.GetString(UserStorageData::TYPE_NAME);
    // The match includes the comma after the empty braces, so it depends on another field
    // following this one in the record, as well as on the map being empty.
    EXPECT_NE(text.find("\"AppliedSkins\": {},"), std::string::npos) << text;
    EXPECT_NE(text.find("\"AppliedSkinColor\": {}"), std::string::npos) << text;
    EXPECT_TRUE(skins.SkinModelController()->IsApplied());
    EXPECT_TRUE(skins.SkinModelController()->IsUnlocked());
    // Putting on the starting looks doesn't count as a selection, so no controller has been chosen
    // until the first `Select`.
    EXPECT_EQ(skins.GetLastSelectedSkinController(), nullptr);
}

TEST(GarageLooks, ABoughtLookIsWornAgainAfterARestart)
{
    // Lives outside the inner block, so it carries the purchases over. The first run is destroyed
    // at the closing brace, before the second is built on the same store.
    MemoryPreferenceStore store;
    {
        MetaProject first(store, UsePaidFirstLooks);
        SkinContainer& skins = first.Get<SkinContainer>();
        skins.Select(SkinModelType::Default, SkinPartType::BigLoader);
        // `Unlock` goes to whichever kind was selected last: here the part controller, and after
        // the colour selection below, the colour controller. Each call both owns and applies the
        // look, which is why the second run wears it with no further step.
        skins.GetLastSelectedSkinController()->Unlock();
        skins.Select(SkinModelType::Default, SkinColorType::Red);
        skins.GetLastSelectedSkinController()->Unlock();
    }
    MetaProject second(store, UsePaidFirstLooks);
    SkinContainer& skins = second.Get<SkinContainer>();
    IUser& user = second.Get<IUser>();
    // Nothing is selected in this run, so the selection itself must have been set from the
    // restored looks.
    EXPECT_EQ(skins.SkinModelController()->SelectedPartType(), SkinPartType::BigLoader);
    EXPECT_EQ(skins.SkinColorController()->SelectedColorType(), SkinColorType::Red);
    EXPECT_EQ(*user.AppliedSkins().Find(SkinModelType::Default), SkinPartType::BigLoader);
    EXPECT_EQ(*user.AppliedSkinColor().Find(SkinModelType::Default), SkinColorType::Red);
    EXPECT_TRUE(skins.SkinModelController()->IsUnlocked(SkinModelType::Default, SkinPartType::BigLoader));
    EXPECT_TRUE(skins.SkinColorController()->IsApplied());
}

TEST(GarageLooks, SelectionsNameTheirKindOfLookAndLeaveTheWornOneAlone)
{
    MemoryPreferenceStore store;
    MetaProject run(store, UsePaidFirstLooks);
    SkinContainer& skins = run.Get<SkinContainer>();
    std::vector<Selection> selections;
    // The callback writes to `selections` by reference. The subscription is declared after it and
    // so is destroyed first.
    engine::Subscription subscription = skins.Selected.Subscribe(
        [&](SkinModelType model, std::optional<SkinPartType> part, std::optional<SkinColorType> color)
        { selections.emplace_back(model, part, color); });

    // Tractor is free and already owned, yet selecting it only moves the preview; the worn part
    // stays Manitou, as the last check confirms.
    skins.Select(SkinModelType::Default, SkinPartType::Tractor);
    EXPECT_EQ(skins.GetLastSelectedSkinController(), skins.SkinModelController());
    EXPECT_TRUE(skins.SkinModelController()->IsSelected(SkinPartType::Tractor));
    EXPECT_FALSE(skins.SkinModelController()->IsApplied()); // selecting is only a preview
    skins.Select(SkinModelType::Default, SkinColorType::Blue);
    EXPECT_EQ(skins.GetLastSelectedSkinController(), skins.SkinColorController());
    // The part selection stays while colours are picked.
    EXPECT_EQ(skins.SkinModelController()->SelectedPartType(), SkinPartType::Tractor);
    // Each event fills in either the part or the colour and leaves the other empty, so a listener
    // can tell which kind changed. Exactly two entries also shows that one `Select` raises one
    // event.
    EXPECT_EQ(selections,
              (std::vector<Selection>{{SkinModelType::Default, SkinPartType::Tractor, std::nullopt},
                                      {SkinModelType::Default, std::nullopt, SkinColorType::Blue}}));
    EXPECT_EQ(*run.Get<IUser>().AppliedSkins().Find(SkinModelType::Default), SkinPartType::Manitou);
}

TEST(GarageLooks, OwnershipAndPricesFollowTheOffer)
{
    MemoryPreferenceStore store;
    MetaProject run(store, UsePaidFirstLooks);
    SkinModelController& parts = *run.Get<SkinContainer>().SkinModelController();
    SkinColorController& colors = *run.Get<SkinContainer>().SkinColorController();
    struct PartCase
    {
        SkinPartType part;
        bool unlocked;
        PriceData price;
    };
    // A Free look is owned without any purchase, and a priced one is not. The part named `Default`
    // gets no special treatment: it costs 7 gems here, so it starts locked.
    for (const PartCase& c : {PartCase{SkinPartType::BigLoader, false, {CurrencyType::Coin, 100}},
                              PartCase{SkinPartType::Manitou, true, {CurrencyType::Free, 0}},
                              PartCase{SkinPartType::Default, false, {CurrencyType::Gem, 7}}})
    {
        EXPECT_EQ(parts.IsUnlocked(SkinModelType::Default, c.part), c.unlocked) << EnumToString(c.part);
        EXPECT_EQ(parts.GetPriceData(SkinModelType::Default, c.part), c.price) << EnumToString(c.part);
    }
    EXPECT_EQ(colors.GetPriceData(SkinModelType::Default, SkinColorType::Red),
              PriceData(CurrencyType::Gem, 3));
    EXPECT_FALSE(colors.IsUnlocked(SkinModelType::Default, SkinColorType::Default)); // not on offer
    EXPECT_EQ(parts.GetConfig(SkinModelType::Default, SkinPartType::Tractor)->Icon, "tractor");
}

TEST(GarageLooks, BuyingOwnsAndAppliesTheLookAndLeavesPaymentToTheCaller)
{
    MemoryPreferenceStore store;
    MetaProject run(store, UsePaidFirstLooks);
    SkinContainer& skins = run.Get<SkinContainer>();
    IUser& user = run.Get<IUser>();
    // Ten gems are more than Red's price of 3, so a deduction inside `Unlock` would show up as 7
    // in the balance check below.
    user.ClaimReward(RewardItem(RewardType::Gem, 10));
    int applied = 0;
    // Subscribed after the project has started, so the starting looks aren't counted and the total
    // begins with the purchase.
    engine::Subscription subscription = skins.Applied.Subscribe([&] { ++applied; });

    skins.Select(SkinModelType::Default, SkinColorType::Red);
    // The reference is used again after Green is selected. That works because both selections are
    // colours and are handled by the same controller.
    SkinController& controller = *skins.GetLastSelectedSkinController();
    EXPECT_FALSE(controller.IsUnlocked());
    controller.Unlock();
    EXPECT_TRUE(controller.IsUnlocked());
    EXPECT_TRUE(controller.IsApplied());
    // Only the bought colour is recorded. Green is owned through its Free price and doesn't appear
    // in the list.
    EXPECT_EQ(*user.UnlockedSkinColors().Find(SkinModelType::Default),
              std::vector<SkinColorType>{SkinColorType::Red});
    EXPECT_EQ(user.Gems().Value(), 10);
    // Buying applies the look as part of the same call, and listeners hear of it once, not once
    // for owning and again for wearing.
    EXPECT_EQ(applied, 1);

    // Back to an owned colour: applying it is all it takes.
    skins.Select(SkinModelType::Default, SkinColorType::Green);
    // Green is now selected while Red is still worn, and `IsApplied` compares the two, so it is
    // false until `Apply` is called.
    EXPECT_FALSE(controller.IsApplied());
    controller.Apply();
    EXPECT_EQ(*user.AppliedSkinColor().Find(SkinModelType::Default), SkinColorType::Green);
    EXPECT_EQ(applied, 2);
    // Two changes of colour leave the worn part as it was.
    EXPECT_EQ(*user.AppliedSkins().Find(SkinModelType::Default), SkinPartType::Manitou);
}

TEST(GarageLooks, AModelWithoutAFreePartStartsWithNothingAndSaysSo)
{
    // Created before the project, because the expected error is logged while the project is being
    // built.
    testsupport::ExpectLoggedErrors guard({"offers no Free part"});
    MemoryPreferenceStore store;
    MetaProject run(store,
                    [](SettingsAssets& settings)
                    {
                        SkinConfig config = PaidFirstLooks();
                        // Leaves one paid part and keeps the colours, so the missing start
                        // concerns parts alone and Green is still put on.
                        config.SkinModelConfigs = {{SkinPartType::BigLoader, "big", CurrencyType::Coin, 100}};
                        settings.Skin.SetSkinConfigs({config});
                    });
    EXPECT_EQ(guard.Count(), 1);
    // The model has no entry at all, so code that looks up the worn part must be ready to find
    // none.
    EXPECT_FALSE(run.Get<IUser>().AppliedSkins().ContainsKey(SkinModelType::Default));
    EXPECT_EQ(*run.Get<IUser>().AppliedSkinColor().Find(SkinModelType::Default), SkinColorType::Green);
}

TEST(GarageOffer, AModelWithoutLooksOfItsOwnShowsTheFirstModels)
{
    SkinSettings settings;
    settings.SetSkinConfigs({PaidFirstLooks()});
    // A model value with no entry in the settings, which sends both lookups to the first
    // configured model: its four parts, and its colours starting with Red.
    const auto unknownModel = static_cast<SkinModelType>(5);
    EXPECT_EQ(settings.GetSkinModelConfigs(unknownModel).size(), 4u);
    EXPECT_EQ(settings.GetSkinColorConfigs(unknownModel).front().SkinColorType, SkinColorType::Red);
    // With no models there is nothing to fall back on, and the lookup returns an empty list.
    settings.SetSkinConfigs({});
    EXPECT_TRUE(settings.GetSkinModelConfigs(SkinModelType::Default).empty());
}

// What the garage cannot check for itself: every model has a Free part and colour to start with,
// and no more looks than its rows have cards.
TEST(GarageOffer, TheShippedLooksReadCleanlyAndGiveEveryModelAFreeStart)
{
    nlohmann::json json = SettingsJson::LoadAsset(SettingsAssets::Folder(), SkinSettings::ASSET_NAME);
    ASSERT_TRUE(json.is_object());
    SkinSettings settings;
    // Clears the built-in looks first, so a list that isn't empty after reading must have come
    // from the file.
    settings.SetSkinConfigs({});
    settings.ReadJson(json);
    EXPECT_TRUE(testsupport::LoggedWarnings().empty());
    ASSERT_FALSE(settings.SkinConfigs().empty());
    for (const SkinConfig& config : settings.SkinConfigs())
    {
        const auto& parts = config.SkinModelConfigs;
        const auto& colors = config.SkinColorConfigs;
        // The limit is the number of values in the enum, for parts and colours alike.
        EXPECT_LE(parts.size(), EnumTraits<SkinPartType>::VALUES.size());
        EXPECT_LE(colors.size(), EnumTraits<SkinColorType>::VALUES.size());
        // `any_of` is false for an empty range, so a model with no parts fails here as well.
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                                [](const SkinModelConfig& c)
                                { return c.CurrencyType == CurrencyType::Free; }));
        EXPECT_TRUE(std::any_of(colors.begin(), colors.end(),
                                [](const SkinColorConfig& c)
                                { return c.CurrencyType == CurrencyType::Free; }));
        for (const SkinModelConfig& part : parts)
            EXPECT_TRUE(part.CurrencyType == CurrencyType::Free || part.UpgradeCost > 0) << part.Icon;
    }
}

TEST(GarageOffer, UnreadableLooksKeepTheBuiltInOffer)
{
    // One file has an empty list; each of the others has a single entry that is refused. The whole
    // offer is then kept as it was, not just the part of it that the bad entry would have
    // replaced.
    const char* files[] = {
        R"({"SkinConfigs": []})",
        R"({"SkinConfigs": [{"SkinModelType": 0, "SkinModelConfigs": [{"SkinPartType": 9}], "SkinColorConfigs": []}]})",
        R"({"SkinConfigs": [{"SkinModelType": 0, "SkinModelConfigs": [], "SkinColorConfigs": [{"SkinColorType": 1, "Color": "blue", "CurrencyType": 0}]}]})",
        R"({"SkinConfigs": [{"SkinModelType": 0, "SkinModelConfigs": [{"SkinPartType": 1, "CurrencyType": 10}], "SkinColorConfigs": []}]})",
    };
    for (const char* file : files)
    {
        SkinSettings settings;
        const std::size_t warnings = testsupport::LoggedWarnings().size();
        settings.ReadJson(nlohmann::json::parse(file));
        // The log keeps growing through the loop, so each file is measured against the count taken
        // just before it: one refused file, one warning.
        EXPECT_EQ(testsupport::LoggedWarnings().size(), warnings + 1) << file;
        // No file here lists more than one part, so a count of four can only be the built-in
        // offer.
        EXPECT_EQ(settings.GetSkinModelConfigs(SkinModelType::Default).size(), 4u) << file;
    }
}
} // namespace
} // namespace game
