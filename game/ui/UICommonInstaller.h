#pragma once
// The interface scene's installer: binds the interface's objects in the project container and
// injects again the project objects that were waiting for them (the level flow, the day's
// blackboard, the interstitial countdown), and holds the interface's own settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/ui/ScreenAnnouncerSettings.h"

namespace game
{
class JoystickController;
class UIFlyCurrency;
class UISystem;

class UICommonInstaller : public engine::Component
{
public:
    // Call from the scene's builder once these objects exist, before the scene is injected.
    void InstallBindings(engine::di::Container& container, UISystem& uiSystem, JoystickController* joystick,
                         UIFlyCurrency* flyCurrency);

    ScreenAnnouncerSettings& AnnouncerSettings() { return _screenAnnouncerSettings; }
    void SetAnnouncerSettings(ScreenAnnouncerSettings settings)
    {
        _screenAnnouncerSettings = std::move(settings);
    }

private:
    ScreenAnnouncerSettings _screenAnnouncerSettings;
};
} // namespace game
