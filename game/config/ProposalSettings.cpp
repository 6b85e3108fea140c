/*
 * Holds the tables of timed offers and fills them from two sources. Designer data gives the slot
 * numbers and the looks, while the balance document gives timings and prices, so neither source
 * overwrites the other. The same document reader serves the built-in text and a later remote one.
 */
#include "game/config/ProposalSettings.h"

#include "engine/core/Log.h"
#include "game/config/BalanceAssets.h"
#include "game/progress/JsonHelper.h"
#include "game/shared/JsonFields.h"

namespace game
{
// Readers of the designer records; internal, but in this namespace so that the JSON library finds them.
static void from_json(const nlohmann::json& json, ProposalVisualConfig& config)
{
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "ProposalName", config.ProposalName);
    json::ReadMember(json, "ProposalNameColor", config.ProposalNameColor);
    json::ReadMember(json, "ProposalDescription", config.ProposalDescription);
    json::ReadMember(json, "ProposalDescriptionColor", config.ProposalDescriptionColor);
    json::ReadMember(json, "ContinuesDescription", config.ContinuesDescription);
    json::ReadMember(json, "BackgroundSprite", config.BackgroundSprite);
    json::ReadMember(json, "ItemSprite", config.ItemSprite);
    json::ReadMember(json, "PopupSprite", config.PopupSprite);
}

ProposalSettings ProposalSettings::LoadBuiltIn()
{
    ProposalSettings settings;
    // Designer data is optional: without it the slot numbers stay 0 and the visual list stays
    // empty.
    if (auto designer = BalanceAssets::DesignerData("ProposalSettings"))
        settings.LoadDesignerData(*designer);
    settings.ConvertJsonToConfig(BalanceAssets::BuiltInDocument("S_PROPOSAL_SETTINGS"));
    return settings;
}

// Scans in table order, so the first entry wins if a type appears twice, and a type without an
// entry gives null. The pointer leads into the vector and dangles once ConvertJsonToConfig
// replaces the table.
const ProposalConfig* ProposalSettings::GetProposalConfig(ProposalType type) const
{
    for (const auto& config : _proposalConfigs)
    {
        if (config.Type == type)
            return &config;
    }
    return nullptr;
}

const ProposalVisualConfig* ProposalSettings::GetProposalVisualConfig(ProposalType type) const
{
    for (const auto& config : _proposalVisualConfigs)
    {
        if (config.Type == type)
            return &config;
    }
    return nullptr;
}

void ProposalSettings::ConvertConfigToJson()
{
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(_proposalConfigs).dump());
}

bool ProposalSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    auto parsed = JsonHelper::Convert<std::vector<ProposalConfig>>(std::string(jsonData));
    // Parsing goes into a separate vector, so text that can't be read leaves the current table
    // whole.
    if (!parsed)
    {
        BalanceAssets::ReportUnreadDocument("S_PROPOSAL_SETTINGS");
        return false;
    }
    _proposalConfigs = std::move(*parsed);
    return true;
}

// Not all or nothing: if reading the visual configs throws, the two slot values read before them
// keep what they received, and loading goes on after the warning.
void ProposalSettings::LoadDesignerData(const nlohmann::json& data)
{
    try
    {
        json::ReadMember(data, "SlotCooldown", SlotCooldown);
        json::ReadMember(data, "MaxSlotCount", MaxSlotCount);
        json::ReadMember(data, "_proposalVisualConfigs", _proposalVisualConfigs);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning(std::string("ProposalSettings designer data is damaged: ") + e.what());
    }
}
} // namespace game
