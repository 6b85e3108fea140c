#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace game
{
class FloatExtensions
{
public:
    // True only when the two differ by less than the smallest positive float: in practice, equal.
    static bool AlmostEquals(float target, float value)
    {
        return std::fabs(target - value) < std::numeric_limits<float>::denorm_min();
    }
    // Nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
    static std::int32_t RoundArithmeticToInt(double value)
    {
        return static_cast<std::int32_t>(std::round(value));
    }
};
} // namespace game
