/*
 * Numbers two level environments and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class LevelEnvironmentType : std::int32_t
{
    Desert = 0,
    Winter = 1,
};

// EnumTraits has no general definition, so EnumName would not compile for this type without the
// specialization.
template <> struct EnumTraits<LevelEnvironmentType>
{
    static constexpr std::string_view TYPE_NAME = "LevelEnvironmentType";
    static constexpr std::array<std::pair<LevelEnvironmentType, std::string_view>, 2> VALUES{{
        {LevelEnvironmentType::Desert, "Desert"},
        {LevelEnvironmentType::Winter, "Winter"},
    }};
};
} // namespace game
