#pragma once
// What the autopilot saw on one day it played.
#include <cstdint>
#include <string>
#include <vector>

namespace app::autopilot
{
struct DayRecord
{
    int index = 0;        // the level index of the day
    int walls = 0;        // walls brought down
    int piecesBroken = 0; // rock pieces freed from the walls
    int coinsEarned = 0;
    int coinsSpent = 0;
    int gemsEarned = 0;
    int gemsSpent = 0;
    int upgradesBought = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0; // wall-clock time of the day's frames
    std::uint64_t frames = 0;
    double slowestFrameMs = 0.0;      // the slowest frame's update, wall clock
    std::vector<std::string> windows; // in the order they were shown
    bool finished = false;
    std::string failure; // why the day could not be finished; empty when it was
};
} // namespace app::autopilot
