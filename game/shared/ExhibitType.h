/*
 * Numbers four exhibits from 0 to 3 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ExhibitType : std::int32_t
{
    Mammoth = 0,
    TRex = 1,
    Dodo = 2,
    Triceratops = 3,
};

template <> struct EnumTraits<ExhibitType>
{
    static constexpr std::string_view TYPE_NAME = "ExhibitType";
    // An exhibit added to the enumeration but not here counts as undefined, and EnumToString gives
    // its number, such as "4".
    static constexpr std::array<std::pair<ExhibitType, std::string_view>, 4> VALUES{{
        {ExhibitType::Mammoth, "Mammoth"},
        {ExhibitType::TRex, "TRex"},
        {ExhibitType::Dodo, "Dodo"},
        {ExhibitType::Triceratops, "Triceratops"},
    }};
};
} // namespace game
