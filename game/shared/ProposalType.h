/*
 * Numbers 13 proposals and names them for the lookups in EnumNames.h.
 */
#pragma once
#include "game/shared/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace game
{
enum class ProposalType : std::int32_t
{
    Trailer = 0,
    Minecart = 1,
    Resource = 2,
    Order = 3,
    BoerFuel = 4,
    LadleCapacity = 5,
    LadleMagnet = 6,
    MoneyConvertDouble = 7,
    MoneyConvertTriple = 8,
    // Spelt in capitals, unlike Tnt in PlayerStateType, so ParseEnum finds "TNT" here but not
    // "Tnt".
    TNT = 9,
    UpgradeBoerDamage = 10,
    // The numbers jump from 10 to 20 and then to 100, so an array indexed by value would need 101
    // places for 13 proposals.
    Minecart1 = 20,
    MuseumGift = 100,
};

template <> struct EnumTraits<ProposalType>
{
    static constexpr std::string_view TYPE_NAME = "ProposalType";
    // The size counts entries and does not follow from the highest number.
    static constexpr std::array<std::pair<ProposalType, std::string_view>, 13> VALUES{{
        {ProposalType::Trailer, "Trailer"},
        {ProposalType::Minecart, "Minecart"},
        {ProposalType::Resource, "Resource"},
        {ProposalType::Order, "Order"},
        {ProposalType::BoerFuel, "BoerFuel"},
        {ProposalType::LadleCapacity, "LadleCapacity"},
        {ProposalType::LadleMagnet, "LadleMagnet"},
        {ProposalType::MoneyConvertDouble, "MoneyConvertDouble"},
        {ProposalType::MoneyConvertTriple, "MoneyConvertTriple"},
        {ProposalType::TNT, "TNT"},
        {ProposalType::UpgradeBoerDamage, "UpgradeBoerDamage"},
        {ProposalType::Minecart1, "Minecart1"},
        {ProposalType::MuseumGift, "MuseumGift"},
    }};
};
} // namespace game
