/*
 * Turns the command line into an exit status. Bad flags, --help and --version are answered before
 * an Application exists; otherwise the game is installed into one, run, and taken down in a fixed
 * order.
 */
#include "app/run/Launcher.h"

#include <ostream>
#include <string>

#include "app/run/AppOptions.h"
#include "app/run/AppVersion.h"
#include "app/run/Application.h"

namespace app
{
int Launcher::Main(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   const Install& install)
{
    std::string error;
    const auto options = AppOptions::Parse(args, error);
    if (!options)
    {
        err << "quarryday: " << error << "\nRun 'quarryday --help' for the list of flags.\n";
        return EXIT_USAGE;
    }
    if (options->help)
    {
        out << AppOptions::HelpText();
        return 0;
    }
    if (options->version)
    {
        out << "quarryday " << AppVersion() << "\n";
        return 0;
    }
    // Declared before the game, so the game is released first even when an exception leaves this
    // function.
    Application application(*options);
    std::shared_ptr<void> game = install ? install(application) : nullptr;
    const int status = application.Run();
    // The game's objects go while the game's services they were given still exist.
    application.DestroyObjects();
    game.reset();
    return status;
}
} // namespace app
