/*
 * Runs command lines through AppOptions::Parse and checks both outcomes: filled-in options with an
 * empty error text, or no options and a message that tells what was wrong. The cases sit in
 * tables, one for accepted lines and one for refused ones, and a loop traces the joined arguments
 * so that a failure names its command line. A last test holds the help text to the list of flags.
 * Parsing also looks at the disk, since a remote config must be an existing file, so the accepted
 * table needs a real one made beforehand.
 */
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/AppOptions.h"
#include "tests/TestSupport.h"

using app::AppOptions;

TEST(AppOptions, GoodCommandLines)
{
    testsupport::ScratchFolder folder;
    // Must outlive the table below, which keeps only a view of this string.
    const std::string remote = folder.Path() + "/remote.json";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before any parsing starts.
    std::ofstream(remote) << "{}";
    struct Case
    {
        std::vector<std::string_view> args;
        // A plain function pointer, so the checks cannot capture anything and work from the parsed
        // options alone.
        void (*check)(const AppOptions&);
    };
    const Case cases[] = {
        {{},
         [](const AppOptions& o)
         {
             // With no arguments at all, these are the defaults that the other rows start from.
             // Zero frames means no limit was given.
             EXPECT_FALSE(o.headless);
             EXPECT_EQ(o.frames, 0);
             EXPECT_EQ(o.seed, 1u);
             EXPECT_EQ(o.width, 540);
             EXPECT_EQ(o.height, 960);
         }},
        {{"--headless", "--frames", "600"},
         [](const AppOptions& o)
         {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frames, 600);
         }},
        {{"--frames=5", "--days=3", "--autoplay"},
         [](const AppOptions& o)
         {
             // A value may be joined to its flag with an equals sign as well as follow it as a
             // separate argument.
             EXPECT_EQ(o.frames, 5);
             EXPECT_EQ(o.days, 3);
             EXPECT_TRUE(o.autoplay);
         }},
        {{"--seed", "18446744073709551615"},
         [](const AppOptions& o)
         {
             // The largest value of an unsigned 64-bit number, so the seed has to be read at full
             // width; a signed or floating-point step on the way would lose it.
             EXPECT_EQ(o.seed, 18446744073709551615ull);
             EXPECT_TRUE(o.seedGiven);
         }},
        {{"--seed", "0"}, [](const AppOptions& o) { EXPECT_EQ(o.seed, 0u); }},
        {{"--data-dir", "/tmp/my saves", "--remote-config", remote},
         [](const AppOptions& o)
         {
             EXPECT_EQ(o.dataDir, "/tmp/my saves");
             // Only the file's name is looked for, which leaves open in what form the path is
             // kept.
             EXPECT_NE(o.remoteConfig.find("remote.json"), std::string::npos);
         }},
        {{"--size", "1080x1920"},
         [](const AppOptions& o)
         {
             EXPECT_EQ(o.width, 1080);
             EXPECT_EQ(o.height, 1920);
             // Tells a size that was asked for from the default one, which width and height alone
             // could not.
             EXPECT_TRUE(o.sizeGiven);
         }},
        {{"--screenshot", "shot.png"},
         [](const AppOptions& o)
         {
             EXPECT_EQ(o.screenshot, "shot.png");
             // A single screenshot without a frame count brings its own limit, so that the run
             // comes to an end. The next row shows that an explicit --frames takes its place.
             EXPECT_EQ(o.frames, AppOptions::DEFAULT_SCREENSHOT_FRAMES);
         }},
        {{"--screenshot", "shot.png", "--frames", "3"}, [](const AppOptions& o) { EXPECT_EQ(o.frames, 3); }},
        {{"--headless", "--screenshot-every", "2.5", "shots", "--days", "3"},
         [](const AppOptions& o)
         {
             EXPECT_DOUBLE_EQ(o.screenshotEvery, 2.5);
             EXPECT_EQ(o.screenshotDir, "shots");
             EXPECT_EQ(o.days, 3);
             EXPECT_EQ(o.frames, 0); // the run is not cut short
         }},
        {{"--frames", "1", "--frames", "9"},
         [](const AppOptions& o) { EXPECT_EQ(o.frames, 9); }}, // last wins
        {{"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        {{"--version"}, [](const AppOptions& o) { EXPECT_TRUE(o.version); }},
    };
    for (const Case& c : cases)
    {
        std::string line;
        for (auto a : c.args)
            line += std::string(a) + " ";
        SCOPED_TRACE(line);
        std::string error;
        const auto options = AppOptions::Parse(c.args, error);
        // Has to stop the test on failure, since the options are dereferenced below.
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_TRUE(error.empty());
        c.check(*options);
    }
}

// A refused line must give no options at all, not a partly filled set.
TEST(AppOptions, BadCommandLinesSayWhatIsWrong)
{
    struct Case
    {
        std::vector<std::string_view> args;
        // A part of the expected message, searched for within the whole text, so a row may leave
        // off the end, as the one for 'nan' does.
        const char* message;
    };
    // Numbers must be whole, in range and read to their last character: '12abc' and '1e5' fail
    // although they begin with digits, and 99999999999999 does not fit a 32-bit int. Zero is
    // refused for --frames, though it is the default, but accepted as a seed. A size needs two
    // sides above zero and within a limit that 9000 exceeds. A folder such as /tmp does not count
    // as a config file.
    const Case cases[] = {
        {{"--fly"}, "unknown flag '--fly'"},
        {{"-h"}, "unknown flag '-h'"},
        {{"--fly=3"}, "unknown flag '--fly'"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a whole number"},
        {{"--frames", "0"}, "--frames: '0' is not a whole number"},
        {{"--frames", "-5"}, "--frames: '-5' is not a whole number"},
        {{"--frames", "12abc"}, "--frames: '12abc' is not a whole number"},
        {{"--frames", "99999999999999"}, "--frames: '99999999999999' is not a whole number"},
        {{"--days", ""}, "--days: '' is not a whole number"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--seed", "1e5"}, "--seed: '1e5' is not a whole number"},
        {{"--size", "540"}, "--size: '540' is not WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size: '0x960' is not WIDTHxHEIGHT"},
        {{"--size", "540x960x2"}, "--size: '540x960x2' is not WIDTHxHEIGHT"},
        {{"--size", "9000x960"}, "--size: '9000x960' is not WIDTHxHEIGHT"},
        {{"--data-dir", ""}, "--data-dir needs a non-empty path"},
        {{"--data-dir"}, "--data-dir needs a value (DIR)"},
        {{"--remote-config", "/nowhere/remote.json"}, "--remote-config: no file at '/nowhere/remote.json'"},
        {{"--remote-config", "/tmp"}, "--remote-config: no file at '/tmp'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--screenshot-every", "0", "shots"}, "--screenshot-every: '0' is not a number of seconds above 0"},
        {{"--screenshot-every", "-1", "shots"},
         "--screenshot-every: '-1' is not a number of seconds above 0"},
        {{"--screenshot-every", "nan", "shots"}, "--screenshot-every: 'nan' is not a number of seconds"},
        {{"--screenshot-every", "5"}, "--screenshot-every needs two values (SECONDS DIR)"},
        {{"--screenshot-every=5", "shots"}, "--screenshot-every needs two values (SECONDS DIR)"},
        {{"--screenshot-every", "5", ""}, "--screenshot-every needs a non-empty path"},
    };
    for (const Case& c : cases)
    {
        std::string line;
        for (auto a : c.args)
            line += std::string(a) + " ";
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error).has_value());
        // The actual text is printed on failure, because the search alone would not show how the
        // two differ.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST(AppOptions, HelpListsEveryFlag)
{
    const std::string help = AppOptions::HelpText();
    // The flags are listed with the names of their values, which also keeps "--screenshot FILE"
    // from being satisfied by the line for --screenshot-every. A new flag has to be added here by
    // hand to be covered.
    for (const char* flag : {"--help", "--headless", "--autoplay", "--days N", "--seed N", "--data-dir DIR",
                             "--remote-config FILE", "--screenshot FILE", "--screenshot-every SECONDS DIR",
                             "--frames N", "--size WxH", "--version"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}
