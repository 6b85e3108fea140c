#pragma once
// What main() does: reads the command line, answers --help and --version, or runs the game.
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace app
{
class Application;

class Launcher
{
public:
    static constexpr int EXIT_USAGE = 2; // an unknown flag or a bad value

    // `args` are the arguments after the program name. `install` plugs the game into the
    // application (its boot, a frame host) before it runs. Returns the process exit status.
    static int Main(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                    const std::function<void(Application&)>& install = {});
};
} // namespace app
