/*
 * Keeps the perks of one group and converts the group to and from a JSON object.
 */
#include "game/config/UpgradeConfig.h"

#include "game/shared/JsonFields.h"

namespace game
{
void UpgradeConfig::Setup(const UpgradePerkConfig& config)
{
    for (auto& perk : UpgradePerkPresets)
    {
        if (perk.Type == config.Type)
        {
            // The whole record is overwritten in place, stages included, so the perk keeps its
            // position in the list. A second record of the same type further on would stay as it
            // is.
            perk = config;
            return;
        }
    }
    UpgradePerkPresets.push_back(config);
}

void to_json(nlohmann::json& json, const UpgradeConfig& config)
{
    json = nlohmann::json{{"UpgradeGroupType", config.UpgradeGroupType},
                          {"UpgradePerkPresets", config.UpgradePerkPresets}};
}

void from_json(const nlohmann::json& json, UpgradeConfig& config)
{
    json::RequireObject(json, "UpgradeConfig");
    json::ReadMember(json, "UpgradeGroupType", config.UpgradeGroupType);
    json::ReadMember(json, "UpgradePerkPresets", config.UpgradePerkPresets);
}
} // namespace game
