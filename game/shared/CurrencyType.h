/*
 * Numbers the currencies a price can use and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class CurrencyType : std::int32_t
{
    Coin = 0,
    Gem = 1,
    // The numbers have gaps, so a loop that casts 0, 1, 2 meets a value without a name at 2.
    Ads = 10,
    Free = 100,
};

template <> struct EnumTraits<CurrencyType>
{
    static constexpr std::string_view TYPE_NAME = "CurrencyType";
    static constexpr std::array<std::pair<CurrencyType, std::string_view>, 4> VALUES{{
        {CurrencyType::Coin, "Coin"},
        {CurrencyType::Gem, "Gem"},
        {CurrencyType::Ads, "Ads"},
        {CurrencyType::Free, "Free"},
    }};
};
} // namespace game
