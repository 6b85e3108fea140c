/*
 * Gives the single skin model a number and a name for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class SkinModelType : std::int32_t
{
    // enum class keeps this Default apart from SkinColorType's; comparing the two does not
    // compile.
    Default = 0,
};

template <> struct EnumTraits<SkinModelType>
{
    static constexpr std::string_view TYPE_NAME = "SkinModelType";
    static constexpr std::array<std::pair<SkinModelType, std::string_view>, 1> VALUES{{
        {SkinModelType::Default, "Default"},
    }};
};
} // namespace game
