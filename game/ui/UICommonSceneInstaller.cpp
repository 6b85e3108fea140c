#include "game/ui/UICommonSceneInstaller.h"

#include "game/player/JoystickController.h"
#include "game/services/IAdvertisingService.h"
#include "game/services/RateUsPopupService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/UIFlyCurrency.h"
#include "game/ui/UISystem.h"

namespace game
{
void UICommonSceneInstaller::Construct(LevelFlowController* levelFlowController,
                                       InGameDataContainer* inGameDataContainer,
                                       UIIntermissionController* intermissionController,
                                       IRateUsService* rateUsService, IAdvertisingService* advertisingService)
{
    _levelFlowController = levelFlowController;
    _inGameDataContainer = inGameDataContainer;
    _intermissionController = intermissionController;
    _rateUsService = rateUsService;
    _advertisingService = advertisingService;
}

void UICommonSceneInstaller::InstallBindings(engine::di::Container& projectContainer)
{
    if (_uiSystem)
        projectContainer.Rebind<UISystem>(*_uiSystem);
    if (_joystickController)
        projectContainer.Rebind<JoystickController>(*_joystickController);
    if (_flyCurrency)
        projectContainer.Rebind<UIFlyCurrency>(*_flyCurrency);
    projectContainer.Rebind<ScreenAnnouncerSettings>(_screenAnnouncerSettings);
    InjectWaitingObjects(projectContainer);
}

// These objects were made before the interface existed, so their optional links to it (and the
// countdown's link to the adverts, made before the services) are still empty.
void UICommonSceneInstaller::InjectWaitingObjects(engine::di::Container& projectContainer)
{
    if (_levelFlowController)
    {
        projectContainer.Inject(*_levelFlowController);
        _levelFlowController->SetAdvertisingService(_advertisingService);
    }
    if (_inGameDataContainer)
        projectContainer.Inject(*_inGameDataContainer);
    if (_intermissionController)
    {
        projectContainer.Inject(*_intermissionController);
        _intermissionController->SetAdvertisingService(_advertisingService);
    }
    // The rate-us request opens its popup through the window system bound above.
    if (auto* popupService = dynamic_cast<RateUsPopupService*>(_rateUsService))
        projectContainer.Inject(*popupService);
    // The advertising service takes nothing from the interface; injecting it again would only
    // make it bring a second advert provider, so it is left as it was made.
}
} // namespace game
