#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine
{
class Random;
}

namespace game
{
// A closed range of floats: both ends belong to it.
struct FloatRange
{
    float Min = 0.0f;
    float Max = 0.0f;

    bool IsInRange(float value) const { return Min <= value && value <= Max; }
    // A uniform draw in [Min, Max], both ends included.
    float InRangeValue(engine::Random& random) const;

    bool operator==(const FloatRange&) const = default;
};

void to_json(nlohmann::json& json, const FloatRange& range);
void from_json(const nlohmann::json& json, FloatRange& range);
} // namespace game
