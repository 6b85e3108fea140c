/*
 * Numbers the publisher choices and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class PublisherType : std::int32_t
{
    // A declared value with a name: ParseEnum("None") returns it, while an unknown name returns no
    // value.
    None = 0,
    Orvex = 1,
};

template <> struct EnumTraits<PublisherType>
{
    static constexpr std::string_view TYPE_NAME = "PublisherType";
    static constexpr std::array<std::pair<PublisherType, std::string_view>, 2> VALUES{{
        {PublisherType::None, "None"},
        {PublisherType::Orvex, "Orvex"},
    }};
};
} // namespace game
