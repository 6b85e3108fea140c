/*
 * Keeps the icons and reward sprites of the currencies, handed over once in the constructor and
 * only read afterwards. The two lookups fail differently: GetPreset gives null for a type without
 * a preset, while GetRewardConfig throws. Both give access into the vectors held here, so a result
 * must not outlive this object.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shared/CurrencyType.h"

namespace game
{
// Icons of a currency for the interface, by sprite name.
struct CurrencyPreset
{
    CurrencyType Type = CurrencyType::Coin;
    std::string Icon;
    std::string SquareSprite;
    std::string AngularSprite;
};

struct CurrencyRewardVisualConfig
{
    std::string Sprite;
};

class CurrencySettings
{
public:
    CurrencySettings(std::vector<CurrencyPreset> presets = {},
                     std::vector<CurrencyRewardVisualConfig> coins = {},
                     std::vector<CurrencyRewardVisualConfig> gems = {})
        : _currencyPresets(std::move(presets)), _coinRewardVisualConfigs(std::move(coins)),
          _gemRewardVisualConfigs(std::move(gems))
    {
    }

    const CurrencyPreset* GetPreset(CurrencyType type) const
    {
        // The first match wins, so a second preset of the same type is never returned.
        for (const CurrencyPreset& preset : _currencyPresets)
            if (preset.Type == type)
                return &preset;
        return nullptr;
    }

    const CurrencyRewardVisualConfig& GetRewardConfig(CurrencyType currencyType, int index) const
    {
        // at() checks the index: with three gem configs 0 to 2 work, while 3, or -1 turned into a
        // huge size_t, throws std::out_of_range.
        if (currencyType == CurrencyType::Gem)
            return _gemRewardVisualConfigs.at(static_cast<std::size_t>(index));
        if (currencyType == CurrencyType::Coin)
            return _coinRewardVisualConfigs.at(static_cast<std::size_t>(index));
        throw std::invalid_argument("Not found CurrencyRewardVisualConfig for CurrencyType - " +
                                    std::to_string(static_cast<int>(currencyType)));
    }

private:
    std::vector<CurrencyPreset> _currencyPresets;
    std::vector<CurrencyRewardVisualConfig> _coinRewardVisualConfigs;
    std::vector<CurrencyRewardVisualConfig> _gemRewardVisualConfigs;
};
} // namespace game
