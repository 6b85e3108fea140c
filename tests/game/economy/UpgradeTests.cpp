// Buying perks: the price buttons' payment rules, the upgrade window's tabs, rows and pips, and
// paying for a level with coins or an advert.
#include <gtest/gtest.h>

#include "game/shell/UIIntermissionController.h"
#include "tests/game/economy/UpgradeTestRun.h"

namespace game
{
namespace
{
using upgradetest::TableWithoutAdvertOffers;
using upgradetest::UpgradeRun;

TEST(PriceButtons, EachCurrencyPaysItsOwnWay)
{
    struct Case
    {
        const char* what;
        CurrencyType currency;
        int price;
        AdvertReadiness adverts;
        bool bought;
        int coinsLeft;
        int gemsLeft;
    };
    // Each case starts with 150 coins and 5 gems. A price equal to the balance is still paid,
    // leaving 0, while a price one above it takes nothing at all. Adverts and free offers touch
    // neither balance.
    const std::vector<Case> cases{
        {"coins enough", CurrencyType::Coin, 100, AdvertReadiness::Ready, true, 50, 5},
        {"coins short", CurrencyType::Coin, 200, AdvertReadiness::Ready, false, 150, 5},
        {"coins exact", CurrencyType::Coin, 150, AdvertReadiness::Ready, true, 0, 5},
        {"gems enough", CurrencyType::Gem, 5, AdvertReadiness::Ready, true, 150, 0},
        {"gems short", CurrencyType::Gem, 6, AdvertReadiness::Ready, false, 150, 5},
        {"advert watched", CurrencyType::Ads, 0, AdvertReadiness::Ready, true, 150, 5},
        {"advert failed", CurrencyType::Ads, 0, AdvertReadiness::FailToShow, false, 150, 5},
        {"no advert ready", CurrencyType::Ads, 0, AdvertReadiness::NoAdvert, false, 150, 5},
        {"free", CurrencyType::Free, 0, AdvertReadiness::Ready, true, 150, 5},
    };
    for (const Case& c : cases)
    {
        // A new run for each case keeps one payment from changing the next case's balance.
        UpgradeRun run;
        run.user->ClaimReward(RewardItem(RewardType::Coin, 150));
        run.user->ClaimReward(RewardItem(RewardType::Gem, 5));
        // Overrides the Ready state that the run's constructor set.
        run.adverts.SetReadiness(c.adverts);
        bool bought = false;
        auto click = ButtonHelper::Callback(
            c.currency, [&] { bought = true; }, run.user, run.uiSystem, c.price, &run.advertising,
            "ad_rewarded_free_upgrade");
        // The advert cases are checked straight after the click with no frame run, which works
        // because the run's adverts have no overlay time.
        click();
        EXPECT_EQ(bought, c.bought) << c.what;
        EXPECT_EQ(run.user->Money().Value(), c.coinsLeft) << c.what;
        EXPECT_EQ(run.user->Gems().Value(), c.gemsLeft) << c.what;
    }
}

TEST(PriceButtons, MissingPartsBuyNothingAndAnUnknownCurrencyIsAnError)
{
    bool bought = false;
    // The callback is made and clicked at once with its remaining arguments left at their
    // defaults. A click without a user or an advert service must do nothing and must not throw.
    ButtonHelper::Callback(CurrencyType::Coin, [&] { bought = true; })();
    ButtonHelper::Callback(CurrencyType::Ads, [&] { bought = true; })();
    EXPECT_FALSE(bought) << "no user to pay, no advert service to watch";
    // The callback is not invoked here: an unknown currency already throws while the callback is
    // being made.
    EXPECT_THROW(ButtonHelper::Callback(static_cast<CurrencyType>(5), [] {}), std::invalid_argument);
}

// The order of the tabs settles ties. With 0 coins nothing is affordable and the first group is
// taken; 360 covers only the truck's 350; 380 covers both, and the drill wins because it comes
// first.
TEST(UpgradeWindowTabs, OpensOnTheFirstGroupWithAnAffordablePerk)
{
    struct Case
    {
        int coins;
        UpgradeGroupType selected;
    };
    // The cheapest truck level costs 350 coins, the cheapest drill level 380.
    for (Case c : std::vector<Case>{
             {0, UpgradeGroupType::Boer}, {360, UpgradeGroupType::Truck}, {380, UpgradeGroupType::Boer}})
    {
        // Advert offers are off so that only the coins decide whether a perk counts as affordable.
        UpgradeRun run(TableWithoutAdvertOffers());
        run.SetCoins(c.coins);
        run.Open();
        ASSERT_EQ(run.uiSystem->CurrentWindow(), run.window);
        EXPECT_EQ(run.window->AvailableTabs(),
                  (std::vector<UpgradeGroupType>{UpgradeGroupType::Boer, UpgradeGroupType::Truck}));
        EXPECT_EQ(run.window->SelectedGroupType(), c.selected) << c.coins << " coins";
        const auto& tabs = run.window->Tabs();
        // All five tabs exist although only two groups were asked for; those without a group are
        // hidden, not left out.
        ASSERT_EQ(tabs.size(), 5u) << "one tab per group, made once";
        EXPECT_TRUE(tabs[0]->Owner().IsActiveSelf());
        EXPECT_TRUE(tabs[1]->Owner().IsActiveSelf());
        EXPECT_FALSE(tabs[2]->Owner().IsActiveSelf()) << "tabs beyond the stand's groups are hidden";
        EXPECT_EQ(tabs[0]->IsSelected(), c.selected == UpgradeGroupType::Boer);
    }
}

TEST(UpgradeWindowTabs, ClickingATabShowsItsPerks)
{
    UpgradeRun run;
    run.Open();
    UITab& truckTab = *run.window->Tabs()[1];
    truckTab.OnClicked();
    EXPECT_EQ(run.window->SelectedGroupType(), UpgradeGroupType::Truck);
    EXPECT_TRUE(truckTab.IsSelected());
    EXPECT_NO_THROW(run.Row(UpgradePerkType::TruckSpeed));
    EXPECT_NO_THROW(run.Row(UpgradePerkType::LadleCapacity));
    // The saw's row belongs to the drill tab, so after the switch it must no longer be found as an
    // active row.
    EXPECT_THROW(run.Row(UpgradePerkType::SawDamage), std::runtime_error);

    // The window is left and opened again with another stand's group, which must replace the
    // earlier tabs and not add to them.
    run.uiSystem->ShowWindow<GameWindow>();
    run.Run(1.0f);
    run.Open({UpgradeGroupType::RefuelingBuilding});
    EXPECT_EQ(run.window->AvailableTabs(),
              std::vector<UpgradeGroupType>{UpgradeGroupType::RefuelingBuilding});
    EXPECT_NO_THROW(run.Row(UpgradePerkType::BarrelRestoreTime));
}

// The label counts stages and the pips count levels within a stage. Levels 0 to 15 are stage 1, 16
// to 30 stage 2 and 31 to 45 stage 3. The lit pips are the level less 15 for each earlier stage:
// 16 - 15 = 1 and 44 - 30 = 14. Level 15 lights all the pips and shows the badge because the next
// level opens a new stage; level 45 lights them all too, but has no next stage.
TEST(UpgradeWindowRows, LevelLabelPipsAndBadgesFollowTheStage)
{
    struct Case
    {
        int level;
        const char* label;
        int pipsShown;
        int pipsLit;
        bool newStageBadge;
    };
    // TruckSpeed: stages of 16, 15 and 15 levels (46 in all).
    const std::vector<Case> cases{
        {0, "LVL. 1", 15, 0, false},  {1, "LVL. 1", 15, 1, false},   {15, "LVL. 1", 15, 15, true},
        {16, "LVL. 2", 15, 1, false}, {44, "LVL. 3", 15, 14, false}, {45, "MAX", 15, 15, false},
    };
    for (const Case& c : cases)
    {
        UpgradeRun run;
        // Raises the level directly on the user, so no coins are needed to reach a case.
        for (int i = 0; i < c.level; ++i)
            run.user->Upgrade(UpgradePerkType::TruckSpeed);
        run.Open();
        run.window->SelectGroup(UpgradeGroupType::Truck);
        UIPerkItem& row = run.Row(UpgradePerkType::TruckSpeed);
        EXPECT_EQ(run.Text(row, "Level"), c.label) << "level " << c.level;
        int shown = 0;
        int lit = 0;
        for (UIPerkLevelStage* pip : row.LevelStages())
        {
            shown += pip->IsShown() ? 1 : 0;
            lit += pip->IsLit() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.pipsShown) << "level " << c.level;
        EXPECT_EQ(lit, c.pipsLit) << "level " << c.level;
        EXPECT_EQ(run.Shown(row, "NewStage"), c.newStageBadge) << "level " << c.level;
        // 46 levels counted from 0 end at 45. There is nothing left to buy there, so the price
        // button and the percentage give way to the Max badge.
        const bool atMax = c.level == 45;
        EXPECT_EQ(run.Shown(row, "Max"), atMax) << "level " << c.level;
        EXPECT_EQ(row.PriceButton()->Owner().IsActiveSelf(), !atMax) << "level " << c.level;
        EXPECT_EQ(run.Shown(row, "Percentage"), !atMax) << "level " << c.level;
    }
}

TEST(UpgradeWindowRows, NextGainIsAShareOfThePerksWholeRange)
{
    // The arguments are the current and next value, then the first and last value of the perk. The
    // gain is 0.05 of a range of 1.75, which is 2.857 % and rounds to 2.9.
    EXPECT_EQ(UIPerkItem::PercentageText(4.75f, 4.8f, 4.75f, 6.5f), "(+2.9%)");
    // A perk whose value falls with the level still shows a gain.
    EXPECT_EQ(UIPerkItem::PercentageText(11.5f, 11.2f, 11.5f, 5.5f), "(+5.0%)");
    // A perk whose first and last values are equal has a range of zero, and the text must read as
    // no gain and not as the result of a division by zero.
    EXPECT_EQ(UIPerkItem::PercentageText(1.0f, 1.0f, 1.0f, 1.0f), "(+0.0%)");

    UpgradeRun run;
    run.Open();
    run.window->SelectGroup(UpgradeGroupType::Truck);
    UIPerkItem& row = run.Row(UpgradePerkType::TruckSpeed);
    // The same figure as in the first call above, now read from a real row at level 0.
    EXPECT_EQ(run.Text(row, "Percentage"), "(+2.9%)");
    EXPECT_EQ(run.Text(row, "Name"), "车速");
}

TEST(UpgradePurchase, CoinsBuyTheLevelAndReportTheLevelBefore)
{
    UpgradeRun run(TableWithoutAdvertOffers());
    for (int i = 0; i < 4; ++i)
        run.user->Upgrade(UpgradePerkType::SawDamage);
    // The cost is stored with the level being bought, so a player at level 4 pays the cost held by
    // level 5.
    const int price =
        run.upgradeSettings.GetPerkLevel(UpgradeGroupType::Boer, UpgradePerkType::SawDamage, 5).UpgradeCost;
    // Ten coins more than the price leave a remainder of exactly 10 to check after the purchase.
    run.SetCoins(price + 10);
    run.Open();
    // No tab is selected first: the saw's level is affordable, so the window already opens on the
    // drill group, the first of the two.
    UIPerkItem& row = run.Row(UpgradePerkType::SawDamage);
    ASSERT_EQ(row.PriceButton()->Price().Type, CurrencyType::Coin);
    EXPECT_FLOAT_EQ(row.PriceButton()->Price().Count, static_cast<float>(price));
    row.PriceButton()->Click();
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::SawDamage), 5);
    EXPECT_EQ(run.user->Money().Value(), 10);
    const auto events = run.LoggedEvents();
    // The last part of the event is the level held before the purchase, 4, although the user is at
    // 5 by now.
    EXPECT_NE(std::find(events.begin(), events.end(), "Upgrade:SawDamage:Coin:4"), events.end());
    EXPECT_EQ(run.Text(row, "Level"), "LVL. 1") << "the row shows the new level at once";
    EXPECT_TRUE(run.Shown(row, "Fx")) << "a coin purchase plays the upgrade effect";
}

TEST(UpgradePurchase, GemsBuyALevelPricedInGems)
{
    // The third mine depth level costs 25 gems, whatever the coins.
    UpgradeRun run;
    // Two levels are granted so that the next one on offer is the third.
    for (int i = 0; i < 2; ++i)
        run.user->Upgrade(UpgradePerkType::MineDepth);
    run.user->ClaimReward(RewardItem(RewardType::Gem, 30));
    // Plenty of coins shows that the currency comes from the level itself: 30 - 25 leaves 5 gems
    // and the coins are untouched.
    run.SetCoins(100000);
    run.Open({UpgradeGroupType::Mine});
    UIPerkItem& row = run.Row(UpgradePerkType::MineDepth);
    ASSERT_EQ(row.PriceButton()->Price().Type, CurrencyType::Gem);
    EXPECT_FLOAT_EQ(row.PriceButton()->Price().Count, 25.0f);
    row.PriceButton()->Click();
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::MineDepth), 3);
    EXPECT_EQ(run.user->Gems().Value(), 5);
    EXPECT_EQ(run.user->Money().Value(), 100000);
    const auto events = run.LoggedEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Upgrade:MineDepth:Gem:2"), events.end());
    EXPECT_FALSE(run.Shown(row, "Fx")) << "the coin burst is for coin purchases";
}

TEST(UpgradePurchase, AShortPlayerIsOfferedTheLevelForAnAdvert)
{
    UpgradeRun run;
    run.SetCoins(200);
    run.Open();
    run.window->SelectGroup(UpgradeGroupType::Truck);
    UIPerkItem& row = run.Row(UpgradePerkType::TruckSpeed);
    ASSERT_EQ(row.PriceButton()->Price().Type, CurrencyType::Ads)
        << "200 of 350 coins is within the advert share";
    // The offer is logged as soon as the row shows it, before any click, and this event carries
    // the perk's name. The placement checked below does not.
    auto events = run.LoggedEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "ad_rewarded_free_upgrade_TruckSpeed"), events.end());

    row.PriceButton()->Click();
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::TruckSpeed), 1);
    EXPECT_EQ(run.user->Money().Value(), 200) << "the advert paid, not the coins";
    EXPECT_EQ(run.adverts.LastPlacement(), "ad_rewarded_free_upgrade");
    events = run.LoggedEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Upgrade:TruckSpeed:Ads:0"), events.end());
}

// Both ends of the range count: 30 % of 350 is 105 and 80 % is 280. At 100 or 290 coins the row
// asks for coins again, and the price shown stays 350 whichever way it is to be paid.
TEST(UpgradePurchase, TheOfferFollowsTheCoinsWhileTheWindowIsOpen)
{
    struct Case
    {
        int coins;
        CurrencyType offered;
    };
    // TruckSpeed's first level costs 350 coins and is offered for an advert to a player holding
    // 30 % to 80 % of that.
    const std::vector<Case> cases{{0, CurrencyType::Coin},   {100, CurrencyType::Coin},
                                  {105, CurrencyType::Ads},  {280, CurrencyType::Ads},
                                  {290, CurrencyType::Coin}, {350, CurrencyType::Coin},
                                  {200, CurrencyType::Ads}};
    // One run serves all the cases and the window stays open, so the row has to follow each change
    // of balance by itself. The final 200 shows that the offer comes back after it was withdrawn.
    UpgradeRun run;
    run.Open();
    run.window->SelectGroup(UpgradeGroupType::Truck);
    UIPerkItem& row = run.Row(UpgradePerkType::TruckSpeed);
    for (const Case& c : cases)
    {
        run.SetCoins(c.coins);
        EXPECT_EQ(row.PriceButton()->Price().Type, c.offered) << c.coins << " coins";
        EXPECT_FLOAT_EQ(row.PriceButton()->Price().Count, 350.0f) << c.coins << " coins";
    }
}

// With 200 coins the level is offered for an advert. When the advert cannot be shown, the click
// must neither grant the level nor fall back on taking the coins.
TEST(UpgradePurchase, AFailedAdvertBuysNothing)
{
    UpgradeRun run;
    run.SetCoins(200);
    run.adverts.SetReadiness(AdvertReadiness::FailToShow);
    run.Open();
    run.window->SelectGroup(UpgradeGroupType::Truck);
    run.Row(UpgradePerkType::TruckSpeed).PriceButton()->Click();
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::TruckSpeed), 0);
    EXPECT_EQ(run.user->Money().Value(), 200);
}

TEST(UpgradeWindowTabs, CloseButtonReturnsToTheTruck)
{
    UpgradeRun run;
    // Starting from another state ensures that the Truck state found at the end was set by closing
    // the window.
    run.inGameData.SetPlayerState(PlayerStateType::Idle);
    run.Open();
    run.window->Close();
    run.Run(0.5f);
    EXPECT_EQ(run.uiSystem->CurrentWindow(), run.gameWindow);
    EXPECT_EQ(run.inGameData.PlayerState().Value(), PlayerStateType::Truck);
}
TEST(UpgradeWindowTabs, ClosingOffersAnInterstitialAfterItsCountdown)
{
    UpgradeRun run;
    auto& intermission = run.world.CreateObject("Intermission").AddComponent<UIIntermissionController>();
    intermission.SetAdvertisingService(&run.advertising);
    run.container.BindInstance(intermission);
    // The window was injected when the interface was built, before this controller was bound, so
    // it is injected again to receive it.
    run.container.Inject(*run.window);
    run.Run(150.0f); // past the first interstitial delay
    run.Open();
    run.window->Close();
    // Half a second after closing, the countdown is on screen and no advert has been shown yet.
    // The advert must follow within the further 5.5 s run below, and only once.
    run.Run(0.5f);
    EXPECT_TRUE(intermission.IsIntermissionShown()) << "the countdown runs first";
    EXPECT_EQ(run.adverts.ShownCount(), 0);
    run.Run(5.5f);
    EXPECT_EQ(run.adverts.ShownCount(), 1);
    EXPECT_EQ(run.adverts.LastPlacement(), "ad_interstitial_upgrade_close");
}

} // namespace
} // namespace game
