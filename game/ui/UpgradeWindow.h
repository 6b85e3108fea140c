/*
 * The window keeps two reusable pools, perk rows and tabs, and a selected group that decides what
 * they show. Construct and SetParts supply the settings and the parents that Preload needs to fill
 * the pools. Each opening replaces the list of offered groups, and the selection then follows that
 * list or a tab click.
 */
#pragma once
// The upgrade window opened by an upgrade stand: one tab per group the stand offers, one row per
// perk of the selected group. It opens on the first group with something the player can afford.
#include <vector>

#include "engine/reactive/Subscription.h"

#include "game/shared/UpgradeGroupType.h"
#include "game/ui/Window.h"

// Complete types for the container's injection of Construct.
#include "game/config/IRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/UISystem.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
}

namespace game
{
class AudioManager;
class HapticFeedbackManager;
class IRemoteConfigService;
class InGameDataContainer;
class UIIntermissionController;
class UIPerkItem;
class UITab;
class UpgradeSettings;

class UpgradeWindow : public Window
{
public:
    // Preload instantiates these templates by name; the first must carry a UIPerkItem and the
    // second a UITab to join its pool.
    static constexpr const char* PERK_TEMPLATE = "UpgradePerkItem";
    static constexpr const char* TAB_TEMPLATE = "UpgradeTab";

    void Construct(IUser* user, UISystem& uiSystem, InGameDataContainer& inGameDataContainer,
                   UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                   HapticFeedbackManager* hapticFeedbackManager,
                   UIIntermissionController* intermissionController,
                   IRemoteConfigService& remoteConfigService);

    bool IsPopup() const override { return false; }
    // Call once, after Construct: it reads the upgrade settings, and a second call would append a
    // second set of rows and tabs.
    void Preload() override;

    UpgradeGroupType SelectedGroupType() const { return _selectedGroupType; }
    // Entry i belongs to the tab at index i.
    const std::vector<UpgradeGroupType>& AvailableTabs() const { return _availableTabs; }
    // The whole pool, hidden rows included, so its size is not the number of perks on display.
    const std::vector<UIPerkItem*>& PerkItems() const { return _perkItems; }
    const std::vector<UITab*>& Tabs() const { return _tabs; }
    // A tab's click: selects its group.
    void SelectGroup(UpgradeGroupType groupType);
    // The close button.
    void Close();

    // Scene building.
    void SetParts(engine::ui::Button* closeButton, engine::GameObject* perkParent,
                  engine::GameObject* tabParent, engine::ui::Button* settingsButton)
    {
        _button = closeButton;
        _perkParent = perkParent;
        _tabParent = tabParent;
        _settingsButton = settingsButton;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnShow() override;
    void Refresh() override;
    engine::Task<> OnHide(bool isAnimationNeeded) override;

private:
    void SelectInitialTab();
    bool HasAffordablePerk(UpgradeGroupType groupType) const;

    // Set by SetParts. A missing parent is replaced by the window's own object, and a missing
    // button is simply not connected.
    engine::ui::Button* _button = nullptr;
    engine::GameObject* _perkParent = nullptr;
    engine::GameObject* _tabParent = nullptr;
    engine::ui::Button* _settingsButton = nullptr;
    // Survives hiding, and changes on the next opening only if that opening offers a group.
    UpgradeGroupType _selectedGroupType = UpgradeGroupType::Boer;
    std::vector<UpgradeGroupType> _availableTabs;
    // Rows and tabs are components of instantiated objects; this class holds plain pointers and
    // never deletes them.
    std::vector<UIPerkItem*> _perkItems;
    std::vector<UITab*> _tabs;
    // Filled on enable with one entry per tab and emptied on disable.
    std::vector<engine::Subscription> _tabSubscriptions;

    // The container, the upgrade settings and the remote configuration are used without a null
    // check, so Construct must run before the window is used.
    InGameDataContainer* _inGameDataContainer = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    AudioManager* _audioManager = nullptr;
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
};
} // namespace game
