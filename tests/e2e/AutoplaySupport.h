#pragma once
// Whole autoplay runs of the game for the end-to-end tests, as `quarryday --autoplay --headless`
// runs them, with the report kept for the test to read.
#include <cstdint>
#include <string>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutoplayReport.h"

namespace e2e
{
struct AutoplayRun
{
    int status = -1;
    app::autopilot::AutoplayReport report;
    std::string storedProgress; // the saved "Project.Meta.UserStorageData" record after the run
};

// Plays `days` days from the progress saved in `dataDir`.
AutoplayRun RunAutoplay(const std::string& dataDir, int days, std::uint64_t seed);
// The same with the autopilot's settings given (its report is never printed).
AutoplayRun RunAutoplay(const std::string& dataDir, app::autopilot::AutopilotSettings settings,
                        std::uint64_t seed);
} // namespace e2e
