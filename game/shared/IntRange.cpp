/*
 * Draws from a half-open integer range and converts it to and from JSON.
 */
#include "game/shared/IntRange.h"

#include "engine/core/Random.h"
#include "game/shared/JsonFields.h"

namespace game
{
std::int32_t IntRange::InRangeValue(engine::Random& random) const
{
    return random.Range(Min, Max);
}

void to_json(nlohmann::json& json, const IntRange& range)
{
    json = nlohmann::json{{"Min", range.Min}, {"Max", range.Max}};
}

void from_json(const nlohmann::json& json, IntRange& range)
{
    json::RequireObject(json, "IntRange");
    // A missing member keeps the old value: {"Min": 3} read into a new range gives [3, 0), which
    // holds nothing.
    json::ReadMember(json, "Min", range.Min);
    json::ReadMember(json, "Max", range.Max);
}
} // namespace game
