#pragma once
#include "game/shared/ExtractiveResourceType.h"
#include "game/shared/RewardItem.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game
{
// One rock kind's worth at the converter and toughness under the saw.
struct ResourceConfig
{
    ExtractiveResourceType Type = ExtractiveResourceType::Granite_1;
    game::RewardItem RewardItem;   // what one conversion yields
    std::int32_t ConvertCount = 0; // pieces of this kind consumed by one conversion
    std::int32_t Health = 0;       // damage a piece takes before breaking loose

    bool operator==(const ResourceConfig&) const = default;
};

void to_json(nlohmann::json& json, const ResourceConfig& config);
void from_json(const nlohmann::json& json, ResourceConfig& config);
} // namespace game
