// quarryday: parses the command line and runs the game.
#include <cstdio>
#include <string>

#include "app/run/AppOptions.h"
#include "app/run/AppVersion.h"
#include "app/run/Application.h"
#include "content/boot/GameRoot.h"

namespace
{
constexpr int EXIT_USAGE = 2;
}

int main(int argc, char** argv)
{
    std::string error;
    const auto options = app::AppOptions::Parse(argc, argv, error);
    if (!options)
    {
        std::fprintf(stderr, "quarryday: %s\nRun 'quarryday --help' for the list of flags.\n", error.c_str());
        return EXIT_USAGE;
    }
    if (options->help)
    {
        std::fputs(app::AppOptions::HelpText().c_str(), stdout);
        return 0;
    }
    if (options->version)
    {
        std::printf("quarryday %s\n", app::AppVersion());
        return 0;
    }

    app::Application application(*options);
    // The game's composition root; the window goes in through application.SetHostFactory(...).
    content::GameRoot game(application.GetWorld(), {options->dataDir, options->remoteConfig, ""});
    application.SetBoot([&game](engine::World&, const app::AppOptions&) { game.Boot(); });
    application.AddExitHook([&game] { game.Shutdown(); });
    return application.Run();
}
