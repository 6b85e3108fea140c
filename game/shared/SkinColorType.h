/*
 * Numbers four skin colors from 0 to 3 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class SkinColorType : std::int32_t
{
    // Being 0, this is what a value-initialized SkinColorType holds, so it should keep that
    // number.
    Default = 0,
    Blue = 1,
    Green = 2,
    Red = 3,
};

template <> struct EnumTraits<SkinColorType>
{
    static constexpr std::string_view TYPE_NAME = "SkinColorType";
    static constexpr std::array<std::pair<SkinColorType, std::string_view>, 4> VALUES{{
        {SkinColorType::Default, "Default"},
        {SkinColorType::Blue, "Blue"},
        {SkinColorType::Green, "Green"},
        {SkinColorType::Red, "Red"},
    }};
};
} // namespace game
