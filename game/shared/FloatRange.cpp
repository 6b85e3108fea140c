/*
 * Draws from a closed float range and converts it to and from a JSON object with Min and Max.
 */
#include "game/shared/FloatRange.h"

#include "engine/core/Random.h"
#include "game/shared/JsonFields.h"

namespace game
{
float FloatRange::InRangeValue(engine::Random& random) const
{
    return random.Range(Min, Max);
}

void to_json(nlohmann::json& json, const FloatRange& range)
{
    // TidyFloat keeps 0.1f from being written as 0.10000000149011612. The parameter json does not
    // hide the namespace before "::".
    json = nlohmann::json{{"Min", json::TidyFloat(range.Min)}, {"Max", json::TidyFloat(range.Max)}};
}

void from_json(const nlohmann::json& json, FloatRange& range)
{
    json::RequireObject(json, "FloatRange");
    json::ReadMember(json, "Min", range.Min);
    json::ReadMember(json, "Max", range.Max);
}
} // namespace game
