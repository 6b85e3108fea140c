/*
 * Converts one rock record to and from a JSON object, with the same four keys in both directions
 * so that a written record can be read back.
 */
#include "game/config/ResourceConfig.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const ResourceConfig& config)
{
    json = nlohmann::json{{"Type", config.Type},
                          {"RewardItem", config.RewardItem},
                          {"ConvertCount", config.ConvertCount},
                          {"Health", config.Health}};
}

void from_json(const nlohmann::json& json, ResourceConfig& config)
{
    // Checked first, because the reads below look members up by name.
    json::RequireObject(json, "ResourceConfig");
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "RewardItem", config.RewardItem);
    json::ReadMember(json, "ConvertCount", config.ConvertCount);
    json::ReadMember(json, "Health", config.Health);
}
} // namespace game
