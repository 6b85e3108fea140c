// quarryday: parses the command line and runs the game.
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/autopilot/AutoplayGame.h"
#include "app/run/Application.h"
#include "app/run/Launcher.h"
#include "content/boot/GameRoot.h"

namespace
{
// The game's composition root for one run; the window goes in through SetHostFactory(...).
std::shared_ptr<void> InstallGame(app::Application& application)
{
    const app::AppOptions& options = application.Options();
    if (options.autoplay)
        return app::autopilot::AutoplayGame::Install(application);
    auto game = std::make_shared<content::GameRoot>(
        application.GetWorld(), content::GameBootOptions{options.dataDir, options.remoteConfig, ""});
    content::GameRoot* root = game.get(); // owned by the launcher for the run
    application.SetBoot([root](engine::World&, const app::AppOptions&) { root->Boot(); });
    application.AddExitHook([root] { root->Shutdown(); });
    return game;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return app::Launcher::Main(args, std::cout, std::cerr, InstallGame);
}
