/*
 * Numbers four skin parts from 0 to 3 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class SkinPartType : std::int32_t
{
    Default = 0,
    BigLoader = 1,
    Manitou = 2,
    Tractor = 3,
};

template <> struct EnumTraits<SkinPartType>
{
    static constexpr std::string_view TYPE_NAME = "SkinPartType";
    // "Default" also names a skin color and a skin model, so the name alone does not tell which
    // enumeration to parse it with.
    static constexpr std::array<std::pair<SkinPartType, std::string_view>, 4> VALUES{{
        {SkinPartType::Default, "Default"},
        {SkinPartType::BigLoader, "BigLoader"},
        {SkinPartType::Manitou, "Manitou"},
        {SkinPartType::Tractor, "Tractor"},
    }};
};
} // namespace game
