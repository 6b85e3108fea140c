/*
 * Ties the game's root, the site reader and the autopilot into one object and hooks it into an
 * application. Install builds the object at once, but the game boots and the autopilot attaches
 * only when the application calls the boot function. The hooks hold a raw pointer, so the returned
 * object must be kept until the exit hooks have run.
 */
#include "app/autopilot/AutoplayGame.h"

#include "app/run/Application.h"
#include "engine/core/World.h"

namespace app::autopilot
{
AutoplayGame::AutoplayGame(Application& application, AutopilotSettings settings)
    : _world(application.GetWorld()),
      _root(application.GetWorld(),
            content::GameBootOptions{application.Options().dataDir, application.Options().remoteConfig, ""}),
      _site(application.GetWorld(), _root.Container()),
      _pilot(application, _root.Container(), settings, [this] { return _site.Look(); })
{
}

AutoplayGame::~AutoplayGame()
{
    // Finish comes first because closing an open day still reads the user's upgrades and the
    // world's time. After a normal exit it has already run and does nothing here.
    _pilot.Finish();
    _world.DestroyAll();
}

std::shared_ptr<AutoplayGame> AutoplayGame::Install(Application& application)
{
    AutopilotSettings settings;
    settings.days = application.Options().days;
    return Install(application, settings);
}

std::shared_ptr<AutoplayGame> AutoplayGame::Install(Application& application, AutopilotSettings settings)
{
    auto game = std::make_shared<AutoplayGame>(application, settings);
    AutoplayGame* raw = game.get(); // the launcher keeps it for the whole run
    application.SetBoot(
        [raw](engine::World&, const AppOptions&)
        {
            raw->_root.Boot();
            raw->_pilot.Attach();
        });
    // Exit hooks run last added first: the report, then the game's last save.
    application.AddExitHook([raw] { raw->_root.Shutdown(); });
    application.AddExitHook([raw] { raw->_pilot.Finish(); });
    return game;
}
} // namespace app::autopilot
