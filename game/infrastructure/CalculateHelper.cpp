#include "game/infrastructure/CalculateHelper.h"

#include <cmath>
#include <cstdio>

namespace game
{
namespace
{
// The integer part of log base 1000 of value, exact at the powers of 1000 where a plain
// logarithm quotient can land a hair below the integer.
int ThousandsExponent(double value)
{
    int k = static_cast<int>(std::floor(std::log10(value) / 3.0));
    while (k > 0 && value < std::pow(1000.0, k))
        --k;
    while (value >= std::pow(1000.0, k + 1))
        ++k;
    return k;
}

std::string TwoDecimalsAtMost(double mantissa)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", mantissa);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
} // namespace

std::string CalculateHelper::FormatNumber(double value)
{
    if (!(value >= 1.0))
        return "0";
    const int k = ThousandsExponent(value);
    std::string suffix;
    if (k < 5)
    {
        suffix = units[static_cast<std::size_t>(k)];
    }
    else
    {
        suffix += static_cast<char>(charA + (k - 5) / 26);
        suffix += static_cast<char>(charA + (k - 5) % 26);
    }
    const double mantissa = std::floor(value / std::pow(1000.0, k) * 100.0) / 100.0;
    return TwoDecimalsAtMost(mantissa) + suffix;
}
} // namespace game
