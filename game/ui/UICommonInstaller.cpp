/*
 * Binds the interface's objects into the container, then updates objects that already live there.
 * The order matters: injecting again can only supply the interface objects once they are bound.
 */
#include "game/ui/UICommonInstaller.h"

#include "game/player/JoystickController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/UIFlyCurrency.h"
#include "game/ui/UISystem.h"

namespace game
{
void UICommonInstaller::InstallBindings(engine::di::Container& container, UISystem& uiSystem,
                                        JoystickController* joystick, UIFlyCurrency* flyCurrency)
{
    container.Rebind<UISystem>(uiSystem);
    // A missing joystick or fly currency leaves its existing binding, if there is one, untouched.
    if (joystick)
        container.Rebind<JoystickController>(*joystick);
    if (flyCurrency)
        container.Rebind<UIFlyCurrency>(*flyCurrency);
    container.Rebind<ScreenAnnouncerSettings>(_screenAnnouncerSettings);

    // Their optional links to the interface were empty when the project was installed.
    IAdvertisingService* adverts = AdvertisingAccess::Resolve(container);
    if (auto* levelFlow = container.TryResolve<LevelFlowController>())
    {
        // The advertising service is handed over by its setter, separately from the injection.
        container.Inject(*levelFlow);
        levelFlow->SetAdvertisingService(adverts);
    }
    if (auto* dataContainer = container.TryResolve<InGameDataContainer>())
        container.Inject(*dataContainer);
    // This one is not injected again; it only receives the advertising service.
    if (auto* intermission = container.TryResolve<UIIntermissionController>())
        intermission->SetAdvertisingService(adverts);
}
} // namespace game
