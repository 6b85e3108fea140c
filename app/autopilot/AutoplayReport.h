#pragma once
// The report of an autoplay run: one record per day, the totals, the peak memory and whether any
// error was logged. Printed as JSON; wall-clock figures can be left out so that two runs with the
// same seed can be compared.
#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot/DayRecord.h"

namespace app::autopilot
{
class AutoplayReport
{
public:
    std::vector<DayRecord>& Days() { return _days; }
    const std::vector<DayRecord>& Days() const { return _days; }
    void SetSeed(std::uint64_t seed) { _seed = seed; }
    void SetPeakMemoryKb(std::int64_t kb) { _peakMemoryKb = kb; }
    void SetErrorsLogged(int errors) { _errorsLogged = errors; }
    int ErrorsLogged() const { return _errorsLogged; }
    // Every day finished and no error logged.
    bool Succeeded() const;
    // The sum of every day.
    DayRecord Totals() const;

    // Indented JSON. Without wall-clock figures (wall seconds, slowest frame, peak memory) the
    // text is the same for every run of the same seed and data.
    std::string ToJson(bool withWallClock = true) const;

    // The process's peak resident memory in kilobytes, or -1 where the system does not say.
    static std::int64_t ReadPeakMemoryKb();

private:
    std::vector<DayRecord> _days;
    std::uint64_t _seed = 0;
    std::int64_t _peakMemoryKb = -1;
    int _errorsLogged = 0;
};
} // namespace app::autopilot
