#pragma once
#include "game/config/UpgradePerkConfig.h"
#include "game/shared/UpgradeGroupType.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
// The perks of one upgrade stand (drill, truck, refuelling building, mine, rickshaw).
struct UpgradeConfig
{
    game::UpgradeGroupType UpgradeGroupType = game::UpgradeGroupType::Boer;
    std::vector<UpgradePerkConfig> UpgradePerkPresets;

    // Replaces the first perk of the same type, or appends the perk when the group has none.
    void Setup(const UpgradePerkConfig& config);

    bool operator==(const UpgradeConfig&) const = default;
};

void to_json(nlohmann::json& json, const UpgradeConfig& config);
void from_json(const nlohmann::json& json, UpgradeConfig& config);
} // namespace game
