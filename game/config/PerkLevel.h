#pragma once
#include "game/shared/CurrencyType.h"
#include "game/shared/ExtractiveResourceType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
// A weighted rock kind that the mine may produce at a depth level.
struct DepthMinePreset
{
    ExtractiveResourceType Type = ExtractiveResourceType::Granite_1;
    float Probability = 0.0f; // weight; a level's weights need not sum to 1

    bool operator==(const DepthMinePreset&) const = default;
};

// One level of an upgrade perk: its value, and what buying it costs (level 0 is never bought).
struct PerkLevel
{
    float PerkValue = 0.0f;
    game::CurrencyType CurrencyType = game::CurrencyType::Coin;
    std::int32_t UpgradeCost = 0;
    std::vector<DepthMinePreset> DepthMinePresets; // only the MineDepth perk fills these

    bool operator==(const PerkLevel&) const = default;
};

void to_json(nlohmann::json& json, const DepthMinePreset& preset);
void from_json(const nlohmann::json& json, DepthMinePreset& preset);
void to_json(nlohmann::json& json, const PerkLevel& level);
void from_json(const nlohmann::json& json, PerkLevel& level);
} // namespace game
