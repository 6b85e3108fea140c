/*
 * Calls Launcher::Main as the command line would, with string streams in place of stdout and
 * stderr. A table of arguments checks status and output, and a second test passes an install
 * callback that sets the boot and returns the game's root, which Main must hold for the run and
 * then release.
 */
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/AppVersion.h"
#include "app/run/Application.h"
#include "app/run/Launcher.h"

using app::Launcher;

TEST(Launcher, ExitStatusAndOutputOfCommandLines)
{
    struct Case
    {
        std::vector<std::string_view> args;
        int status;
        std::string out; // expected inside stdout
        std::string err; // expected inside stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "--frames N", ""},
        {{"--version"}, 0, std::string("quarryday ") + app::AppVersion() + "\n", ""},
        {{"--jump"}, Launcher::EXIT_USAGE, "", "quarryday: unknown flag '--jump'\nRun 'quarryday --help'"},
        {{"--frames", "many"}, Launcher::EXIT_USAGE, "", "--frames: 'many' is not a whole number"},
        {{"--headless", "--frames", "2"}, 0, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? "" : std::string(c.args[0]));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Launcher::Main(c.args, out, err), c.status);
        // An empty fragment is found at position 0 in any text, so this check says something only
        // for rows that name one. The stricter test for silence below covers stderr alone.
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        if (c.err.empty())
        {
            EXPECT_TRUE(err.str().empty()) << err.str();
        }
    }
}

TEST(Launcher, InstallsTheGameBeforeTheRun)
{
    std::ostringstream out;
    std::ostringstream err;
    bool booted = false;
    std::weak_ptr<int> root;
    auto install = [&](app::Application& application) -> std::shared_ptr<void>
    {
        application.SetBoot([&](engine::World&, const app::AppOptions& options)
                            { booted = options.seed == 42; });
        auto game = std::make_shared<int>(7);
        // The weak pointer watches without owning: once `game` goes out of scope, the returned
        // pointer is what keeps the root alive, so it expires when Main lets go.
        root = game;
        return game;
    };
    EXPECT_EQ(Launcher::Main({"--headless", "--frames", "1", "--seed", "42"}, out, err, install), 0);
    EXPECT_TRUE(booted);
    EXPECT_TRUE(root.expired()); // the game's root went with the run
}
