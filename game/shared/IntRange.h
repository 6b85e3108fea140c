#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace engine
{
class Random;
}

namespace game
{
// A half-open range of integers: Min belongs to it, Max does not.
struct IntRange
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    bool InRange(std::int32_t value) const { return Min <= value && value < Max; }
    // A uniform draw in [Min, Max), the upper end excluded; Min when the range is empty.
    std::int32_t InRangeValue(engine::Random& random) const;

    bool operator==(const IntRange&) const = default;
};

void to_json(nlohmann::json& json, const IntRange& range);
void from_json(const nlohmann::json& json, IntRange& range);
} // namespace game
