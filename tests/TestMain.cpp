// The main of every test program: headless defaults, and a logged error fails the test unless the
// test expects it (testsupport::ExpectLoggedErrors).
#include <cstdlib>

#include <gtest/gtest.h>

namespace testsupport
{
void InstallLogCheck();
}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::InstallLogCheck();
    return RUN_ALL_TESTS();
}
