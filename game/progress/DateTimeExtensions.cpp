/*
 * Converts date-times to and from text by way of calendar parts. Split takes a value apart for
 * both writers, and Build checks and assembles the parts for both parsers, so a rejected text
 * leaves the caller's value untouched. The values carry no zone; the device's offset is looked up
 * only when writing ISO text or reading the current time.
 */
#include "game/progress/DateTimeExtensions.h"

#include <cstdio>
#include <ctime>

namespace game
{
namespace
{
using namespace std::chrono;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t EPOCH_TICKS = 621'355'968'000'000'000LL;

struct Parts
{
    int year, month, day, hour, minute, second;
    std::int64_t fractionTicks;
};

Parts Split(DateTime dateTime)
{
    // Flooring, unlike truncation, keeps the time of day non-negative before 1970: one tick before
    // the epoch gives 1969-12-31 23:59:59 with 9,999,999 fraction ticks.
    auto dayPoint = floor<days>(dateTime);
    year_month_day date{dayPoint};
    auto inDay = dateTime - dayPoint;
    hh_mm_ss<TimeSpan> time{inDay};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
            time.subseconds().count()};
}

bool Build(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction, DateTime& out)
{
    year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // The calendar check also covers month lengths and leap years, so 2025-02-29 fails here. The
    // output is written only after it passes.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    out = local_days{date} + hours{h} + minutes{mi} + seconds{s} + TimeSpan{fraction};
    return true;
}

// The device's offset from UTC, in minutes, at that local time.
int LocalOffsetMinutes(DateTime dateTime)
{
    Parts p = Split(dateTime);
    std::tm tm{};
    // The C structure counts years from 1900 and months from 0.
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    // Minus one lets mktime decide whether daylight saving applies on that date, so summer and
    // winter dates can get different offsets.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff / 60);
}

std::string TwoDigits(std::int64_t value)
{
    std::string text = std::to_string(value);
    // Pads only below ten: 5 becomes "05", while 125 stays "125".
    return value <= 9 ? "0" + text : text;
}
} // namespace

std::string DateTimeExtensions::Serialize(DateTime dateTime)
{
    Parts p = Split(dateTime);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return buffer;
}

bool DateTimeExtensions::TryDeserializeDateTime(const std::string& text, DateTime& dateTime)
{
    // Exactly "dddd-dd-dd dd:dd:dd".
    static constexpr const char* SHAPE = "dddd-dd-dd dd:dd:dd";
    if (text.size() != 19)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // Checking the shape first guarantees that the number conversions below see only digits
        // and cannot throw.
        if (SHAPE[i] == 'd' ? !digit : text[i] != SHAPE[i])
            return false;
    }
    auto number = [&](std::size_t at, std::size_t count) { return std::stoi(text.substr(at, count)); };
    return Build(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2), 0,
                 dateTime);
}

TimeSpan DateTimeExtensions::ToTimeSpan(DateTime dateTime)
{
    return TimeSpan{EPOCH_TICKS} + dateTime.time_since_epoch();
}

std::string DateTimeExtensions::FormatTimer(TimeSpan span, bool applyZeros)
{
    // Hours are not wrapped into days: 25 hours with applyZeros gives "25:00:00".
    const std::int64_t hoursTotal = duration_cast<hours>(span).count();
    const std::int64_t minutesPart = duration_cast<minutes>(span).count() % 60;
    const std::int64_t secondsPart = duration_cast<seconds>(span).count() % 60;
    std::string text;
    if (hoursTotal >= 1)
    {
        text += TwoDigits(hoursTotal) + ":";
        if (minutesPart > 0 || applyZeros)
            text += TwoDigits(minutesPart) + ":";
        if (secondsPart > 0 || applyZeros)
            text += TwoDigits(secondsPart);
    }
    else if (minutesPart >= 1)
    {
        text += TwoDigits(minutesPart) + ":";
        if (secondsPart > 0 || applyZeros)
            text += TwoDigits(secondsPart);
    }
    else if (secondsPart >= 1)
    {
        text += TwoDigits(secondsPart);
    }
    return text;
}

std::string DateTimeExtensions::ToIsoText(DateTime dateTime)
{
    Parts p = Split(dateTime);
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day,
                          p.hour, p.minute, p.second);
    std::string text(buffer, std::size_t(n));
    if (p.fractionTicks > 0)
    {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(p.fractionTicks));
        std::string fraction = buffer;
        // Half a second is 5,000,000 ticks, so ".5000000" shrinks to ".5". The positive count
        // above guarantees a non-zero digit where the loop stops.
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    int offset = LocalOffsetMinutes(dateTime);
    // The sign is taken before dividing: minus 30 minutes has a whole-hour part of 0, which would
    // lose it. An offset of -210 prints as "-03:30".
    char sign = offset < 0 ? '-' : '+';
    offset = offset < 0 ? -offset : offset;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, offset / 60, offset % 60);
    return text + buffer;
}

bool DateTimeExtensions::TryParseIsoText(const std::string& text, DateTime& dateTime)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // The scan also accepts narrower fields, so the consumed length must be exactly 19;
    // "2026-1-2T10:20:30" consumes 17 and is refused. The %n item does not add to the six
    // conversions counted.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 ||
        consumed != 19)
        return false;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.')
    {
        int digits = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
        {
            // Digits past the seventh are finer than a tick and are dropped, but they are still
            // stepped over so that the offset can be found.
            if (digits < 7)
                fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0)
            return false;
        // Scales a short fraction to ticks: ".25" is read as 25 and becomes 2,500,000.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    // The offset (or "Z") is accepted and ignored: the value is the local wall time as written.
    std::string rest = text.substr(at);
    bool offsetShape = rest.empty() || rest == "Z" ||
                       (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':');
    return offsetShape && Build(y, mo, d, h, mi, s, fraction, dateTime);
}

DateTime DateTimeExtensions::Now()
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    auto utc = time_point_cast<TimeSpan>(system_clock::now());
    // Adding the offset to the UTC count gives the local wall time, with the clock's fraction of a
    // second kept.
    return DateTime{utc.time_since_epoch() + seconds{local.tm_gmtoff}};
}
} // namespace game
