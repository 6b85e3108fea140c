#pragma once
#include "game/shared/CurrencyType.h"
#include "game/shared/ProposalActivationType.h"
#include "game/shared/ProposalType.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game
{
// The timings and price of one kind of timed offer.
struct ProposalConfig
{
    ProposalType Type = ProposalType::Trailer;
    bool IsContinuesProposal = false;
    std::int32_t ActivationDuration = 0; // seconds a taken continuous bonus lasts
    ProposalActivationType ActivationType = ProposalActivationType::Timer;
    std::int32_t SuggestDuration = 0; // seconds an offer stays up
    bool CanCurrencyActivation = false;
    game::CurrencyType CurrencyType = game::CurrencyType::Coin;
    std::int32_t Price = 0;
    float HardDrillCoef = 0.0f;
    bool IsCooldownable = false;
    std::int32_t StartDelay = 0; // seconds after the day loads before the first offer
    std::int32_t Cooldown = 0;   // seconds after an offer ends before the next of its kind
    bool IsWallProposal = false;

    bool operator==(const ProposalConfig&) const = default;
};

void to_json(nlohmann::json& json, const ProposalConfig& config);
void from_json(const nlohmann::json& json, ProposalConfig& config);
} // namespace game
