/*
 * Declares a popup whose three switches and version label are optional parts, each tested for null
 * when used. SetParts must run before the popup is shown, since OnShow is where the switches get
 * their state and callbacks. The services from Construct are used by those callbacks and by
 * OnHide, so they must outlive the popup.
 */
#pragma once
// The settings: music, sound and vibration switches and the game's version.
#include "game/config/IRemoteConfigService.h"
#include "game/infrastructure/AudioManager.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/Window.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class ToggleButton;

class SettingsPopup : public Window
{
public:
    static constexpr const char* VERSION_PREFIX = "version ";
    // Passed to TryShowInterstitial as the placement name when the popup closes.
    static constexpr const char* CLOSE_PLACEMENT = "ad_interstitial_instant_settings_close";

    void Construct(IUser* user, UISystem& uiSystem, AudioManager* audioManager,
                   UIIntermissionController* intermissionController,
                   IRemoteConfigService* remoteConfigService);
    bool IsPopup() const override { return true; }

    void SetParts(ToggleButton* music, ToggleButton* sound, ToggleButton* vibration,
                  engine::ui::Label* versionLabel)
    {
        _musicButton = music;
        _soundButton = sound;
        _vibrationButton = vibration;
        _versionLabel = versionLabel;
    }

protected:
    void OnShow() override;
    engine::Task<> OnHide(bool isAnimationNeeded) override;

private:
    ToggleButton* _musicButton = nullptr;
    ToggleButton* _soundButton = nullptr;
    ToggleButton* _vibrationButton = nullptr;
    engine::ui::Label* _versionLabel = nullptr;
    // Carried from OnShow to OnHide; while it is false, closing requests no interstitial.
    bool _isInvokedFromGameWindow = false;
    AudioManager* _audioManager = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
};
} // namespace game
