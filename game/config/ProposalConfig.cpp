/*
 * Converts one kind of offer to a flat JSON object and back. ProposalSettings uses the pair on a
 * whole vector, so its document is an array of these objects.
 */
#include "game/config/ProposalConfig.h"

#include "game/shared/JsonFields.h"

namespace game
{
// The order of the lines does not reach the text: nlohmann::json sorts object keys by default, so
// a dump begins with ActivationDuration, not Type. HardDrillCoef is the one float here and the one
// value passed through TidyFloat.
void to_json(nlohmann::json& json, const ProposalConfig& config)
{
    json = nlohmann::json{{"Type", config.Type},
                          {"IsContinuesProposal", config.IsContinuesProposal},
                          {"ActivationDuration", config.ActivationDuration},
                          {"ActivationType", config.ActivationType},
                          {"SuggestDuration", config.SuggestDuration},
                          {"CanCurrencyActivation", config.CanCurrencyActivation},
                          {"CurrencyType", config.CurrencyType},
                          {"Price", config.Price},
                          {"HardDrillCoef", json::TidyFloat(config.HardDrillCoef)},
                          {"IsCooldownable", config.IsCooldownable},
                          {"StartDelay", config.StartDelay},
                          {"Cooldown", config.Cooldown},
                          {"IsWallProposal", config.IsWallProposal}};
}

// The thirteen keys mirror those in to_json, including the spelling IsContinuesProposal; renaming
// a key on one side breaks the round trip and also the documents already written with it.
void from_json(const nlohmann::json& json, ProposalConfig& config)
{
    json::RequireObject(json, "ProposalConfig");
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "IsContinuesProposal", config.IsContinuesProposal);
    json::ReadMember(json, "ActivationDuration", config.ActivationDuration);
    json::ReadMember(json, "ActivationType", config.ActivationType);
    json::ReadMember(json, "SuggestDuration", config.SuggestDuration);
    json::ReadMember(json, "CanCurrencyActivation", config.CanCurrencyActivation);
    json::ReadMember(json, "CurrencyType", config.CurrencyType);
    json::ReadMember(json, "Price", config.Price);
    json::ReadMember(json, "HardDrillCoef", config.HardDrillCoef);
    json::ReadMember(json, "IsCooldownable", config.IsCooldownable);
    json::ReadMember(json, "StartDelay", config.StartDelay);
    json::ReadMember(json, "Cooldown", config.Cooldown);
    json::ReadMember(json, "IsWallProposal", config.IsWallProposal);
}
} // namespace game
