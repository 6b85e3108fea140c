#pragma once
// The interface scene's installer: binds the interface's objects in the project container and
// injects again the project objects that were waiting for them (the level flow, the day's
// blackboard, the interstitial countdown, the rate-us request), and holds the interface's own
// settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
// Complete types for the container's injection of Construct.
#include "game/services/IAdvertisingService.h"
#include "game/services/IRateUsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/ScreenAnnouncerSettings.h"

namespace game
{
class JoystickController;
class UIFlyCurrency;
class UISystem;

class UICommonSceneInstaller : public engine::Component
{
public:
    // Pointers: a scene test may build the interface over a project that lacks some of them.
    void Construct(LevelFlowController* levelFlowController, InGameDataContainer* inGameDataContainer,
                   UIIntermissionController* intermissionController, IRateUsService* rateUsService,
                   IAdvertisingService* advertisingService);

    // The scene's own objects, set by the scene's builder before the bindings are installed.
    void SetParts(UISystem* uiSystem, JoystickController* joystickController, UIFlyCurrency* flyCurrency)
    {
        _uiSystem = uiSystem;
        _joystickController = joystickController;
        _flyCurrency = flyCurrency;
    }

    // Run once the installer itself is injected; `projectContainer` is the project-wide container.
    void InstallBindings(engine::di::Container& projectContainer);

    ScreenAnnouncerSettings& AnnouncerSettings() { return _screenAnnouncerSettings; }
    void SetAnnouncerSettings(ScreenAnnouncerSettings settings)
    {
        _screenAnnouncerSettings = std::move(settings);
    }

private:
    void InjectWaitingObjects(engine::di::Container& projectContainer);

    UISystem* _uiSystem = nullptr;
    JoystickController* _joystickController = nullptr;
    UIFlyCurrency* _flyCurrency = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRateUsService* _rateUsService = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    ScreenAnnouncerSettings _screenAnnouncerSettings;
};
} // namespace game
