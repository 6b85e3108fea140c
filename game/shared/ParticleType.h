/*
 * Numbers five particle effects from 0 to 4 and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ParticleType : std::int32_t
{
    CollectSoftCurrency = 0,
    CollectHardCurrency = 1,
    SawUpgrade = 2,
    TntExplosion = 3,
    FenceAppear = 4,
};

template <> struct EnumTraits<ParticleType>
{
    static constexpr std::string_view TYPE_NAME = "ParticleType";
    // Value and text are paired by hand. The compiler does not compare them, so a misspelt text
    // still builds, and ParseEnum then fails for the right name.
    static constexpr std::array<std::pair<ParticleType, std::string_view>, 5> VALUES{{
        {ParticleType::CollectSoftCurrency, "CollectSoftCurrency"},
        {ParticleType::CollectHardCurrency, "CollectHardCurrency"},
        {ParticleType::SawUpgrade, "SawUpgrade"},
        {ParticleType::TntExplosion, "TntExplosion"},
        {ParticleType::FenceAppear, "FenceAppear"},
    }};
};
} // namespace game
