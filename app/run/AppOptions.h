#pragma once
// The command line of the quarryday executable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app
{
struct AppOptions
{
    bool help = false;
    bool version = false;
    bool headless = false;  // no window, renderer or sound device; fixed 1/60 s frames
    bool autoplay = false;  // the autopilot plays through the real touch input
    int days = 0;           // days to play before quitting; 0 = no limit
    std::uint64_t seed = 1; // the one random source of the run
    bool seedGiven = false;
    std::string dataDir;          // empty: the platform's user data folder
    std::string remoteConfig;     // a JSON file of remote variables; empty: built-in defaults
    std::string screenshot;       // a PNG written after the last frame
    double screenshotEvery = 0.0; // seconds of game time between saved frames; 0 = none
    std::string screenshotDir;    // where those frames go
    int frames = 0;               // frames to run before quitting; 0 = no limit
    int width = 540;              // window size in points
    int height = 960;
    bool sizeGiven = false;

    static constexpr int DEFAULT_SCREENSHOT_FRAMES = 60;

    // Parses the arguments after the program name. Empty, with `error` set to a message for the
    // player, on an unknown flag, a missing or bad value, or flags that cannot go together.
    static std::optional<AppOptions> Parse(const std::vector<std::string_view>& args, std::string& error);
    static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
    // The text printed by --help.
    static std::string HelpText();
};
} // namespace app
