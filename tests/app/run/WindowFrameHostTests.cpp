#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/Application.h"
#include "tests/TestSupport.h"

using namespace app;

// Offscreen (SDL_VIDEODRIVER=offscreen): the real window, renderer and canvas run a few frames and
// the last one is saved where --screenshot says.
TEST(WindowFrameHost, RunsFramesInAWindowAndSavesTheLastOne)
{
    testsupport::ScratchFolder folder;
    const std::string shot = (std::filesystem::path(folder.Path()) / "frame.png").string();
    std::string error;
    const auto options = AppOptions::Parse(
        {"--frames", "3", "--size", "108x192", "--screenshot", shot, "--data-dir", folder.Path()}, error);
    ASSERT_TRUE(options) << error;
    Application application(*options);
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(application.Report().frames, 3u);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
}

// --screenshot-every: a frame every so many game seconds, also from a headless run (drawn in an
// offscreen window on the fixed clock), into a folder made for them.
TEST(WindowFrameHost, SavesAFrameEverySoManyGameSecondsHeadlessOrNot)
{
    for (const bool headless : {true, false})
    {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        testsupport::ScratchFolder folder;
        const std::string shots = (std::filesystem::path(folder.Path()) / "shots" / "run").string();
        std::vector<std::string_view> args = {
            "--frames",           "70",  "--size", "108x192", "--data-dir", folder.Path(),
            "--screenshot-every", "0.5", shots};
        if (headless)
            args.push_back("--headless");
        std::string error;
        const auto options = AppOptions::Parse(args, error);
        ASSERT_TRUE(options) << error;
        Application application(*options);
        EXPECT_EQ(application.Run(), 0);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(shots))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        if (headless)
        {
            // The first frame, then once game time reaches 0.5 s and 1.0 s (frames 30 and 60, give or
            // take one for the clock's rounding).
            ASSERT_EQ(names.size(), 3u);
            EXPECT_EQ(names[0], "frame_000001.png");
            EXPECT_NEAR(std::stoi(names[1].substr(6, 6)), 30, 1);
            EXPECT_NEAR(std::stoi(names[2].substr(6, 6)), 60, 1);
        }
        else
        {
            EXPECT_GE(names.size(), 1u); // the window's clock is real time
        }
    }
}
