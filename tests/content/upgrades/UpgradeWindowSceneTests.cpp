// The upgrade window of the interface scene pressed through the real input path: its header
// buttons open the settings and close the window, and a row's price button buys the level.
#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeWindow.h"
#include "tests/content/ui/DayCycleRun.h"

namespace content
{
namespace
{
using game::UpgradeGroupType;
using game::UpgradePerkType;

struct UpgradeWindowRun : DayCycleRun
{
    game::UpgradeWindow* window = nullptr;

    UpgradeWindowRun()
    {
        StartDay();
        window = ui->Find<game::UpgradeWindow>();
    }
    void Open()
    {
        ui->ShowWindow<game::UpgradeWindow>(
            {{game::UIDataKeys::UpgradeWindowTypesKey,
              std::vector<UpgradeGroupType>{UpgradeGroupType::Boer, UpgradeGroupType::Truck}}});
        Advance(0.6f);
        ASSERT_EQ(ui->CurrentWindow(), window);
    }
    void Press(engine::GameObject& part)
    {
        auto* rect = part.GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(part.IsActiveInHierarchy()) << part.Name();
        Tap(ui->Camera()->CanvasToScreen(rect->WorldRect().Center()));
        Advance(0.6f);
    }
};

TEST(UpgradeWindowScene, HeaderButtonsOpenTheSettingsAndCloseTheWindow)
{
    UpgradeWindowRun run;
    ASSERT_NE(run.window, nullptr);
    run.Open();
    run.Press(run.Named<game::UpgradeWindow>("Settings"));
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
    run.user->ClaimReward(game::RewardItem(game::RewardType::Coin, 1000));
    run.Open();
    game::UIPerkItem* sawSize = nullptr;
    for (game::UIPerkItem* row : run.window->PerkItems())
        if (row->Owner().IsActiveSelf() && row->PerkType() == UpgradePerkType::SawSize)
            sawSize = row;
    ASSERT_NE(sawSize, nullptr) << "1000 coins open the drill tab";
    const int price = static_cast<int>(sawSize->PriceButton()->Price().Count);
    run.Press(sawSize->PriceButton()->Owner());
    EXPECT_EQ(run.user->GetUpgradeLevel(UpgradePerkType::SawSize), 1);
    EXPECT_EQ(run.user->Money().Value(), 1000 - price);
}
} // namespace
} // namespace content
