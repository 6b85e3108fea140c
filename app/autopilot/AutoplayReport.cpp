/*
 * Turns the day records of a run into totals, a verdict and JSON text, and reads the process's
 * peak memory. The errors, seed and memory figures are set from outside before ToJson is called.
 */
#include "app/autopilot/AutoplayReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app::autopilot
{
namespace
{
// Game seconds to the millisecond: float noise of the frame sums stays out of the report.
double Rounded(double value, double unit)
{
    // With a unit of 0.001, 1.23456 becomes 1234.56 steps, rounds to 1235 and comes back as 1.235.
    const double steps = 1.0 / unit; // dividing gives the double nearest the rounded decimal
    return std::round(value * steps) / steps;
}

nlohmann::ordered_json DayJson(const DayRecord& day, bool withWallClock)
{
    // The ordered JSON type keeps keys in the order they are added, so the text has a fixed layout
    // that can be compared line by line.
    nlohmann::ordered_json json;
    json["index"] = day.index;
    json["walls"] = day.walls;
    json["piecesBroken"] = day.piecesBroken;
    json["coinsEarned"] = day.coinsEarned;
    json["coinsSpent"] = day.coinsSpent;
    json["gemsEarned"] = day.gemsEarned;
    json["gemsSpent"] = day.gemsSpent;
    json["upgradesBought"] = day.upgradesBought;
    json["gameSeconds"] = Rounded(day.gameSeconds, 0.001);
    if (withWallClock)
        json["wallSeconds"] = Rounded(day.wallSeconds, 0.0001);
    json["frames"] = day.frames;
    if (withWallClock)
        json["slowestFrameMs"] = Rounded(day.slowestFrameMs, 0.001);
    json["windows"] = day.windows;
    json["finished"] = day.finished;
    if (!day.failure.empty())
        json["failure"] = day.failure;
    return json;
}
} // namespace

bool AutoplayReport::Succeeded() const
{
    // With no days at all the second test holds too, so an empty report without errors counts as
    // succeeded.
    return _errorsLogged == 0 &&
           std::all_of(_days.begin(), _days.end(), [](const DayRecord& d) { return d.finished; });
}

// Adds the days up in a DayRecord so that DayJson can print the result. The index holds the number
// of days, the slowest frame is the maximum instead of a sum, and finished stays true only if it
// is true for each day.
DayRecord AutoplayReport::Totals() const
{
    DayRecord total;
    total.index = static_cast<int>(_days.size());
    total.finished = true;
    for (const DayRecord& day : _days)
    {
        total.walls += day.walls;
        total.piecesBroken += day.piecesBroken;
        total.coinsEarned += day.coinsEarned;
        total.coinsSpent += day.coinsSpent;
        total.gemsEarned += day.gemsEarned;
        total.gemsSpent += day.gemsSpent;
        total.upgradesBought += day.upgradesBought;
        total.gameSeconds += day.gameSeconds;
        total.wallSeconds += day.wallSeconds;
        total.frames += day.frames;
        total.slowestFrameMs = std::max(total.slowestFrameMs, day.slowestFrameMs);
        total.finished = total.finished && day.finished;
    }
    return total;
}

std::string AutoplayReport::ToJson(bool withWallClock) const
{
    nlohmann::ordered_json json;
    json["seed"] = _seed;
    json["days"] = nlohmann::ordered_json::array();
    for (const DayRecord& day : _days)
        json["days"].push_back(DayJson(day, withWallClock));
    nlohmann::ordered_json totals = DayJson(Totals(), withWallClock);
    // In the totals the index and the window list have no meaning, so they are dropped and the
    // number of days is added under its own name.
    totals.erase("index");
    totals.erase("windows");
    totals["days"] = _days.size();
    json["totals"] = totals;
    if (withWallClock)
        json["peakMemoryKb"] = _peakMemoryKb;
    json["errorsLogged"] = _errorsLogged;
    json["errorLogged"] = _errorsLogged > 0;
    json["succeeded"] = Succeeded();
    return json.dump(2);
}

std::int64_t AutoplayReport::ReadPeakMemoryKb()
{
    // Linux keeps the high-water mark of the resident set as "VmHWM:  123456 kB".
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmHWM:")
        {
            std::int64_t kb = -1;
            status >> kb;
            return kb;
        }
        // Skips the rest of the line, so that the next read gets the following line's key and not
        // a value. If the file cannot be opened the loop never starts and the result is -1.
        status.ignore(4096, '\n');
    }
    return -1;
}
} // namespace app::autopilot
