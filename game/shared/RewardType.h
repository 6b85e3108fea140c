/*
 * Numbers two reward currencies and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class RewardType : std::int32_t
{
    // The numbers differ from CurrencyType: casting this 1 would give Gem there.
    Coin = 1,
    Gem = 2,
};

template <> struct EnumTraits<RewardType>
{
    static constexpr std::string_view TYPE_NAME = "RewardType";
    static constexpr std::array<std::pair<RewardType, std::string_view>, 2> VALUES{{
        {RewardType::Coin, "Coin"},
        {RewardType::Gem, "Gem"},
    }};
};
} // namespace game
