/*
 * Converts a price to and from a JSON object.
 */
#include "game/shared/PriceData.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const PriceData& price)
{
    // nlohmann writes an enumeration as its number, so Ads appears as 10, not as "Ads".
    json = nlohmann::json{{"Count", json::TidyFloat(price.Count)}, {"Type", price.Type}};
}

void from_json(const nlohmann::json& json, PriceData& price)
{
    json::RequireObject(json, "PriceData");
    json::ReadMember(json, "Count", price.Count);
    json::ReadMember(json, "Type", price.Type);
}
} // namespace game
