/*
 * Maps coins and gems between the two enumerations, one switch for each direction, so a new shared
 * currency needs a case in both.
 */
#include "game/progress/CurrencyHelper.h"

#include <stdexcept>
#include <string>

namespace game
{
CurrencyType CurrencyHelper::GetCurrencyType(RewardType type)
{
    switch (type)
    {
    case RewardType::Coin:
        return CurrencyType::Coin;
    case RewardType::Gem:
        return CurrencyType::Gem;
    }
    throw std::invalid_argument("Not found RewardType - " + EnumToString(type));
}

RewardType CurrencyHelper::GetRewardType(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::Coin:
        return RewardType::Coin;
    case CurrencyType::Gem:
        return RewardType::Gem;
    // Currencies without a reward counterpart leave the switch here and reach the throw below.
    default:
        break;
    }
    throw std::invalid_argument("Not found CurrencyType - " + EnumToString(type));
}
} // namespace game
