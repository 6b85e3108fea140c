/*
 * Numbers 28 resources from 0 to 27 without gaps and pairs each with its name, so EnumNames.h can
 * turn one into the other. Names with a suffix form families whose numbers follow one another.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ExtractiveResourceType : std::int32_t
{
    // The first seven families have three members each, so the number is 3 * family + suffix - 1,
    // counting families from 0: Limestone_2 is 3 * 3 + 2 - 1 = 10.
    Granite_1 = 0,
    Granite_2 = 1,
    Granite_3 = 2,
    Sandstone_1 = 3,
    Sandstone_2 = 4,
    Sandstone_3 = 5,
    Marble_1 = 6,
    Marble_2 = 7,
    Marble_3 = 8,
    Limestone_1 = 9,
    Limestone_2 = 10,
    Limestone_3 = 11,
    Agate_1 = 12,
    Agate_2 = 13,
    Agate_3 = 14,
    Aquamarine_1 = 15,
    Aquamarine_2 = 16,
    Aquamarine_3 = 17,
    Volcanic_1 = 18,
    Volcanic_2 = 19,
    Volcanic_3 = 20,
    Geometry_1 = 21,
    Geometry_2 = 22,
    // The families are shorter from Geometry on, so the rule of three ends here: it would give 24
    // for Graffiti_1, which is 23.
    Graffiti_1 = 23,
    Graffiti_2 = 24,
    Ice_1 = 25,
    Glass_1 = 26,
    // The one name without a numbered suffix.
    Gem = 27,
};

template <> struct EnumTraits<ExtractiveResourceType>
{
    static constexpr std::string_view TYPE_NAME = "ExtractiveResourceType";
    // A size above the number of entries compiles, but the spare entry is Granite_1 with an empty
    // name, and ParseEnum of empty text would then return Granite_1.
    static constexpr std::array<std::pair<ExtractiveResourceType, std::string_view>, 28> VALUES{{
        {ExtractiveResourceType::Granite_1, "Granite_1"},
        {ExtractiveResourceType::Granite_2, "Granite_2"},
        {ExtractiveResourceType::Granite_3, "Granite_3"},
        {ExtractiveResourceType::Sandstone_1, "Sandstone_1"},
        {ExtractiveResourceType::Sandstone_2, "Sandstone_2"},
        {ExtractiveResourceType::Sandstone_3, "Sandstone_3"},
        {ExtractiveResourceType::Marble_1, "Marble_1"},
        {ExtractiveResourceType::Marble_2, "Marble_2"},
        {ExtractiveResourceType::Marble_3, "Marble_3"},
        {ExtractiveResourceType::Limestone_1, "Limestone_1"},
        {ExtractiveResourceType::Limestone_2, "Limestone_2"},
        {ExtractiveResourceType::Limestone_3, "Limestone_3"},
        {ExtractiveResourceType::Agate_1, "Agate_1"},
        {ExtractiveResourceType::Agate_2, "Agate_2"},
        {ExtractiveResourceType::Agate_3, "Agate_3"},
        {ExtractiveResourceType::Aquamarine_1, "Aquamarine_1"},
        {ExtractiveResourceType::Aquamarine_2, "Aquamarine_2"},
        {ExtractiveResourceType::Aquamarine_3, "Aquamarine_3"},
        {ExtractiveResourceType::Volcanic_1, "Volcanic_1"},
        {ExtractiveResourceType::Volcanic_2, "Volcanic_2"},
        {ExtractiveResourceType::Volcanic_3, "Volcanic_3"},
        {ExtractiveResourceType::Geometry_1, "Geometry_1"},
        {ExtractiveResourceType::Geometry_2, "Geometry_2"},
        {ExtractiveResourceType::Graffiti_1, "Graffiti_1"},
        {ExtractiveResourceType::Graffiti_2, "Graffiti_2"},
        {ExtractiveResourceType::Ice_1, "Ice_1"},
        {ExtractiveResourceType::Glass_1, "Glass_1"},
        {ExtractiveResourceType::Gem, "Gem"},
    }};
};
} // namespace game
