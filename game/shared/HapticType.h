/*
 * Numbers three haptic kinds from 0 to 2 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class HapticType : std::int32_t
{
    // Being 0, this is what a value-initialized HapticType holds.
    Light = 0,
    Mid = 1,
    Hard = 2,
};

template <> struct EnumTraits<HapticType>
{
    static constexpr std::string_view TYPE_NAME = "HapticType";
    static constexpr std::array<std::pair<HapticType, std::string_view>, 3> VALUES{{
        {HapticType::Light, "Light"},
        {HapticType::Mid, "Mid"},
        {HapticType::Hard, "Hard"},
    }};
};
} // namespace game
