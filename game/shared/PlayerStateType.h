/*
 * Numbers four player states from 0 to 3 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class PlayerStateType : std::int32_t
{
    Truck = 0,
    Boer = 1,
    Tnt = 2,
    // Idle is not 0, so a value-initialized PlayerStateType is Truck; a start in Idle has to be
    // set.
    Idle = 3,
};

template <> struct EnumTraits<PlayerStateType>
{
    static constexpr std::string_view TYPE_NAME = "PlayerStateType";
    static constexpr std::array<std::pair<PlayerStateType, std::string_view>, 4> VALUES{{
        {PlayerStateType::Truck, "Truck"},
        {PlayerStateType::Boer, "Boer"},
        {PlayerStateType::Tnt, "Tnt"},
        {PlayerStateType::Idle, "Idle"},
    }};
};
} // namespace game
