#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/SkinColorType.h"
#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"

namespace game
{
// A body variant on offer and its price; priced Free it is owned from the start.
struct SkinModelConfig
{
    game::SkinPartType SkinPartType = game::SkinPartType::Default;
    std::string Icon; // sprite name of the part card
    game::CurrencyType CurrencyType = game::CurrencyType::Free;
    std::int32_t UpgradeCost = 0; // ignored for Free
};

// A paint colour on offer and its price.
struct SkinColorConfig
{
    game::SkinColorType SkinColorType = game::SkinColorType::Default;
    engine::Color Color; // the swatch on the colour card
    game::CurrencyType CurrencyType = game::CurrencyType::Free;
    std::int32_t UpgradeCost = 0;
};

// The parts and colours of one vehicle model, in display order.
struct SkinConfig
{
    game::SkinModelType SkinModelType = game::SkinModelType::Default;
    std::vector<SkinModelConfig> SkinModelConfigs;
    std::vector<SkinColorConfig> SkinColorConfigs;
};

// The vehicle looks on offer, per model.
class SkinSettings
{
public:
    static constexpr const char* ASSET_NAME = "SkinSettings";

    SkinSettings();

    // The looks of the first config of that model; those of the first config when none matches
    // (empty when the list is empty).
    const std::vector<SkinModelConfig>& GetSkinModelConfigs(SkinModelType skinModelType) const;
    const std::vector<SkinColorConfig>& GetSkinColorConfigs(SkinModelType skinModelType) const;

    const std::vector<SkinConfig>& SkinConfigs() const { return _skinConfigs; }
    void SetSkinConfigs(std::vector<SkinConfig> configs) { _skinConfigs = std::move(configs); }

    // Replaces the list with the file's "SkinConfigs" when every record reads; otherwise the list
    // stays, with a warning.
    void ReadJson(const nlohmann::json& json);

private:
    const SkinConfig* FindConfig(SkinModelType skinModelType) const;

    std::vector<SkinConfig> _skinConfigs;
};
} // namespace game
