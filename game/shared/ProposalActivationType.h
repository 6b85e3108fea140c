/*
 * Numbers two ways of activating a proposal and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ProposalActivationType : std::int32_t
{
    Timer = 0,
    TillActivation = 1,
};

template <> struct EnumTraits<ProposalActivationType>
{
    static constexpr std::string_view TYPE_NAME = "ProposalActivationType";
    // The order here is free: a lookup compares each entry's value or name and does not use its
    // position.
    static constexpr std::array<std::pair<ProposalActivationType, std::string_view>, 2> VALUES{{
        {ProposalActivationType::Timer, "Timer"},
        {ProposalActivationType::TillActivation, "TillActivation"},
    }};
};
} // namespace game
