#pragma once
// One run of the game's project and interface scene on a started day, with the upgrade window of
// the interface at hand, pressed through the real input path, and the advert provider of the run.
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "game/services/OrvexAdvertisingService.h"
#include "game/services/PublisherAdvertsStandIn.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UpgradeWindow.h"
#include "tests/content/ui/DayCycleRun.h"

namespace content
{
struct UpgradeWindowRun : DayCycleRun
{
    game::UpgradeWindow* window = nullptr;

    explicit UpgradeWindowRun(engine::Vec2 screen = {1080.0f, 1920.0f}) : DayCycleRun(screen)
    {
        StartDay();
        window = ui->Find<game::UpgradeWindow>();
    }
    // Opens the window with the tabs of a stand, from the game window.
    void Open(std::vector<game::UpgradeGroupType> tabs = {game::UpgradeGroupType::Boer,
                                                          game::UpgradeGroupType::Truck})
    {
        ui->ShowWindow<game::GameWindow>();
        Advance(0.6f);
        ui->ShowWindow<game::UpgradeWindow>({{game::UIDataKeys::UpgradeWindowTypesKey, std::move(tabs)}});
        Advance(0.6f);
        ASSERT_EQ(ui->CurrentWindow(), window);
    }
    // The row of a perk on the open tab.
    game::UIPerkItem& Row(game::UpgradePerkType perk)
    {
        for (game::UIPerkItem* row : window->PerkItems())
            if (row->Owner().IsActiveSelf() && row->PerkType() == perk)
                return *row;
        ADD_FAILURE() << "no row for the perk";
        return *window->PerkItems().front();
    }
    // The advert provider of the run, its overlay shown for the seconds a phone would show it.
    game::PublisherAdvertsStandIn& Adverts()
    {
        auto& service =
            dynamic_cast<game::OrvexAdvertisingService&>(container.Resolve<game::IAdvertisingService>());
        auto& adverts = dynamic_cast<game::PublisherAdvertsStandIn&>(service.Adverts());
        adverts.SetOverlaySeconds(game::PublisherAdvertsStandIn::OVERLAY_SECONDS);
        return adverts;
    }
    // A part of the advert overlay on screen, by name; null while none is shown.
    engine::GameObject* OverlayPart(const char* name)
    {
        for (engine::GameObject* root : world.RootObjects())
            if (root->Name() == "AdvertOverlay")
                for (auto* rect : root->GetComponentsInChildren<engine::ui::RectTransform>(true))
                    if (rect->Owner().Name() == name)
                        return &rect->Owner();
        return nullptr;
    }
    void Press(engine::GameObject& part)
    {
        auto* rect = part.GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(part.IsActiveInHierarchy()) << part.Name();
        Tap(ui->Camera()->CanvasToScreen(rect->WorldRect().Center()));
        Advance(0.6f);
    }
};
} // namespace content
