#pragma once
// What main() does: reads the command line, answers --help and --version, or runs the game.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

namespace app
{
class Application;

class Launcher
{
public:
    static constexpr int EXIT_USAGE = 2; // an unknown flag or a bad value

    // Plugs the game into the application (its boot, exit hooks, a frame host) before it runs;
    // what it returns (the game's root) lives until the run ends, and goes before the application.
    using Install = std::function<std::shared_ptr<void>(Application&)>;

    // `args` are the arguments after the program name. Returns the process exit status.
    static int Main(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                    const Install& install = {});
};
} // namespace app
