#pragma once
#include "game/config/ResourceConfig.h"
#include "game/shared/ExtractiveResourceType.h"
#include "game/shared/RewardType.h"
#include "game/transit/CollectableMovementSettings.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game
{
// Materials of one rock kind (by their names in the render library).
struct ResourceVisualConfig
{
    ExtractiveResourceType Type = ExtractiveResourceType::Granite_1;
    std::string Material;
    std::string FxMaterial;
};

// The spawn template of the coin or gem item of one reward type.
struct CreatedResourceVisualPreset
{
    game::RewardType RewardType = game::RewardType::Coin;
    std::string CreatedResource; // template name
};

// What each kind of rock is worth and how tough it is, with the looks of the produced items.
class ResourceSettings
{
public:
    // The shipped table and designer values (assets/balance).
    static ResourceSettings LoadBuiltIn();

    const ResourceConfig* GetResourceConfig(ExtractiveResourceType type) const;
    const ResourceVisualConfig* GetResourceVisualConfig(ExtractiveResourceType type) const;
    // The template name of the first visual preset of that reward type, or none.
    const std::string* GetCreatedResourceVisual(game::RewardType rewardType) const;
    const std::vector<CreatedResourceVisualPreset>& ResourceVisualPresets() const
    {
        return _resourceVisualPresets;
    }
    const std::vector<ResourceConfig>& ResourceConfigs() const { return _resourceConfigs; }

    // Writes the table, quote-escaped, into FormattedJsonData for the dashboard.
    void ConvertConfigToJson();
    // Replaces the table with the document's when it reads as an array of records; otherwise the
    // table stays. Returns whether it was replaced.
    bool ConvertJsonToConfig(std::string_view jsonData);
    void LoadDesignerData(const nlohmann::json& data);

    float TriggerActivationDelay = 0.0f; // seconds before a produced item becomes collectable
    float MaxOffsetWhenDrill = 0.0f;     // how far drilling pushes a piece into its wall
    // How pieces, coins and gems fly into and out of carriers.
    game::CollectableMovementSettings CollectableMovementSettings;
    std::vector<std::string> StoneMeshes;
    std::vector<std::string> GemMeshes;
    std::string FormattedJsonData;

private:
    std::vector<ResourceConfig> _resourceConfigs;
    std::vector<ResourceVisualConfig> _resourceVisualConfigs;
    std::vector<CreatedResourceVisualPreset> _resourceVisualPresets;
};
} // namespace game
