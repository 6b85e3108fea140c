/*
 * Gives each game sound a fixed number and a matching text name. The enum holds the numbers, and
 * the EnumTraits specialization holds the type's name and the value-name pairs that generic enum
 * code can read. Neither list is derived from the other, so a sound has to be added to or removed
 * from both.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
// The numbers are written out, so moving a line changes nothing, while renumbering changes what a
// number kept outside the code means.
enum class SoundType : std::int32_t
{
    MusicSceneAmbient = 0,
    LoaderTurnOn = 1,
    LoaderIdle = 2,
    LoaderDrive = 3,
    BoerTurnOn = 4,
    BoerIdle = 5,
    BoerTurnOff = 6,
    BoerSawingIdle = 7,
    BoerFuelLow = 8,
    RockTakeOff = 9,
    WallBoom = 10,
    LoaderCollectSoftCurrency = 11,
    LoaderCollectHardCurrency = 12,
    LoaderCollectFuel = 13,
    LoaderDropRocksConverter = 14,
    LoaderBumped = 15,
    FuelSpawn = 16,
    ConverterWorking = 17,
    UIUpgradeWindowShow = 18,
    UIUpgradeWindowHide = 19,
    UIUpgradeBuy = 20,
    UIUpgradeBuyNoMoney = 21,
    UIUpgradeChangeTab = 22,
    LevelFinish = 23,
    LoaderDropFuel = 24,
    LoaderCollectResource = 25,
};

template <> struct EnumTraits<SoundType>
{
    static constexpr std::string_view TYPE_NAME = "SoundType";
    // The size is part of the type: 26 pairs for the values 0 to 25. A new sound needs its own
    // pair and a size of 27. Too many pairs do not compile, but a size left too large fills the
    // rest with value 0, MusicSceneAmbient, and an empty name.
    static constexpr std::array<std::pair<SoundType, std::string_view>, 26> VALUES{{
        {SoundType::MusicSceneAmbient, "MusicSceneAmbient"},
        {SoundType::LoaderTurnOn, "LoaderTurnOn"},
        {SoundType::LoaderIdle, "LoaderIdle"},
        {SoundType::LoaderDrive, "LoaderDrive"},
        {SoundType::BoerTurnOn, "BoerTurnOn"},
        {SoundType::BoerIdle, "BoerIdle"},
        {SoundType::BoerTurnOff, "BoerTurnOff"},
        {SoundType::BoerSawingIdle, "BoerSawingIdle"},
        {SoundType::BoerFuelLow, "BoerFuelLow"},
        {SoundType::RockTakeOff, "RockTakeOff"},
        {SoundType::WallBoom, "WallBoom"},
        {SoundType::LoaderCollectSoftCurrency, "LoaderCollectSoftCurrency"},
        {SoundType::LoaderCollectHardCurrency, "LoaderCollectHardCurrency"},
        {SoundType::LoaderCollectFuel, "LoaderCollectFuel"},
        {SoundType::LoaderDropRocksConverter, "LoaderDropRocksConverter"},
        {SoundType::LoaderBumped, "LoaderBumped"},
        {SoundType::FuelSpawn, "FuelSpawn"},
        {SoundType::ConverterWorking, "ConverterWorking"},
        {SoundType::UIUpgradeWindowShow, "UIUpgradeWindowShow"},
        {SoundType::UIUpgradeWindowHide, "UIUpgradeWindowHide"},
        {SoundType::UIUpgradeBuy, "UIUpgradeBuy"},
        {SoundType::UIUpgradeBuyNoMoney, "UIUpgradeBuyNoMoney"},
        {SoundType::UIUpgradeChangeTab, "UIUpgradeChangeTab"},
        {SoundType::LevelFinish, "LevelFinish"},
        {SoundType::LoaderDropFuel, "LoaderDropFuel"},
        {SoundType::LoaderCollectResource, "LoaderCollectResource"},
    }};
};
} // namespace game
