#pragma once
#include "game/shared/CurrencyType.h"

#include <nlohmann/json_fwd.hpp>

namespace game
{
// A price: what is paid and how much (the amount is 0 and ignored for Ads and Free).
struct PriceData
{
    CurrencyType Type = CurrencyType::Coin;
    float Count = 0.0f;

    PriceData() = default;
    explicit PriceData(CurrencyType type) : Type(type) {}
    PriceData(CurrencyType type, float count) : Type(type), Count(count) {}

    bool operator==(const PriceData&) const = default;
};

// JSON form {"Count": n, "Type": n}.
void to_json(nlohmann::json& json, const PriceData& price);
void from_json(const nlohmann::json& json, PriceData& price);
} // namespace game
