/*
 * Numbers the single upgrades and pairs each number with its name for generic enum code.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
// The values run in blocks of ten whose tens match the numbers in UpgradeGroupType: TruckSpeed is
// 10, and 10 / 10 = 1 is Truck. Nothing here enforces this, so a new perk has to be numbered by
// hand.
enum class UpgradePerkType : std::int32_t
{
    SawDamage = 0,
    SawSize = 1,
    BoerFuelCapacity = 2,
    TruckSpeed = 10,
    TruckBarrelCapacity = 11,
    LadleCapacity = 12,
    BarrelSpawnAmount = 20,
    BarrelRestoreTime = 21,
    BarrelFuelCapacity = 22,
    MineDepth = 30,
    MineCapacity = 31,
    MineSpeed = 32,
    RickshawSpeed = 40,
    RickshawCapacity = 41,
};

template <> struct EnumTraits<UpgradePerkType>
{
    static constexpr std::string_view TYPE_NAME = "UpgradePerkType";
    // The values have gaps, so a position is not a value: TruckSpeed has value 10 but stands at
    // index 3. Search by the pair's first member.
    static constexpr std::array<std::pair<UpgradePerkType, std::string_view>, 14> VALUES{{
        {UpgradePerkType::SawDamage, "SawDamage"},
        {UpgradePerkType::SawSize, "SawSize"},
        {UpgradePerkType::BoerFuelCapacity, "BoerFuelCapacity"},
        {UpgradePerkType::TruckSpeed, "TruckSpeed"},
        {UpgradePerkType::TruckBarrelCapacity, "TruckBarrelCapacity"},
        {UpgradePerkType::LadleCapacity, "LadleCapacity"},
        {UpgradePerkType::BarrelSpawnAmount, "BarrelSpawnAmount"},
        {UpgradePerkType::BarrelRestoreTime, "BarrelRestoreTime"},
        {UpgradePerkType::BarrelFuelCapacity, "BarrelFuelCapacity"},
        {UpgradePerkType::MineDepth, "MineDepth"},
        {UpgradePerkType::MineCapacity, "MineCapacity"},
        {UpgradePerkType::MineSpeed, "MineSpeed"},
        {UpgradePerkType::RickshawSpeed, "RickshawSpeed"},
        {UpgradePerkType::RickshawCapacity, "RickshawCapacity"},
    }};
};
} // namespace game
