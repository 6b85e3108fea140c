// quarryday: parses the command line and runs the game.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/run/Application.h"
#include "app/run/Launcher.h"

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // The game's composition root goes in here: application.SetBoot(...).
    return app::Launcher::Main(args, std::cout, std::cerr, [](app::Application&) {});
}
