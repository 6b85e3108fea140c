/*
 * Resolves a flat level number to a record inside nested stages, and decides in which currency
 * that record is offered. The level getters go through CurrentStage, which clamps high numbers, so
 * callers need not check for the end of the table. The overloads that take a user only fetch the
 * coin balance and pass it on.
 */
#include "game/config/UpgradePerkConfig.h"

#include "engine/core/Log.h"
#include "game/progress/IUser.h"
#include "game/shared/JsonFields.h"

namespace game
{
std::int32_t UpgradePerkConfig::MaxPerkLevel() const
{
    // Stages of 3 and 2 levels give 5, so the valid level numbers are 0 to 4.
    std::int32_t total = 0;
    for (const auto& stage : PerkStages)
        total += static_cast<std::int32_t>(stage.PerkLevels.size());
    return total;
}

const PerkStage& UpgradePerkConfig::CurrentStage(std::int32_t level, std::int32_t& stageIndex,
                                                 std::int32_t& perkIndex) const
{
    // The last stage must have a level because it is the fallback. An empty stage before it does
    // no harm: it holds no level and the search passes over it.
    QD_ASSERT(!PerkStages.empty() && !PerkStages.back().PerkLevels.empty(), "an upgrade perk has no levels");
    // Both outputs start at the very last level, so a search that finds no stage has already
    // produced the clamped answer.
    stageIndex = static_cast<std::int32_t>(PerkStages.size()) - 1;
    perkIndex = static_cast<std::int32_t>(PerkStages.back().PerkLevels.size()) - 1;
    for (std::size_t s = 0; s < PerkStages.size(); ++s)
    {
        auto count = static_cast<std::int32_t>(PerkStages[s].PerkLevels.size());
        // With stages of 3 and 2 levels, level 4 fails 4 < 3, becomes 1, and passes 1 < 2: stage
        // 1, index 1. Level 7 becomes 4, then 2, matches nothing and keeps the same last level.
        if (level < count)
        {
            stageIndex = static_cast<std::int32_t>(s);
            perkIndex = level;
            break;
        }
        level -= count;
    }
    return PerkStages[static_cast<std::size_t>(stageIndex)];
}

const PerkLevel& UpgradePerkConfig::GetLevelUpgrade(std::int32_t level) const
{
    std::int32_t stageIndex = 0;
    std::int32_t perkIndex = 0;
    const PerkStage& stage = CurrentStage(level, stageIndex, perkIndex);
    return stage.PerkLevels[static_cast<std::size_t>(perkIndex)];
}

const PerkLevel& UpgradePerkConfig::GetLastUpgrade() const
{
    QD_ASSERT(!PerkStages.empty() && !PerkStages.back().PerkLevels.empty(), "an upgrade perk has no levels");
    return PerkStages.back().PerkLevels.back();
}

game::CurrencyType UpgradePerkConfig::GetCurrency(const PerkLevel& nextPerkLevel, std::int32_t coins) const
{
    if (nextPerkLevel.CurrencyType != game::CurrencyType::Coin)
        return nextPerkLevel.CurrencyType;
    if (coins >= nextPerkLevel.UpgradeCost)
        return game::CurrencyType::Coin;
    // A free level (cost 0) is always affordable above, so the division below never meets zero.
    float share = static_cast<float>(coins) / static_cast<float>(nextPerkLevel.UpgradeCost);
    // For a price of 200 and a coefficient range of 0.5 to 0.9, 150 coins are a share of 0.75 and
    // give Ads. With 50 coins the share is 0.25, so the answer is Coin although the player cannot
    // pay.
    return CurrencyRangeCoefficient.IsInRange(share) ? game::CurrencyType::Ads : game::CurrencyType::Coin;
}

PerkLevel UpgradePerkConfig::GetModifiedLevelUpgrade(std::int32_t level, std::int32_t coins) const
{
    const PerkLevel& original = GetLevelUpgrade(level);
    PerkLevel offered;
    offered.PerkValue = original.PerkValue;
    offered.UpgradeCost = original.UpgradeCost;
    offered.CurrencyType = GetCurrency(original, coins);
    return offered;
}

game::CurrencyType UpgradePerkConfig::GetCurrency(const PerkLevel& nextPerkLevel, const IUser& user) const
{
    // The balance is read at the moment of the call, so an offer has to be asked for again after
    // the money changes.
    return GetCurrency(nextPerkLevel, user.Money().Value());
}

PerkLevel UpgradePerkConfig::GetModifiedLevelUpgrade(std::int32_t level, const IUser& user) const
{
    return GetModifiedLevelUpgrade(level, user.Money().Value());
}

void to_json(nlohmann::json& json, const UpgradePerkConfig& config)
{
    json = nlohmann::json{{"Type", config.Type},
                          {"CurrencyRangeCoefficient", config.CurrencyRangeCoefficient},
                          {"PerkStages", config.PerkStages}};
}

void from_json(const nlohmann::json& json, UpgradePerkConfig& config)
{
    json::RequireObject(json, "UpgradePerkConfig");
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "CurrencyRangeCoefficient", config.CurrencyRangeCoefficient);
    json::ReadMember(json, "PerkStages", config.PerkStages);
}
} // namespace game
