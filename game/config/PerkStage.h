#pragma once
#include "game/config/PerkLevel.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
// A group of consecutive perk levels, shown together in the upgrade window.
struct PerkStage
{
    std::vector<PerkLevel> PerkLevels;

    bool operator==(const PerkStage&) const = default;
};

void to_json(nlohmann::json& json, const PerkStage& stage);
void from_json(const nlohmann::json& json, PerkStage& stage);
} // namespace game
