#pragma once
#include "game/config/PerkStage.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/FloatRange.h"
#include "game/shared/UpgradePerkType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game
{
class IUser;

// One upgrade perk: its levels, numbered 0, 1, 2, ... across the stages in order.
struct UpgradePerkConfig
{
    UpgradePerkType Type = UpgradePerkType::SawDamage;
    // Share of a coin price the player holds within which the level is offered for an advert;
    // (-1, -1) never matches.
    FloatRange CurrencyRangeCoefficient;
    std::vector<PerkStage> PerkStages;

    // The total number of levels over all stages.
    std::int32_t MaxPerkLevel() const;
    // The stage holding `level` and the level's index inside it; a level beyond the table gives
    // the last level of the last stage.
    const PerkStage& CurrentStage(std::int32_t level, std::int32_t& stageIndex,
                                  std::int32_t& perkIndex) const;
    // The level's record; the table clamps, so any level at or beyond MaxPerkLevel is the last.
    const PerkLevel& GetLevelUpgrade(std::int32_t level) const;
    const PerkLevel& GetLastUpgrade() const;

    // What the next level is offered for, to a player holding `coins`: its own currency when not coins; coins
    // when affordable; an advert when the player holds a share of the price within the coefficient; else
    // coins.
    game::CurrencyType GetCurrency(const PerkLevel& nextPerkLevel, std::int32_t coins) const;
    game::CurrencyType GetCurrency(const PerkLevel& nextPerkLevel, const IUser& user) const;
    // A copy of the level's price and value offered in GetCurrency's currency (mine presets are
    // not copied).
    PerkLevel GetModifiedLevelUpgrade(std::int32_t level, std::int32_t coins) const;
    PerkLevel GetModifiedLevelUpgrade(std::int32_t level, const IUser& user) const;

    bool operator==(const UpgradePerkConfig&) const = default;
};

void to_json(nlohmann::json& json, const UpgradePerkConfig& config);
void from_json(const nlohmann::json& json, UpgradePerkConfig& config);
} // namespace game
