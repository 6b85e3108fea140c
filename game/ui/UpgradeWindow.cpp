/*
 * Preload builds a pool of perk rows and tabs, and Refresh fills or hides them to suit the
 * selected group. On opening, OnShow reads the offered groups from the shared window data and
 * picks the starting tab, after which the base class calls Refresh. While the window is enabled, a
 * tab click, a replaced upgrade entry or a currency change leads back to Refresh. Close switches
 * to the game window, and OnHide tries an interstitial and plays a sound before the base class
 * hides the object.
 */
#include "game/ui/UpgradeWindow.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/progress/IUser.h"
#include "game/services/AdvertisingPlacement.h"
#include "game/shared/EnumNames.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/GameWindow.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UISystem.h"
#include "game/ui/UITab.h"

namespace game
{
// Parameters taken as pointers may be null and are checked before use. Those taken as references
// must outlive the window, because only their addresses are kept.
void UpgradeWindow::Construct(IUser* user, UISystem& uiSystem, InGameDataContainer& inGameDataContainer,
                              UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                              HapticFeedbackManager* hapticFeedbackManager,
                              UIIntermissionController* intermissionController,
                              IRemoteConfigService& remoteConfigService)
{
    Window::Construct(user, uiSystem);
    _inGameDataContainer = &inGameDataContainer;
    _upgradeSettings = &upgradeSettings;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
    _intermissionController = intermissionController;
    _remoteConfigService = &remoteConfigService;
}

void UpgradeWindow::Preload()
{
    Window::Preload();
    // The pool is sized for the largest group so that every group fits: groups of 3, 5 and 2 perks
    // need 5 rows.
    std::size_t rowCount = 0;
    for (const UpgradeConfig& group : _upgradeSettings->Presets())
        rowCount = std::max(rowCount, group.UpgradePerkPresets.size());
    engine::Transform* perkParent = _perkParent ? &_perkParent->GetTransform() : &Owner().GetTransform();
    for (std::size_t i = 0; i < rowCount; ++i)
    {
        engine::GameObject* row = GetWorld().Templates().Instantiate(PERK_TEMPLATE, perkParent);
        // A template that gives no object or lacks the component adds nothing, so the pool can end
        // up smaller than rowCount. Refresh therefore goes by the pool's own size.
        if (UIPerkItem* item = row ? row->GetComponent<UIPerkItem>() : nullptr)
        {
            item->Preload();
            _perkItems.push_back(item);
        }
    }
    engine::Transform* tabParent = _tabParent ? &_tabParent->GetTransform() : &Owner().GetTransform();
    // One tab per named group is enough for an offer without repeats. The group set here is
    // provisional, as Refresh assigns the offered groups by position.
    for (const auto& [groupType, name] : EnumTraits<UpgradeGroupType>::VALUES)
    {
        engine::GameObject* object = GetWorld().Templates().Instantiate(TAB_TEMPLATE, tabParent);
        if (UITab* tab = object ? object->GetComponent<UITab>() : nullptr)
        {
            tab->Setup(groupType);
            _tabs.push_back(tab);
        }
    }
}

void UpgradeWindow::OnEnable()
{
    Window::OnEnable();
    // The base class empties _container on disable, so this subscription has to be made again on
    // each enable.
    if (_user)
        _container.Subscribe(_user->Upgrades().ObserveReplace(), [this](const auto&) { Refresh(); });
    for (UITab* tab : _tabs)
        _tabSubscriptions.push_back(
            tab->Clicked.Subscribe([this](UpgradeGroupType groupType) { SelectGroup(groupType); }));
}

void UpgradeWindow::OnDisable()
{
    Window::OnDisable();
    // Without this, each enable would add another set of handles to those of the previous one.
    _tabSubscriptions.clear();
}

void UpgradeWindow::Start()
{
    Window::Start();
    if (_button)
        _button->Clicked.Add([this] { Close(); });
    if (_settingsButton)
    {
        _settingsButton->Clicked.Add([this] { System().ShowWindow<SettingsPopup>(); });
    }
}

void UpgradeWindow::OnShow()
{
    Window::OnShow();
    // Must come before SelectInitialTab, which chooses from this list. An empty list makes Refresh
    // hide the tabs.
    _availableTabs = GetDataValue<std::vector<UpgradeGroupType>>(UIDataKeys::UpgradeWindowTypesKey);
    SelectInitialTab();
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::UIUpgradeWindowShow);
}

bool UpgradeWindow::HasAffordablePerk(UpgradeGroupType groupType) const
{
    const UpgradeConfig* group = _upgradeSettings->GetUpgradeConfig(groupType);
    if (!group || !_user)
        return false;
    for (const UpgradePerkConfig& perk : group->UpgradePerkPresets)
    {
        // A perk without stages has no price to compare.
        if (perk.PerkStages.empty())
            continue;
        // A perk at its last level counts with its last price (the table clamps).
        const PerkLevel price = perk.GetModifiedLevelUpgrade(_user->GetUpgradeLevel(perk.Type) + 1, *_user);
        if (_user->CanPurchase(price.CurrencyType, price.UpgradeCost))
            return true;
    }
    return false;
}

void UpgradeWindow::SelectInitialTab()
{
    // With nothing on offer the earlier selection stays.
    if (_availableTabs.empty())
        return;
    // The first group is the answer when nothing is affordable. If only the second and third
    // groups have an affordable perk, the loop stops at the second.
    _selectedGroupType = _availableTabs.front();
    for (UpgradeGroupType groupType : _availableTabs)
    {
        if (HasAffordablePerk(groupType))
        {
            _selectedGroupType = groupType;
            return;
        }
    }
}

void UpgradeWindow::SelectGroup(UpgradeGroupType groupType)
{
    _selectedGroupType = groupType;
    Refresh();
}

void UpgradeWindow::Refresh()
{
    for (std::size_t i = 0; i < _tabs.size(); ++i)
    {
        // Tabs and offered groups are matched by index: with two groups and five tabs, tabs 0 and
        // 1 are set up and tabs 2 to 4 are hidden.
        if (i < _availableTabs.size())
            _tabs[i]->Setup(_availableTabs[i]);
        else
            _tabs[i]->Hide();
        _tabs[i]->Refresh(_selectedGroupType);
    }
    const UpgradeConfig* group = _upgradeSettings->GetUpgradeConfig(_selectedGroupType);
    // A group without settings counts as zero perks, which hides the rows and keeps the loop from
    // dereferencing the null group.
    const std::size_t perkCount = group ? group->UpgradePerkPresets.size() : 0;
    for (std::size_t i = 0; i < _perkItems.size(); ++i)
    {
        if (i < perkCount)
            _perkItems[i]->Setup(_selectedGroupType, group->UpgradePerkPresets[i].Type);
        else
            _perkItems[i]->Hide();
    }
}

void UpgradeWindow::Close()
{
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    System().ShowWindow<GameWindow>();
    _inGameDataContainer->SetPlayerState(PlayerStateType::Truck);
}

engine::Task<> UpgradeWindow::OnHide(bool isAnimationNeeded)
{
    // The remote switch and the controller are both needed. The call's result is not used, so
    // hiding goes on whether or not an advert was shown.
    if (_remoteConfigService->AD_INTERSTITIAL_UPGRADE_CLOSE() && _intermissionController)
        _intermissionController->TryShowInterstitial(AdvertisingPlacement::InterstitialUpgradeClosePlacement,
                                                     false);
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::UIUpgradeWindowHide);
    // Comes last because the base class may wait for the hide animation; the sound would otherwise
    // start only after it.
    co_await Window::OnHide(isAnimationNeeded);
}
} // namespace game
