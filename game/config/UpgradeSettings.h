/*
 * Declares the upgrade level table, its visual counterpart and the generator that can add perks to
 * the level table. Readers ask by group, perk type and level number; the pointer lookups answer
 * null for an unknown entry, while the level and value getters require that the perk exists.
 * Loading or generating changes the tables in place, which ends the life of pointers taken
 * earlier.
 */
#pragma once
#include "game/config/UpgradeConfig.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game
{
// Display data of one perk, matched to its levels by Type inside the same group.
struct UpgradePerkVisualConfig
{
    UpgradePerkType Type = UpgradePerkType::SawDamage;
    std::string Icon; // sprite name
    std::string Name;
    std::string Description;
};

struct UpgradeVisualConfig
{
    game::UpgradeGroupType UpgradeGroupType = game::UpgradeGroupType::Boer;
    std::string Icon;
    std::string Name;
    std::vector<UpgradePerkVisualConfig> UpgradePerkVisualConfigs;
};

// Every upgrade perk's levels, values and prices, grouped by upgrade stand.
class UpgradeSettings
{
public:
    using Curve = std::function<float(float)>; // a designer curve over [0, 1]

    // Reads the designer data when there is any, then the built-in level document.
    static UpgradeSettings LoadBuiltIn();

    const UpgradeConfig* GetUpgradeConfig(UpgradeGroupType groupType) const;
    const UpgradePerkConfig* GetUpgradePerkConfig(UpgradeGroupType groupType, UpgradePerkType type) const;
    const UpgradeVisualConfig* GetUpgradeVisualConfig(UpgradeGroupType groupType) const;
    const UpgradePerkVisualConfig* GetUpgradePerkVisualConfig(UpgradeGroupType groupType,
                                                              UpgradePerkType type) const;
    // The perk must exist in the table.
    const PerkLevel& GetPerkLevel(UpgradeGroupType groupType, UpgradePerkType type, std::int32_t level) const;
    // Has the same precondition as GetPerkLevel, which it calls.
    float GetPerkValue(UpgradeGroupType groupType, UpgradePerkType type, std::int32_t level) const;
    const std::vector<UpgradeConfig>& Presets() const { return _presets; }

    void ConvertConfigToJson();
    // Returns false and keeps the present table when the text does not parse.
    bool ConvertJsonToConfig(std::string_view jsonData);
    void LoadDesignerData(const nlohmann::json& data);

    // Designer action: builds one perk from the generator inputs below and stores it in the table.
    void Generate();
    void SetGeneratorInputs(UpgradeGroupType groupType, UpgradePerkType perkType, std::int32_t stageCount,
                            std::int32_t upgradeCount, std::int32_t minCost, std::int32_t maxCost,
                            float minValue, float maxValue, Curve costCurve, Curve valueCurve);

    // Written only by ConvertConfigToJson, so it does not follow later changes to the table.
    std::string FormattedJsonData;

private:
    std::vector<UpgradeConfig> _presets;
    std::vector<UpgradeVisualConfig> _upgradeVisualConfigs;

    // Inputs of the next Generate call. The zero counts and empty curves below fail its check
    // until SetGeneratorInputs has been called.
    UpgradeGroupType _upgradeGroupType = UpgradeGroupType::Boer;
    UpgradePerkType _perkType = UpgradePerkType::SawDamage;
    std::int32_t _stageCount = 0;
    std::int32_t _upgradeCount = 0;
    std::int32_t _minCost = 0;
    std::int32_t _maxCost = 0;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
    Curve _costCurve;
    Curve _valueCurve;
};
} // namespace game
