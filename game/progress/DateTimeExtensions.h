#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace game
{
// Durations in 100-nanosecond ticks, the resolution the stored date-times carry.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A local wall-clock date and time (the device's zone, not stored with it).
using DateTime = std::chrono::local_time<TimeSpan>;

// Date texts and countdown texts.
class DateTimeExtensions
{
public:
    // "yyyy-MM-dd HH:mm:ss".
    static std::string Serialize(DateTime dateTime);
    // Exact parse of the Serialize format; false (and `dateTime` untouched) for anything else.
    static bool TryDeserializeDateTime(const std::string& text, DateTime& dateTime);
    // The duration with as many ticks as the date has since 0001-01-01 00:00.
    static TimeSpan ToTimeSpan(DateTime dateTime);
    // Countdown text: "01:02:05", "01:05", "05"; empty for less than a second.
    static std::string FormatTimer(TimeSpan span, bool applyZeros);

    // ISO 8601 with the device's offset, as records keep date-times: "2026-01-02T10:20:30+01:00",
    // with a fraction of a second only when there is one.
    static std::string ToIsoText(DateTime dateTime);
    static bool TryParseIsoText(const std::string& text, DateTime& dateTime);
    // The device's local date and time now.
    static DateTime Now();
};
} // namespace game
