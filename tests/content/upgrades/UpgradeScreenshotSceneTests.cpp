// The upgrade window of the interface scene on each of its tabs, with prices in coins, in gems and
// for an advert, a finished perk and a perk about to reach its next stage, on the design screen, on
// a tall one with a notch and on a small one. Every drawn part of the window lies inside the screen,
// clear of the currency bar, every shown row reads its texts and price, and every text fits its
// place and is drawn by the interface font. With QD_SCREENSHOT_DIR set to a folder, each tab is also
// drawn offscreen and written there as a PNG (upgrade_drill.png ... at 1080 x 1920,
// upgrade_drill_1080x2340.png ... on the tall screen, upgrade_drill_720x1280.png ... on the small
// one, and upgrade_advert.png with an advert's overlay counting down over the window;
// tools/screenshots/upgrades.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UITab.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeWindow.h"
#include "tests/content/ui/ShownTexts.h"
#include "tests/content/upgrades/UpgradeWindowRun.h"

namespace content
{
namespace
{
using game::CurrencyType;
using game::UpgradeGroupType;
using game::UpgradePerkType;

constexpr engine::IVec2 DESIGN_SCREEN{1080, 1920};

// One picture: the stand's tabs, the tab pressed after opening (if any) and what its rows offer.
struct Shot
{
    const char* name;
    std::vector<UpgradeGroupType> tabs;
    std::optional<UpgradeGroupType> pressedTab;
    std::vector<CurrencyType> prices; // of the shown rows in order; Free marks a finished perk
};

// The player of the pictures: levels spread over the perks so that the rows show every kind of
// price, lit pips, a new-stage badge and a finished perk.
void Progress(game::User& user)
{
    const std::vector<std::pair<UpgradePerkType, int>> levels{
        {UpgradePerkType::SawDamage, 1},         {UpgradePerkType::SawSize, 6},
        {UpgradePerkType::BoerFuelCapacity, 15}, {UpgradePerkType::TruckSpeed, 4},
        {UpgradePerkType::LadleCapacity, 9},     {UpgradePerkType::TruckBarrelCapacity, 1},
        {UpgradePerkType::BarrelSpawnAmount, 1}, {UpgradePerkType::BarrelRestoreTime, 4},
        {UpgradePerkType::MineDepth, 2},         {UpgradePerkType::MineCapacity, 4},
        {UpgradePerkType::MineSpeed, 1},         {UpgradePerkType::RickshawCapacity, 3},
    };
    for (const auto& [perk, level] : levels)
        for (int i = 0; i < level; ++i)
            user.Upgrade(perk);
    user.ClaimReward(game::RewardItem(game::RewardType::Coin, 2400));
    user.ClaimReward(game::RewardItem(game::RewardType::Gem, 30));
}

// A sandy floor under the window, standing in for the site the 3D pass would draw.
void Floor(engine::World& world)
{
    engine::GameObject& floor = world.CreateObject("Floor");
    floor.AddComponent<engine::ui::RectTransform>();
    floor.AddComponent<engine::ui::Canvas>().SetSortingOrder(-10);
    floor.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromHex(0xE2B878));
    world.MarkPersistent(floor);
}

std::vector<std::string> OutsideTheScreen(engine::ui::Canvas& canvas)
{
    canvas.Refresh();
    const engine::Vec2 size = canvas.Size();
    std::vector<std::string> outside;
    for (const engine::ui::Canvas::Item& item : canvas.Items())
    {
        const engine::ui::Rect& r = item.rect;
        constexpr float SHADOW = 2.0f;
        if (item.alpha > 0.01f && (r.min.x < -SHADOW || r.min.y < -SHADOW || r.max.x > size.x + SHADOW ||
                                   r.max.y > size.y + SHADOW))
            outside.push_back(item.graphic->Owner().Name());
    }
    return outside;
}

// Names of the window's drawn parts that the currency bar, drawn over every window, covers.
std::vector<std::string> UnderTheCurrencyBar(engine::ui::Canvas& canvas, engine::GameObject& window)
{
    canvas.Refresh();
    engine::Transform* bar = canvas.Owner().GetTransform().Find("CurrencyBar");
    if (!bar)
        return {"no currency bar"};
    std::vector<engine::ui::Rect> covered;
    for (const engine::ui::Canvas::Item& item : canvas.Items())
        if (item.alpha > 0.01f && item.graphic->GetTransform().IsChildOf(*bar))
            covered.push_back(item.rect);
    std::vector<std::string> hidden;
    for (const engine::ui::Canvas::Item& item : canvas.Items())
    {
        engine::Transform& part = item.graphic->GetTransform();
        if (item.alpha <= 0.01f || &part == &window.GetTransform() || !part.IsChildOf(window.GetTransform()))
            continue; // the window's backdrop sheet lies under everything
        for (const engine::ui::Rect& r : covered)
            if (item.rect.min.x < r.max.x && r.min.x < item.rect.max.x && item.rect.min.y < r.max.y &&
                r.min.y < item.rect.max.y)
            {
                hidden.push_back(item.graphic->Owner().Name());
                break;
            }
    }
    return hidden;
}

std::string TextOf(engine::GameObject& row, const char* part)
{
    for (auto* label : row.GetComponentsInChildren<engine::ui::Label>(false))
        if (label->Owner().Name() == part)
            return label->Text();
    return "";
}

// The offscreen frame the pictures are drawn into, made only when pictures are asked for.
struct Pictures
{
    std::string folder;
    std::string suffix; // after each picture's name: the screen's size unless it is the design one
    std::unique_ptr<engine::Window> window;
    engine::ui::CanvasRenderer renderer;

    explicit Pictures(engine::IVec2 screen)
    {
        if (screen != DESIGN_SCREEN)
            suffix = "_" + std::to_string(screen.x) + "x" + std::to_string(screen.y);
        const char* dir = std::getenv("QD_SCREENSHOT_DIR");
        folder = dir ? dir : "";
        if (folder.empty())
            return;
        window = engine::Window::Create(
            {.width = screen.x, .height = screen.y, .title = "upgrade window", .highDpi = false});
        if (!window)
            return;
        window->MakeCurrent();
        EXPECT_TRUE(renderer.Initialize());
        std::filesystem::create_directories(folder);
    }
    ~Pictures()
    {
        if (renderer.IsInitialized())
            renderer.Shutdown();
    }
    void Take(engine::ui::CanvasSystem& canvases, const std::string& name)
    {
        if (folder.empty())
            return;
        ASSERT_NE(window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
        renderer.Render(canvases, window->DrawableSize());
        const engine::Image frame = engine::Screenshot::ReadFrame(window->DrawableSize());
        ASSERT_FALSE(frame.Empty()) << name;
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/" + name + suffix + ".png", frame)) << name;
    }
};

class UpgradeScreenshots : public testing::TestWithParam<engine::IVec2>
{
};

TEST_P(UpgradeScreenshots, EveryTabReadsItsPerksAndPrices)
{
    const engine::IVec2 screen = GetParam();
    Pictures pictures(screen); // the GL context comes before the run's canvases
    UpgradeWindowRun run{engine::Vec2(screen)};
    ASSERT_NE(run.window, nullptr);
    Floor(run.world);
    Progress(*run.user);
    game::UpgradeWindow* window = run.window;

    const std::vector<Shot> shots{
        {"upgrade_drill",
         {UpgradeGroupType::Boer, UpgradeGroupType::Truck},
         std::nullopt,
         {CurrencyType::Coin, CurrencyType::Ads, CurrencyType::Coin}},
        {"upgrade_truck",
         {UpgradeGroupType::Boer, UpgradeGroupType::Truck},
         UpgradeGroupType::Truck,
         {CurrencyType::Coin, CurrencyType::Coin, CurrencyType::Free}},
        {"upgrade_fuel_station",
         {UpgradeGroupType::RefuelingBuilding},
         std::nullopt,
         {CurrencyType::Coin, CurrencyType::Ads, CurrencyType::Coin}},
        {"upgrade_mine",
         {UpgradeGroupType::Mine},
         std::nullopt,
         {CurrencyType::Gem, CurrencyType::Gem, CurrencyType::Coin}},
        {"upgrade_rickshaw",
         {UpgradeGroupType::Rickshaw},
         std::nullopt,
         {CurrencyType::Ads, CurrencyType::Gem}},
    };
    for (const Shot& shot : shots)
    {
        run.Open(shot.tabs);
        if (shot.pressedTab)
        {
            const auto& tabs = window->Tabs();
            auto tab =
                std::find_if(tabs.begin(), tabs.end(),
                             [&](game::UITab* t)
                             { return t->Owner().IsActiveSelf() && t->GroupType() == *shot.pressedTab; });
            ASSERT_NE(tab, tabs.end()) << shot.name;
            run.Press((*tab)->Owner());
            EXPECT_EQ(window->SelectedGroupType(), *shot.pressedTab)
                << shot.name << ": the tab took the press";
        }

        std::vector<CurrencyType> prices;
        for (game::UIPerkItem* row : window->PerkItems())
        {
            if (!row->Owner().IsActiveSelf())
                continue;
            EXPECT_FALSE(TextOf(row->Owner(), "Name").empty()) << shot.name;
            EXPECT_FALSE(TextOf(row->Owner(), "Description").empty()) << shot.name;
            game::UIUniversalButton* price = row->PriceButton();
            prices.push_back(price->Owner().IsActiveSelf() ? price->Price().Type : CurrencyType::Free);
        }
        EXPECT_EQ(prices, shot.prices) << shot.name;
        EXPECT_EQ(OutsideTheScreen(*run.ui->Camera()), std::vector<std::string>{}) << shot.name;
        EXPECT_EQ(TextsThatDoNotFit(*run.ui->Camera()), std::vector<std::string>{}) << shot.name;
        EXPECT_EQ(CharactersWithoutGlyph(*run.ui->Camera(), run.canvases.GetFont()),
                  std::vector<std::string>{})
            << shot.name;
        EXPECT_EQ(UnderTheCurrencyBar(*run.ui->Camera(), window->Owner()), std::vector<std::string>{})
            << shot.name;
        pictures.Take(run.canvases, shot.name);
    }

    // A level bought for an advert: the advert's overlay counting down over the window.
    game::PublisherAdvertsStandIn& adverts = run.Adverts();
    run.Open();
    run.Press(run.Row(UpgradePerkType::SawSize).PriceButton()->Owner());
    ASSERT_TRUE(adverts.IsShowing());
    EXPECT_EQ(OutsideTheScreen(*run.ui->Camera()), std::vector<std::string>{}) << "advert";
    pictures.Take(run.canvases, "upgrade_advert");
    adverts.Close();
}
INSTANTIATE_TEST_SUITE_P(Phones, UpgradeScreenshots,
                         testing::Values(DESIGN_SCREEN, engine::IVec2{1080, 2340}, engine::IVec2{720, 1280}),
                         [](const testing::TestParamInfo<engine::IVec2>& param)
                         { return std::to_string(param.param.x) + "x" + std::to_string(param.param.y); });
} // namespace
} // namespace content
