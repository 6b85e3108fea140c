/*
 * Numbers 21 fossil parts from 0 to 20 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class FossilPartType : std::int32_t
{
    // The digits in each name equal the value, so an index can be cast: 7 gives Part7. The cast
    // does not check the range; 21 converts as well, and IsDefined is what tells it apart.
    Part0 = 0,
    Part1 = 1,
    Part2 = 2,
    Part3 = 3,
    Part4 = 4,
    Part5 = 5,
    Part6 = 6,
    Part7 = 7,
    Part8 = 8,
    Part9 = 9,
    Part10 = 10,
    Part11 = 11,
    Part12 = 12,
    Part13 = 13,
    Part14 = 14,
    Part15 = 15,
    Part16 = 16,
    Part17 = 17,
    Part18 = 18,
    Part19 = 19,
    Part20 = 20,
};

template <> struct EnumTraits<FossilPartType>
{
    static constexpr std::string_view TYPE_NAME = "FossilPartType";
    // The size is 21 although the last part is 20, because the count starts at Part0. Names match
    // as whole text, so "Part07" finds nothing.
    static constexpr std::array<std::pair<FossilPartType, std::string_view>, 21> VALUES{{
        {FossilPartType::Part0, "Part0"},   {FossilPartType::Part1, "Part1"},
        {FossilPartType::Part2, "Part2"},   {FossilPartType::Part3, "Part3"},
        {FossilPartType::Part4, "Part4"},   {FossilPartType::Part5, "Part5"},
        {FossilPartType::Part6, "Part6"},   {FossilPartType::Part7, "Part7"},
        {FossilPartType::Part8, "Part8"},   {FossilPartType::Part9, "Part9"},
        {FossilPartType::Part10, "Part10"}, {FossilPartType::Part11, "Part11"},
        {FossilPartType::Part12, "Part12"}, {FossilPartType::Part13, "Part13"},
        {FossilPartType::Part14, "Part14"}, {FossilPartType::Part15, "Part15"},
        {FossilPartType::Part16, "Part16"}, {FossilPartType::Part17, "Part17"},
        {FossilPartType::Part18, "Part18"}, {FossilPartType::Part19, "Part19"},
        {FossilPartType::Part20, "Part20"},
    }};
};
} // namespace game
