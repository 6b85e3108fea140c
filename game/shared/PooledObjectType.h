/*
 * Numbers two kinds of pooled object and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class PooledObjectType : std::int32_t
{
    // Being 0, this is the kind a value-initialized PooledObjectType holds; Save has to be chosen.
    FreeOnBattleEnd = 0,
    Save = 1,
};

template <> struct EnumTraits<PooledObjectType>
{
    static constexpr std::string_view TYPE_NAME = "PooledObjectType";
    static constexpr std::array<std::pair<PooledObjectType, std::string_view>, 2> VALUES{{
        {PooledObjectType::FreeOnBattleEnd, "FreeOnBattleEnd"},
        {PooledObjectType::Save, "Save"},
    }};
};
} // namespace game
