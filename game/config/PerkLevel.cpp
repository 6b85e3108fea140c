/*
 * Converts perk levels and their weighted rock presets to JSON and back. The JSON library finds
 * these functions by argument type, so converting a PerkLevel also runs the preset pair for each
 * entry of its list.
 */
#include "game/config/PerkLevel.h"

#include "game/shared/JsonFields.h"

namespace game
{
void to_json(nlohmann::json& json, const DepthMinePreset& preset)
{
    json = nlohmann::json{{"Type", preset.Type}, {"Probability", json::TidyFloat(preset.Probability)}};
}

// The keys must match those written by to_json above, or saved text would no longer load.
void from_json(const nlohmann::json& json, DepthMinePreset& preset)
{
    json::RequireObject(json, "DepthMinePreset");
    json::ReadMember(json, "Type", preset.Type);
    json::ReadMember(json, "Probability", preset.Probability);
}

void to_json(nlohmann::json& json, const PerkLevel& level)
{
    json = nlohmann::json{{"PerkValue", json::TidyFloat(level.PerkValue)},
                          {"CurrencyType", level.CurrencyType},
                          {"UpgradeCost", level.UpgradeCost},
                          {"DepthMinePresets", level.DepthMinePresets}};
}

// Reads the same four keys that the writer emits; a new field needs a line in both.
void from_json(const nlohmann::json& json, PerkLevel& level)
{
    json::RequireObject(json, "PerkLevel");
    json::ReadMember(json, "PerkValue", level.PerkValue);
    json::ReadMember(json, "CurrencyType", level.CurrencyType);
    json::ReadMember(json, "UpgradeCost", level.UpgradeCost);
    json::ReadMember(json, "DepthMinePresets", level.DepthMinePresets);
}
} // namespace game
