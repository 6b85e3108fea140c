/*
 * Fills the rock settings from two independent sources: designer data, read member by member, and
 * the balance table, parsed as a whole array. The lookups scan the loaded vectors and hand out
 * pointers into them, or null when no record matches. Such a pointer lasts only until its vector
 * is loaded again.
 */
#include "game/config/ResourceSettings.h"

#include "engine/core/Log.h"
#include "game/config/BalanceAssets.h"
#include "game/progress/JsonHelper.h"
#include "game/shared/JsonFields.h"

namespace game
{
// Readers of the designer records; internal, but in this namespace so that the JSON library finds them.
static void from_json(const nlohmann::json& json, ResourceVisualConfig& config)
{
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "Material", config.Material);
    json::ReadMember(json, "FxMaterial", config.FxMaterial);
}

static void from_json(const nlohmann::json& json, CreatedResourceVisualPreset& preset)
{
    json::ReadMember(json, "RewardType", preset.RewardType);
    json::ReadMember(json, "CreatedResource", preset.CreatedResource);
}

namespace
{
// With duplicate records of one type the earliest in the list wins and the later ones are never
// seen. The result points into the vector passed in.
template <typename Record, typename Key>
const Record* FirstOfType(const std::vector<Record>& records, Key key)
{
    for (const auto& record : records)
    {
        if (record.Type == key)
            return &record;
    }
    return nullptr;
}
} // namespace

ResourceSettings ResourceSettings::LoadBuiltIn()
{
    ResourceSettings settings;
    if (auto designer = BalanceAssets::DesignerData("ResourceSettings"))
        settings.LoadDesignerData(*designer);
    // The result is not checked: on a fresh object a failed read leaves the table empty, and
    // GetResourceConfig then gives null for any type.
    settings.ConvertJsonToConfig(BalanceAssets::BuiltInDocument("S_RESOURCE_SETTINGS"));
    return settings;
}

const ResourceConfig* ResourceSettings::GetResourceConfig(ExtractiveResourceType type) const
{
    return FirstOfType(_resourceConfigs, type);
}

const ResourceVisualConfig* ResourceSettings::GetResourceVisualConfig(ExtractiveResourceType type) const
{
    return FirstOfType(_resourceVisualConfigs, type);
}

const std::string* ResourceSettings::GetCreatedResourceVisual(game::RewardType rewardType) const
{
    // Has its own loop because these records are keyed by RewardType, while FirstOfType compares a
    // member named Type.
    for (const auto& preset : _resourceVisualPresets)
    {
        if (preset.RewardType == rewardType)
            return &preset.CreatedResource;
    }
    return nullptr;
}

void ResourceSettings::ConvertConfigToJson()
{
    // Only the rock table is written; the visual records, mesh lists and delays are not part of
    // this text.
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(_resourceConfigs).dump());
}

bool ResourceSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    // Parsed into a separate value, so a document that cannot be read never touches the table in
    // use.
    auto parsed = JsonHelper::Convert<std::vector<ResourceConfig>>(std::string(jsonData));
    if (!parsed)
    {
        BalanceAssets::ReportUnreadDocument("S_RESOURCE_SETTINGS");
        return false;
    }
    _resourceConfigs = std::move(*parsed);
    return true;
}

void ResourceSettings::LoadDesignerData(const nlohmann::json& data)
{
    // The members are read one after another under a single try. An exception keeps what was read
    // before it and skips the members after it, so the order here decides what survives damaged
    // data.
    try
    {
        json::ReadMember(data, "TriggerActivationDelay", TriggerActivationDelay);
        json::ReadMember(data, "MaxOffsetWhenDrill", MaxOffsetWhenDrill);
        json::ReadMember(data, "StoneMeshes", StoneMeshes);
        json::ReadMember(data, "GemMeshes", GemMeshes);
        json::ReadMember(data, "_resourceVisualConfigs", _resourceVisualConfigs);
        json::ReadMember(data, "_resourceVisualPresets", _resourceVisualPresets);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning(std::string("ResourceSettings designer data is damaged: ") + e.what());
    }
}
} // namespace game
