/*
 * Turns the command line into AppOptions, or into one error message. A single table of flags
 * drives both sides: Parse looks each argument up with FindFlag and lets the entry's function
 * check and store the value, while HelpText prints the same entries. The first bad argument ends
 * the parse with no options returned. Rules that involve several flags are checked after the loop,
 * when all of them have been read, so the order on the command line does not matter to them.
 */
#include "app/run/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <functional>

namespace app
{
namespace
{
constexpr int MAX_COUNT = 100000000; // frames or days
constexpr int MAX_SIDE = 8192;       // window side in points

// One row of the flag table. `apply` stores the value and returns true, or writes the error and
// returns false. A row that sets `secondValue` must set `applySecond` too, because Parse calls it
// without checking.
struct Flag
{
    const char* name;
    const char* value; // the value's placeholder in the help; null for a switch
    const char* help;
    std::function<bool(AppOptions&, std::string_view, std::string&)> apply;
    const char* secondValue = nullptr; // a second value's placeholder, for flags that take two
    std::function<bool(AppOptions&, std::string_view, std::string&)> applySecond = {};
};

// Accepts a number above 0 and up to a million; `out` is untouched on failure.
bool ParseSeconds(std::string_view text, double& out)
{
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5s" fails. Writing the test as !(value > 0.0) also turns
    // away NaN, which would slip past value <= 0.0, and the upper limit stops infinity.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(value > 0.0) ||
        value > 1.0e6)
        return false;
    out = value;
    return true;
}

// Both bounds are included, and `out` changes only on success.
bool ParseInt(std::string_view text, int low, int high, int& out)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and numbers too large for an int come back as an error code; trailing characters,
    // as in "12x", show as `end` stopping early.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

// Refuses 0, which leaves 0 free to mean "not given" for the frame count in Parse.
bool CountFlag(std::string_view flag, std::string_view text, int& out, std::string& error)
{
    if (ParseInt(text, 1, MAX_COUNT, out))
        return true;
    error = std::string(flag) + ": '" + std::string(text) + "' is not a whole number from 1 to " +
            std::to_string(MAX_COUNT);
    return false;
}

bool PathFlag(std::string_view flag, std::string_view text, std::string& out, std::string& error)
{
    if (text.empty())
    {
        error = std::string(flag) + " needs a non-empty path";
        return false;
    }
    out = std::string(text);
    return true;
}

// The table is built on the first call and lives until the program ends, so the pointers FindFlag
// hands out stay valid. Its order is the order of the help text. A switch's function returns the
// value it has just assigned, true, which doubles as its report of success.
const std::vector<Flag>& Flags()
{
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "print this help and exit",
         [](AppOptions& o, std::string_view, std::string&) { return o.help = true; }},
        {"--version", nullptr, "print the version and exit",
         [](AppOptions& o, std::string_view, std::string&) { return o.version = true; }},
        {"--headless", nullptr,
         "run the frame loop with no window or sound, 1/60 s per frame, and print a report",
         [](AppOptions& o, std::string_view, std::string&) { return o.headless = true; }},
        {"--autoplay", nullptr, "let the autopilot play through the touch input",
         [](AppOptions& o, std::string_view, std::string&) { return o.autoplay = true; }},
        {"--days", "N", "quit after playing N days",
         [](AppOptions& o, std::string_view v, std::string& e) { return CountFlag("--days", v, o.days, e); }},
        {"--seed", "N", "seed of the game's random numbers (a whole number, default 1)",
         [](AppOptions& o, std::string_view v, std::string& e)
         {
             std::uint64_t value = 0;
             // Parsing into an unsigned type takes no minus sign, so "-1" is refused instead of
             // wrapping round to a huge seed.
             auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
             if (v.empty() || ec != std::errc() || end != v.data() + v.size())
             {
                 e = "--seed: '" + std::string(v) + "' is not a whole number from 0 to 18446744073709551615";
                 return false;
             }
             o.seed = value;
             // The value alone cannot show whether a seed was asked for, since the default can
             // also be typed by hand.
             o.seedGiven = true;
             return true;
         }},
        {"--data-dir", "DIR",
         "keep the saved progress and settings in DIR (default: the user's data folder; a headless run "
         "without it keeps nothing)",
         [](AppOptions& o, std::string_view v, std::string& e)
         { return PathFlag("--data-dir", v, o.dataDir, e); }},
        {"--remote-config", "FILE", "read remote variables from the JSON file FILE",
         [](AppOptions& o, std::string_view v, std::string& e)
         {
             if (!PathFlag("--remote-config", v, o.remoteConfig, e))
                 return false;
             std::error_code ec;
             // The error-code overload keeps a file system failure from throwing; it then counts
             // as no file and ends in the message below.
             if (!std::filesystem::is_regular_file(o.remoteConfig, ec))
             {
                 e = "--remote-config: no file at '" + o.remoteConfig + "'";
                 return false;
             }
             return true;
         }},
        {"--screenshot", "FILE", "save the last frame as a PNG image in FILE (with --frames N, default 60)",
         [](AppOptions& o, std::string_view v, std::string& e)
         { return PathFlag("--screenshot", v, o.screenshot, e); }},
        {"--screenshot-every", "SECONDS",
         "save a frame as a PNG image in DIR every SECONDS of game time (with --headless too)",
         [](AppOptions& o, std::string_view v, std::string& e)
         {
             if (ParseSeconds(v, o.screenshotEvery))
                 return true;
             e = "--screenshot-every: '" + std::string(v) + "' is not a number of seconds above 0";
             return false;
         },
         "DIR",
         [](AppOptions& o, std::string_view v, std::string& e)
         { return PathFlag("--screenshot-every", v, o.screenshotDir, e); }},
        {"--frames", "N", "quit after N frames",
         [](AppOptions& o, std::string_view v, std::string& e)
         { return CountFlag("--frames", v, o.frames, e); }},
        {"--size", "WxH", "window size in points, for instance 540x960",
         [](AppOptions& o, std::string_view v, std::string& e)
         {
             // "540x960" splits at index 3 into "540" and "960". Only the first x splits, so
             // "1x2x3" leaves "2x3" for the height, which ParseInt refuses.
             const auto x = v.find('x');
             int w = 0;
             int h = 0;
             if (x == std::string_view::npos || !ParseInt(v.substr(0, x), 1, MAX_SIDE, w) ||
                 !ParseInt(v.substr(x + 1), 1, MAX_SIDE, h))
             {
                 e = "--size: '" + std::string(v) + "' is not WIDTHxHEIGHT with each side from 1 to " +
                     std::to_string(MAX_SIDE);
                 return false;
             }
             // Stored only once both sides have parsed, so a bad height never leaves a new width
             // behind.
             o.width = w;
             o.height = h;
             o.sizeGiven = true;
             return true;
         }},
    };
    return flags;
}

// Names must match in full, case included; there are no abbreviations. Null means the flag is
// unknown.
const Flag* FindFlag(std::string_view name)
{
    for (const Flag& flag : Flags())
    {
        if (name == flag.name)
            return &flag;
    }
    return nullptr;
}
} // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string_view>& args, std::string& error)
{
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // "--days=3" becomes the name "--days" and the value "3". The split is at the first equals
        // sign, so later ones stay in the value, as a path may need.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos)
        {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Flag* flag = FindFlag(name);
        if (!flag)
        {
            error = arg.starts_with("-") ? "unknown flag '" + std::string(name) + "'"
                                         : "unexpected argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
        std::string_view value;
        // The value comes from after the equals sign if there is one, else from the next argument,
        // and `++i` keeps the loop from reading that argument as a flag. A switch given a value is
        // an error.
        if (flag->value)
        {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
            {
                error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return std::nullopt;
            }
        }
        else if (inlineValue)
        {
            error = std::string(flag->name) + " takes no value";
            return std::nullopt;
        }
        // A flag given twice is applied twice, so for a flag that stores a value the later one
        // stands.
        if (!flag->apply(options, value, error))
            return std::nullopt;
        if (flag->secondValue)
        {
            // Flags with two values take both as separate arguments: "--screenshot-every 5 shots"
            // works, while "--screenshot-every=5 shots" is refused.
            if (inlineValue || i + 1 >= args.size())
            {
                error = std::string(flag->name) + " needs two values (" + flag->value + " " +
                        flag->secondValue + ")";
                return std::nullopt;
            }
            if (!flag->applySecond(options, args[++i], error))
                return std::nullopt;
        }
    }
    if (options.headless && !options.screenshot.empty())
    {
        error = "--screenshot needs a window: it cannot go with --headless";
        return std::nullopt;
    }
    // CountFlag never stores 0, so 0 here means that --frames was not given.
    if (!options.screenshot.empty() && options.frames == 0)
        options.frames = DEFAULT_SCREENSHOT_FRAMES;
    return options;
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error)
{
    std::vector<std::string_view> args;
    // Starts at 1 to pass over the program's name. The views point into `argv`, which has to stay
    // alive during the call.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::string AppOptions::HelpText()
{
    std::string text = "Usage: quarryday [flags]\n"
                       "Quarry Day: drive the loader, drill the rock walls, sell what you dig.\n\n"
                       "Flags:\n";
    for (const Flag& flag : Flags())
    {
        std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "") +
                           (flag.secondValue ? std::string(" ") + flag.secondValue : "");
        // Pads the flag column to 24 characters: "  --days N" has 10 and gets 14 spaces. An entry
        // already that long gets two spaces instead, so its help text never runs into it.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + flag.help + "\n";
    }
    return text;
}
} // namespace app
