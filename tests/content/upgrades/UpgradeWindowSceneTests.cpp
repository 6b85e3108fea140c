// The upgrade window of the interface scene pressed through the real input path: its header
// buttons open the settings and close the window, a row's price button buys the level with coins,
// and a level offered for an advert is bought once the advert's overlay has counted down and is
// closed (closed early, it buys nothing).
#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "game/ui/SettingsPopup.h"
#include "tests/content/upgrades/UpgradeWindowRun.h"

namespace content
{
namespace
{
using game::UpgradeGroupType;
using game::UpgradePerkType;

TEST(UpgradeWindowScene, HeaderButtonsOpenTheSettingsAndCloseTheWindow)
{
    UpgradeWindowRun run;
    ASSERT_NE(run.window, nullptr);
    run.Open();
    run.Press(run.Named<game::UpgradeWindow>("Settings"));
    // A dynamic_cast of a null pointer gives null, so this one check fails both when no window is
    // current and when another kind is.
    EXPECT_NE(dynamic_cast<game::SettingsPopup*>(run.ui->CurrentWindow()), nullptr);
    run.ui->ReturnToPreviousWindow();
    run.Advance(0.6f);
    EXPECT_EQ(run.ui->CurrentWindow(), run.window) << "the settings close back onto the upgrades";

    run.Press(run.Named<game::UpgradeWindow>("Close"));
    EXPECT_NE(dynamic_cast<game::GameWindow*>(run.ui->CurrentWindow()), nullptr);
}

TEST(UpgradeWindowScene, PressingARowsPriceBuysTheLevel)
{
    UpgradeWindowRun run;
    // The coins are claimed before the window opens. No tab is selected in this test, so the
    // search below relies on the drill tab being the one shown.
    run.user->ClaimReward(game::RewardItem(game::RewardType::Coin, 1000));
    run.Open();
    game::UIPerkItem* sawSize = nullptr;
    // A row counts only while its own object is active, so a saw-size row that exists but is
    // hidden leaves the pointer null and stops the test.
    for (game::UIPerkItem* row : run.window->PerkItems())
        if (row->Owner().IsActiveSelf() && row->PerkType() == UpgradePerkType::SawSize)
            sawSize = row;
    ASSERT_NE(sawSize, nullptr) << "1000 coins open the drill tab";
    // The price is read before the press, since the button may quote the next level's price once
    // this one is bought.
    const int price = static_cast<int>(sawSize->PriceButton()->Price().Count);
    run.Press(sawSize->PriceButton()->Owner());
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::SawSize), 1);
    EXPECT_EQ(run.user->Money().Value(), 1000 - price);
}
TEST(UpgradeWindowScene, ALevelOfferedForAnAdvertIsBoughtOnceTheAdvertIsWatched)
{
    for (bool closedEarly : {true, false})
    {
        SCOPED_TRACE(closedEarly ? "closed early" : "watched to the end");
        // Each pass builds its own run, so the level and coins of one ending can't leak into the
        // other.
        UpgradeWindowRun run;
        game::PublisherAdvertsStandIn& adverts = run.Adverts();
        run.user->ClaimReward(game::RewardItem(game::RewardType::Coin, 200));
        run.Open();
        run.window->SelectGroup(UpgradeGroupType::Truck);
        game::UIPerkItem& speed = run.Row(UpgradePerkType::TruckSpeed);
        // The rest of the pass makes sense only for a row priced in adverts, hence the hard stop
        // here.
        ASSERT_EQ(speed.PriceButton()->Price().Type, game::CurrencyType::Ads);

        run.Press(speed.PriceButton()->Owner());
        ASSERT_TRUE(adverts.IsShowing());
        engine::GameObject* countdown = run.OverlayPart("Countdown");
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->GetComponent<engine::ui::Label>()->Text(), "3") << "0.6 s into the advert";
        engine::GameObject* close = run.OverlayPart("Close");
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->IsActiveSelf()) << "no way out before the countdown ends";
        if (closedEarly)
        {
            // The overlay's button is still hidden at this point, so the early ending closes the
            // advert directly instead of pressing.
            adverts.Close();
            run.Advance(0.5f);
        }
        else
        {
            // With the 0.6 s already gone this makes 3.2 s, past the count of 3, so the close
            // button can be pressed.
            run.Advance(2.6f);
            run.Press(*close);
        }
        EXPECT_FALSE(adverts.IsShowing());
        EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::TruckSpeed), closedEarly ? 0 : 1);
        EXPECT_EQ(run.user->Money().Value(), 200) << "the advert pays, never the coins";
    }
}
} // namespace
} // namespace content
