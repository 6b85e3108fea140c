// Whole days played by the autopilot from a fresh data folder, headless.
#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "tests/e2e/AutoplaySupport.h"

namespace
{
// Until every part of a day is in the game, the autopilot may give up on a day; these tests hold
// for that run as well as for a played one.
constexpr const char* GIVING_UP = "The autopilot could not finish day index";

TEST(Autoplay, TwoRunsWithTheSameSeedReportTheSameApartFromWallClockFigures)
{
    testsupport::ExpectLoggedErrors guard({GIVING_UP});
    testsupport::ScratchFolder first;
    testsupport::ScratchFolder second;
    const e2e::AutoplayRun a = e2e::RunAutoplay(first.Path(), 2, 7);
    const e2e::AutoplayRun b = e2e::RunAutoplay(second.Path(), 2, 7);

    ASSERT_FALSE(a.report.Days().empty());
    EXPECT_GT(a.report.Days().front().frames, 0u);
    EXPECT_EQ(a.report.ToJson(false), b.report.ToJson(false));
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.storedProgress, b.storedProgress);
}

TEST(Autoplay, ARunThatCannotFinishADayExitsNonZeroAndSaysWhy)
{
    testsupport::ExpectLoggedErrors guard({GIVING_UP});
    testsupport::ScratchFolder folder;
    const e2e::AutoplayRun run = e2e::RunAutoplay(folder.Path(), 1, 1);
    ASSERT_FALSE(run.report.Days().empty());
    const app::autopilot::DayRecord& last = run.report.Days().back();
    // Either the day was played, or the run failed and tells where it stood.
    if (last.finished)
    {
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.report.Succeeded());
    }
    else
    {
        EXPECT_NE(run.status, 0);
        EXPECT_FALSE(run.report.Succeeded());
        EXPECT_NE(last.failure.find("stuck"), std::string::npos) << last.failure;
        EXPECT_EQ(guard.Count(), 1);
    }
    EXPECT_FALSE(run.storedProgress.empty()); // the progress is saved either way
}
} // namespace
