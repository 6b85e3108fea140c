/*
 * Numbers the two tutorials and pairs each number with its name for generic enum code.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class TutorialType : std::int32_t
{
    Initial = 0,
    Museum = 1,
};

template <> struct EnumTraits<TutorialType>
{
    static constexpr std::string_view TYPE_NAME = "TutorialType";
    // A third tutorial needs its own pair and a size of 3.
    static constexpr std::array<std::pair<TutorialType, std::string_view>, 2> VALUES{{
        {TutorialType::Initial, "Initial"},
        {TutorialType::Museum, "Museum"},
    }};
};
} // namespace game
