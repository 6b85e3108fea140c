/*
 * Gives the single exhibit group a number and a name for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ExhibitGroupType : std::int32_t
{
    Dinosaurs = 0,
};

template <> struct EnumTraits<ExhibitGroupType>
{
    static constexpr std::string_view TYPE_NAME = "ExhibitGroupType";
    // The size must grow with the list: a second entry in an array of 1 does not compile.
    static constexpr std::array<std::pair<ExhibitGroupType, std::string_view>, 1> VALUES{{
        {ExhibitGroupType::Dinosaurs, "Dinosaurs"},
    }};
};
} // namespace game
