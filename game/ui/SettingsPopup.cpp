/*
 * Connects the three switches to the stored settings and may ask for an interstitial when the
 * popup closes. LocalConfig holds the real state: a click reads it, stores the opposite, applies
 * the change and returns the new value, which ToggleButton then draws. OnShow sets all this up
 * again on each showing, and it also records the flag that OnHide later reads.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "game/progress/LocalConfig.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/UIDataKeys.h"

namespace game
{
void SettingsPopup::Construct(IUser* user, UISystem& uiSystem, AudioManager* audioManager,
                              UIIntermissionController* intermissionController,
                              IRemoteConfigService* remoteConfigService)
{
    Window::Construct(user, uiSystem);
    _audioManager = audioManager;
    _intermissionController = intermissionController;
    _remoteConfigService = remoteConfigService;
}

void SettingsPopup::OnShow()
{
    Window::OnShow();
    // Read on each showing, with false as the default, so that OnHide judges by how the popup was
    // opened this time.
    _isInvokedFromGameWindow = GetDataValue<bool>(UIDataKeys::SettingIsInvokedFromGameWindowKey, false);
    if (_versionLabel)
        _versionLabel->SetText(std::string(VERSION_PREFIX) + engine::Device::VersionText());
    // Setup replaces the callback of the previous showing and redraws the switch from the stored
    // value, so a change made elsewhere in the meantime is picked up.
    if (_musicButton)
        _musicButton->Setup(LocalConfig::IsMusicEnabled(),
                            [this]
                            {
                                // The new state comes from the stored setting, not from what the
                                // button shows. If music is stored as on, `on` becomes false,
                                // false is saved, the music stops, and the returned false draws
                                // the switch as off.
                                const bool on = !LocalConfig::IsMusicEnabled();
                                LocalConfig::SetIsMusicEnabled(on);
                                if (_audioManager)
                                {
                                    if (on)
                                        _audioManager->PlayMusic(SoundType::MusicSceneAmbient);
                                    else
                                        _audioManager->StopMusic();
                                }
                                return on;
                            });
    if (_soundButton)
        _soundButton->Setup(LocalConfig::IsSoundEnabled(),
                            [this]
                            {
                                const bool on = !LocalConfig::IsSoundEnabled();
                                LocalConfig::SetIsSoundEnabled(on);
                                // Switching sound on starts nothing by itself. Switching it off
                                // calls Stop2DSound once with each value of its flag, so both
                                // cases are covered.
                                if (!on && _audioManager)
                                {
                                    _audioManager->Stop2DSound(true);
                                    _audioManager->Stop2DSound(false);
                                }
                                return on;
                            });
    if (_vibrationButton)
        _vibrationButton->Setup(LocalConfig::IsHapticEnabled(),
                                []
                                {
                                    const bool on = !LocalConfig::IsHapticEnabled();
                                    LocalConfig::SetIsHapticEnabled(on);
                                    return on;
                                });
}

engine::Task<> SettingsPopup::OnHide(bool isAnimationNeeded)
{
    // The interstitial needs all of these: opened from the game window, the remote setting on, and
    // a controller present. It is requested before the base class begins hiding the popup.
    if (_isInvokedFromGameWindow && _remoteConfigService &&
        _remoteConfigService->AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE() && _intermissionController)
        _intermissionController->TryShowInterstitial(CLOSE_PLACEMENT, true);
    // This task finishes only after the base class's hide has finished, so whoever awaits it also
    // waits for that.
    co_await Window::OnHide(isAnimationNeeded);
}
} // namespace game
