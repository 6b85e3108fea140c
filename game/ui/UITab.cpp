/*
 * Shows one upgrade group as a tab and reports presses on it. Setup gives the tab its group, and
 * Refresh then compares that group with the selected one, so they have to run in that order. A
 * press only raises Clicked; the selected look changes when Refresh is called.
 */
#include "game/ui/UITab.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "game/config/UpgradeSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/shared/EnumNames.h"
#include "game/ui/UpgradeIcons.h"

namespace game
{
void UITab::Construct(UpgradeSettings& upgradeSettings, AudioManager* audioManager,
                      HapticFeedbackManager* hapticFeedbackManager)
{
    _upgradeSettings = &upgradeSettings;
    _audioManager = audioManager;
    _hapticFeedbackManager = hapticFeedbackManager;
}

void UITab::Start()
{
    // Hooked up once in Start, so repeated Setup calls do not add further handlers.
    if (_button)
        _button->Clicked.Add([this] { OnClicked(); });
}

void UITab::Setup(UpgradeGroupType groupType)
{
    _groupType = groupType;
    Owner().SetActive(true);
    const UpgradeVisualConfig* visual =
        _upgradeSettings ? _upgradeSettings->GetUpgradeVisualConfig(groupType) : nullptr;
    // Without a visual config the tab falls back to the enum's name and the built-in group icon.
    if (_groupLabel)
        _groupLabel->SetText(visual ? visual->Name : EnumToString(groupType));
    if (_groupImage)
        UpgradeIcons::Apply(*_groupImage, visual ? visual->Icon : std::string(),
                            UpgradeIcons::GroupIcon(groupType));
}

void UITab::Refresh(UpgradeGroupType selectedGroupType)
{
    _isSelected = _groupType == selectedGroupType;
    if (_activeGroup)
        _activeGroup->SetActive(_isSelected);
    // The two groups are exact opposites, so only one of them is on after a refresh.
    if (_disabledGroup)
        _disabledGroup->SetActive(!_isSelected);
    if (_groupLabel)
        _groupLabel->Owner().SetActive(_isSelected);
    if (_groupImage)
        _groupImage->SetColor(_isSelected ? _activeColor : _disabledColor);
}

void UITab::Hide()
{
    Owner().SetActive(false);
}

void UITab::OnClicked()
{
    // Pressing the selected tab gives no event, vibration or sound.
    if (_isSelected)
        return;
    // Listeners run before the haptic and the sound, and may already call Refresh from here.
    Clicked.Raise(_groupType);
    if (_hapticFeedbackManager)
        _hapticFeedbackManager->Trigger(HapticType::Light);
    if (_audioManager)
        _audioManager->Play2DSound(SoundType::UIUpgradeChangeTab);
}
} // namespace game
