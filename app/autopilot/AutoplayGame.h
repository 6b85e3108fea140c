#pragma once
// The game with the autopilot at its controls, plugged into an application: the game's root
// boots as in a normal run, then the autopilot takes over; at the end it prints its report and
// the game saves as usual.
#include <memory>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SiteReader.h"
#include "content/boot/GameRoot.h"

namespace app
{
class Application;
}

namespace app::autopilot
{
class AutoplayGame
{
public:
    AutoplayGame(Application& application, AutopilotSettings settings);
    // The scene's objects go first: their last calls still reach the project's objects.
    ~AutoplayGame();
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    // For the launcher: reads --days from the application's options.
    static std::shared_ptr<AutoplayGame> Install(Application& application);
    // Same, with the autopilot's settings given.
    static std::shared_ptr<AutoplayGame> Install(Application& application, AutopilotSettings settings);

    content::GameRoot& Root() { return _root; }
    Autopilot& Pilot() { return _pilot; }

private:
    engine::World& _world;
    content::GameRoot _root;
    SiteReader _site;
    Autopilot _pilot;
};
} // namespace app::autopilot
