/*
 * Numbers eight movement sequences and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class SequenceType : std::int32_t
{
    LocalMove = 0,
    LocalMoveWithResetRotationAndScale = 1,
    LocalMoveWithResetRotationAndZeroScale = 2,
    GlobalMove = 3,
    Jump = 4,
    Instant = 5,
    GlobalJump = 6,
    // The numbers 7 to 9 are free, so IsDefined is false for them although a cast from such a
    // number compiles.
    DontMove = 10,
};

template <> struct EnumTraits<SequenceType>
{
    static constexpr std::string_view TYPE_NAME = "SequenceType";
    // The size is 8, not 11, because the gap before DontMove has no entries. A new sequence needs
    // its own entry and a size of 9.
    static constexpr std::array<std::pair<SequenceType, std::string_view>, 8> VALUES{{
        {SequenceType::LocalMove, "LocalMove"},
        {SequenceType::LocalMoveWithResetRotationAndScale, "LocalMoveWithResetRotationAndScale"},
        {SequenceType::LocalMoveWithResetRotationAndZeroScale, "LocalMoveWithResetRotationAndZeroScale"},
        {SequenceType::GlobalMove, "GlobalMove"},
        {SequenceType::Jump, "Jump"},
        {SequenceType::Instant, "Instant"},
        {SequenceType::GlobalJump, "GlobalJump"},
        {SequenceType::DontMove, "DontMove"},
    }};
};
} // namespace game
