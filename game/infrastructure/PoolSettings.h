#pragma once
// The spawn templates of the general pools, by template name.
#include <stdexcept>
#include <string>

#include "game/shared/CurrencyType.h"

namespace game
{
struct PoolSettings
{
    std::string PooledAudio;
    std::string Gift;
    std::string CoinCurrency;
    std::string GemCurrency;
    std::string ProducedResource;

    const std::string& GetPooledCurrency(CurrencyType type) const
    {
        if (type == CurrencyType::Gem)
            return GemCurrency;
        if (type == CurrencyType::Coin)
            return CoinCurrency;
        throw std::invalid_argument("");
    }
};
} // namespace game
