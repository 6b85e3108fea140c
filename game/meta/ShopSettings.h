#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shared/CurrencyType.h"
#include "game/shared/RewardItem.h"

namespace game
{
// A pack of coins sold for gems; a cost of 0 or less makes it free for a rewarded advert.
struct CoinPackConfig
{
    std::int32_t Coins = 0;
    std::int32_t GemsCost = 0;
};

// How many hours a currency's free reward cools down after it is claimed.
struct AdsIntervalConfig
{
    game::CurrencyType CurrencyType = game::CurrencyType::Coin;
    std::int32_t Interval = 0;
};

// A free gem offer of the gem category, paid by watching an advert.
struct GemOfferConfig
{
    std::vector<RewardItem> RewardItems;
};

// The shop's designer values: the coin packs, the free gem offers and the free rewards' cool-downs.
class ShopSettings
{
public:
    static constexpr const char* ASSET_NAME = "ShopSettings";

    std::vector<CoinPackConfig> CoinPackConfigs{{1000, 0}, {3000, 10}, {8000, 25}, {18000, 50}};
    std::vector<GemOfferConfig> GemOfferConfigs{{{RewardItem(RewardType::Gem, 5)}}};

    // Hours; 0 for a currency without an interval record (ready again at once after a claim).
    int GetAdsInterval(CurrencyType currencyType) const;
    const std::vector<AdsIntervalConfig>& IntervalConfigs() const { return _intervalConfigs; }
    void SetIntervalConfigs(std::vector<AdsIntervalConfig> configs) { _intervalConfigs = std::move(configs); }

    // Reads the lists it finds; a list that cannot be read keeps its built-in value with a warning.
    void ReadJson(const nlohmann::json& json);

private:
    std::vector<AdsIntervalConfig> _intervalConfigs{{CurrencyType::Coin, 4}, {CurrencyType::Gem, 8}};
};
} // namespace game
