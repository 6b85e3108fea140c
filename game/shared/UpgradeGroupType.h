/*
 * Numbers the upgrade groups and pairs each number with its name for generic enum code.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class UpgradeGroupType : std::int32_t
{
    Boer = 0,
    Truck = 1,
    RefuelingBuilding = 2,
    Mine = 3,
    Rickshaw = 4,
};

template <> struct EnumTraits<UpgradeGroupType>
{
    static constexpr std::string_view TYPE_NAME = "UpgradeGroupType";
    // Keep the size equal to the pairs listed: a spare slot would read as value 0, Boer, with an
    // empty name.
    static constexpr std::array<std::pair<UpgradeGroupType, std::string_view>, 5> VALUES{{
        {UpgradeGroupType::Boer, "Boer"},
        {UpgradeGroupType::Truck, "Truck"},
        {UpgradeGroupType::RefuelingBuilding, "RefuelingBuilding"},
        {UpgradeGroupType::Mine, "Mine"},
        {UpgradeGroupType::Rickshaw, "Rickshaw"},
    }};
};
} // namespace game
