/*
 * Keeps two separate tables, the upgrade levels and their visuals, both searched by group and then
 * by perk type. The level table comes from a JSON document or from Generate, which builds one perk
 * out of stored inputs and two curves. The visuals come only from the designer data. Pointers and
 * references returned by the lookups lead into these tables and must not be kept across a reload
 * or a Generate call.
 */
#include "game/config/UpgradeSettings.h"

#include "engine/core/Log.h"
#include "game/config/BalanceAssets.h"
#include "game/progress/JsonHelper.h"
#include "game/shared/JsonFields.h"

#include <algorithm>

namespace game
{
// Readers of the designer records; internal, but in this namespace so that the JSON library finds them.
static void from_json(const nlohmann::json& json, UpgradePerkVisualConfig& config)
{
    json::ReadMember(json, "Type", config.Type);
    json::ReadMember(json, "Icon", config.Icon);
    json::ReadMember(json, "Name", config.Name);
    json::ReadMember(json, "Description", config.Description);
}

static void from_json(const nlohmann::json& json, UpgradeVisualConfig& config)
{
    json::ReadMember(json, "UpgradeGroupType", config.UpgradeGroupType);
    json::ReadMember(json, "Icon", config.Icon);
    json::ReadMember(json, "Name", config.Name);
    json::ReadMember(json, "UpgradePerkVisualConfigs", config.UpgradePerkVisualConfigs);
}

namespace
{
double Clamp01(double value)
{
    // Curves are arbitrary functions and may overshoot; the clamp keeps generated costs and values
    // between their two limits.
    return std::clamp(value, 0.0, 1.0);
}
} // namespace

UpgradeSettings UpgradeSettings::LoadBuiltIn()
{
    UpgradeSettings settings;
    if (auto designer = BalanceAssets::DesignerData("UpgradeSettings"))
        settings.LoadDesignerData(*designer);
    // The two loads fill different tables, so either can fail without spoiling the other. An
    // unread document leaves the level table empty here, and GetPerkLevel then has nothing to
    // find.
    settings.ConvertJsonToConfig(BalanceAssets::BuiltInDocument("S_UPGRADE_SETTINGS"));
    return settings;
}

const UpgradeConfig* UpgradeSettings::GetUpgradeConfig(UpgradeGroupType groupType) const
{
    for (const auto& config : _presets)
    {
        if (config.UpgradeGroupType == groupType)
            return &config;
    }
    return nullptr;
}

const UpgradePerkConfig* UpgradeSettings::GetUpgradePerkConfig(UpgradeGroupType groupType,
                                                               UpgradePerkType type) const
{
    // Null means that either the group or the perk inside it is missing; the caller cannot tell
    // which.
    const UpgradeConfig* group = GetUpgradeConfig(groupType);
    if (group == nullptr)
        return nullptr;
    for (const auto& perk : group->UpgradePerkPresets)
    {
        if (perk.Type == type)
            return &perk;
    }
    return nullptr;
}

const UpgradeVisualConfig* UpgradeSettings::GetUpgradeVisualConfig(UpgradeGroupType groupType) const
{
    for (const auto& config : _upgradeVisualConfigs)
    {
        if (config.UpgradeGroupType == groupType)
            return &config;
    }
    return nullptr;
}

const UpgradePerkVisualConfig* UpgradeSettings::GetUpgradePerkVisualConfig(UpgradeGroupType groupType,
                                                                           UpgradePerkType type) const
{
    // Searches the visual table, not the level table, so a perk may have levels and still give
    // null here.
    const UpgradeVisualConfig* group = GetUpgradeVisualConfig(groupType);
    if (group == nullptr)
        return nullptr;
    for (const auto& perk : group->UpgradePerkVisualConfigs)
    {
        if (perk.Type == type)
            return &perk;
    }
    return nullptr;
}

const PerkLevel& UpgradeSettings::GetPerkLevel(UpgradeGroupType groupType, UpgradePerkType type,
                                               std::int32_t level) const
{
    const UpgradePerkConfig* perk = GetUpgradePerkConfig(groupType, type);
    QD_ASSERT(perk != nullptr, "the upgrade table has no such perk");
    // The level needs no upper check, since GetLevelUpgrade clamps it to the last one.
    return perk->GetLevelUpgrade(level);
}

float UpgradeSettings::GetPerkValue(UpgradeGroupType groupType, UpgradePerkType type,
                                    std::int32_t level) const
{
    return GetPerkLevel(groupType, type, level).PerkValue;
}

void UpgradeSettings::ConvertConfigToJson()
{
    // Only the level table is written; the visuals and the generator inputs are left out.
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(_presets).dump());
}

bool UpgradeSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    // The table is replaced only after the whole document has parsed, so a failure leaves the
    // current levels in force.
    auto parsed = JsonHelper::Convert<std::vector<UpgradeConfig>>(std::string(jsonData));
    if (!parsed)
    {
        BalanceAssets::ReportUnreadDocument("S_UPGRADE_SETTINGS");
        return false;
    }
    _presets = std::move(*parsed);
    return true;
}

void UpgradeSettings::LoadDesignerData(const nlohmann::json& data)
{
    // Damaged visuals are logged and loading goes on, because the level table does not depend on
    // them.
    try
    {
        json::ReadMember(data, "_upgradeVisualConfigs", _upgradeVisualConfigs);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning(std::string("UpgradeSettings designer data is damaged: ") + e.what());
    }
}

void UpgradeSettings::SetGeneratorInputs(UpgradeGroupType groupType, UpgradePerkType perkType,
                                         std::int32_t stageCount, std::int32_t upgradeCount,
                                         std::int32_t minCost, std::int32_t maxCost, float minValue,
                                         float maxValue, Curve costCurve, Curve valueCurve)
{
    // Only stores the inputs; they are checked and used when Generate runs. The curves are taken
    // by value and moved in, so the settings own their copies.
    _upgradeGroupType = groupType;
    _perkType = perkType;
    _stageCount = stageCount;
    _upgradeCount = upgradeCount;
    _minCost = minCost;
    _maxCost = maxCost;
    _minValue = minValue;
    _maxValue = maxValue;
    _costCurve = std::move(costCurve);
    _valueCurve = std::move(valueCurve);
}

void UpgradeSettings::Generate()
{
    // Both counts must be positive so that at least one level is built, and calling an empty
    // std::function would throw.
    QD_ASSERT(_stageCount > 0 && _upgradeCount > 0 && _costCurve && _valueCurve,
              "the upgrade generator needs stages, levels and both curves");
    // Worked in double so that a curve key placed on a wanted value gives exactly that float.
    const double levelSpan = static_cast<double>(_stageCount) * _upgradeCount + 1.0;
    UpgradePerkConfig perk;
    perk.Type = _perkType;
    // Runs on across the stages while k restarts in each, so the curves span the whole perk and
    // not a single stage.
    int index = 0;
    for (int s = 0; s < _stageCount; ++s)
    {
        PerkStage stage;
        // The first stage holds one extra level, the starting level 0. Two stages of 3 upgrades
        // give 4 + 3 = 7 levels.
        int levelsInStage = _upgradeCount + (s == 0 ? 1 : 0);
        for (int k = 0; k < levelsInStage; ++k, ++index)
        {
            PerkLevel level;
            // Level 0 is where the player starts and is not bought, so it keeps the default cost
            // of PerkLevel.
            if (index > 0)
            {
                // The cost curve begins at level 1, hence index - 1. With 2 stages of 3 upgrades
                // the span is 7: level 1 samples the curve at 0 and level 6 at 5/7. The highest
                // cost is therefore reached only if the curve is at 1 by then.
                double share = Clamp01(_costCurve(static_cast<float>((index - 1) / levelSpan)));
                // The cast drops the fraction: costs from 100 to 200 with a share of 0.456 give
                // 145.
                level.UpgradeCost = static_cast<std::int32_t>(_minCost + (_maxCost - _minCost) * share);
            }
            // Values start at level 0, so this curve is sampled one step ahead of the cost curve:
            // in the same example level 6 reads it at 6/7.
            double valueShare = Clamp01(_valueCurve(static_cast<float>(index / levelSpan)));
            level.PerkValue =
                static_cast<float>(_minValue + (static_cast<double>(_maxValue) - _minValue) * valueShare);
            stage.PerkLevels.push_back(level);
        }
        perk.PerkStages.push_back(std::move(stage));
    }
    // An existing group takes the perk through Setup, which replaces one of the same type, so
    // generating twice does not add a duplicate. Only a group absent from the table is appended.
    for (auto& group : _presets)
    {
        if (group.UpgradeGroupType == _upgradeGroupType)
        {
            group.Setup(perk);
            return;
        }
    }
    UpgradeConfig group;
    group.UpgradeGroupType = _upgradeGroupType;
    group.UpgradePerkPresets.push_back(std::move(perk));
    _presets.push_back(std::move(group));
}
} // namespace game
