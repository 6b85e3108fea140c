#pragma once
#include <array>
#include <string>

namespace game
{
// Short numbers for currency labels: 999, 1K, 1.23K, 1.99M, then aa, ab, ... past trillions.
class CalculateHelper
{
public:
    static constexpr char charA = 'a'; // 97
    static constexpr std::array<const char*, 5> units = {"", "K", "M", "B", "T"};

    // Mantissa truncated (not rounded) to two decimals, without trailing zeros.
    static std::string FormatNumber(double value);
};
} // namespace game
