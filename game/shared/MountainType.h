/*
 * Numbers three mountain sizes from 0 to 2 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class MountainType : std::int32_t
{
    Small = 0,
    Mid = 1,
    Long = 2,
};

template <> struct EnumTraits<MountainType>
{
    static constexpr std::string_view TYPE_NAME = "MountainType";
    // Being constexpr, the table also serves lookups at compile time, as in a static_assert.
    static constexpr std::array<std::pair<MountainType, std::string_view>, 3> VALUES{{
        {MountainType::Small, "Small"},
        {MountainType::Mid, "Mid"},
        {MountainType::Long, "Long"},
    }};
};
} // namespace game
