#include <filesystem>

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
