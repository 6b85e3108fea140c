// The autoplay report: per-day records, their totals, and the JSON that runs are compared by.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autopilot/AutoplayReport.h"

using app::autopilot::AutoplayReport;
using app::autopilot::DayRecord;

namespace
{
// Derives some values from the arguments so that totals can be worked out by hand: index 1 gives
// 101 pieces broken, and 40 coins earned give 20 spent. The rest are the same for each day.
DayRecord Day(int index, int coins, double wallSeconds, double slowestMs, bool finished)
{
    DayRecord day;
    day.index = index;
    day.walls = 3;
    day.piecesBroken = 100 + index;
    day.coinsEarned = coins;
    day.coinsSpent = coins / 2;
    day.gemsEarned = 1;
    day.upgradesBought = 2;
    day.gameSeconds = 60.0 + 1e-9; // frame sums carry float noise
    day.wallSeconds = wallSeconds;
    day.frames = 3600;
    day.slowestFrameMs = slowestMs;
    day.windows = {"MainWindow", "GameWindow", "ResultWindow"};
    day.finished = finished;
    // Only an unfinished day carries a failure text.
    if (!finished)
        day.failure = "stuck";
    return day;
}
} // namespace

TEST(AutoplayReport, TotalsAddTheDaysAndKeepTheSlowestFrame)
{
    AutoplayReport report;
    report.Days() = {Day(0, 40, 0.5, 3.0, true), Day(1, 100, 0.7, 9.5, true)};
    const DayRecord total = report.Totals();
    EXPECT_EQ(total.walls, 6);
    // 100 + 101, from the day indexes 0 and 1.
    EXPECT_EQ(total.piecesBroken, 201);
    EXPECT_EQ(total.coinsEarned, 140);
    // 40 / 2 + 100 / 2 = 20 + 50.
    EXPECT_EQ(total.coinsSpent, 70);
    EXPECT_EQ(total.upgradesBought, 4);
    EXPECT_EQ(total.frames, 7200u);
    EXPECT_DOUBLE_EQ(total.wallSeconds, 1.2);
    // The larger of 3.0 and 9.5; a sum would give 12.5.
    EXPECT_DOUBLE_EQ(total.slowestFrameMs, 9.5);
}

TEST(AutoplayReport, SucceedsOnlyWhenEveryDayFinishedAndNoErrorWasLogged)
{
    struct Case
    {
        const char* name;
        bool secondFinished;
        int errors;
        bool succeeded;
    };
    // The second and third cases each break one condition alone, so a failure shows which
    // condition was missed.
    for (const Case& c : {Case{"clean", true, 0, true}, Case{"a stuck day", false, 0, false},
                          Case{"an error", true, 1, false}})
    {
        SCOPED_TRACE(c.name);
        AutoplayReport report;
        report.Days() = {Day(0, 40, 0.5, 3.0, true), Day(1, 40, 0.5, 3.0, c.secondFinished)};
        report.SetErrorsLogged(c.errors);
        EXPECT_EQ(report.Succeeded(), c.succeeded);
        const auto json = nlohmann::json::parse(report.ToJson());
        EXPECT_EQ(json["succeeded"], c.succeeded);
        EXPECT_EQ(json["errorLogged"], c.errors > 0);
        // Follows the days only: in the third case the totals are finished although the logged
        // error makes the run unsuccessful.
        EXPECT_EQ(json["totals"]["finished"], c.secondFinished);
    }
}

TEST(AutoplayReport, WithoutWallClockTwoRunsOfTheSameGameReadTheSame)
{
    AutoplayReport fast;
    fast.Days() = {Day(0, 40, 0.5, 3.0, true)};
    fast.SetPeakMemoryKb(1000);
    AutoplayReport slow;
    // The same day played on a slower machine: five times the wall time and ten times the slowest
    // frame.
    slow.Days() = {Day(0, 40, 2.5, 30.0, true)};
    // The two game times now lie on either side of 60, about 2e-9 apart, so equal texts require
    // the report to round that noise away.
    slow.Days()[0].gameSeconds = 60.0 - 1e-9;
    slow.SetPeakMemoryKb(5000);

    EXPECT_NE(fast.ToJson(), slow.ToJson());
    // Passing false must leave out or level everything that differs between the runs: wall time,
    // slowest frame and peak memory.
    EXPECT_EQ(fast.ToJson(false), slow.ToJson(false));

    const auto json = nlohmann::json::parse(fast.ToJson());
    const auto& day = json["days"][0];
    EXPECT_EQ(day["index"], 0);
    // An exact comparison works although the day was given 60.0 + 1e-9, because the written value
    // is rounded.
    EXPECT_EQ(day["gameSeconds"], 60.0);
    EXPECT_EQ(day["windows"], (std::vector<std::string>{"MainWindow", "GameWindow", "ResultWindow"}));
    EXPECT_EQ(json["peakMemoryKb"], 1000);
    EXPECT_EQ(json["totals"]["days"], 1);
    EXPECT_FALSE(nlohmann::json::parse(fast.ToJson(false))["days"][0].contains("wallSeconds"));
}

TEST(AutoplayReport, PeakMemoryIsReadFromTheSystem)
{
    // The amount depends on the machine and the run, so the test asks only for a positive number.
    EXPECT_GT(AutoplayReport::ReadPeakMemoryKb(), 0);
}
