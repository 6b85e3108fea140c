#pragma once
#include "game/shared/CurrencyType.h"
#include "game/shared/RewardType.h"

namespace game
{
// Conversions between the two currency enumerations. A value with no counterpart throws
// std::invalid_argument with "Not found {type} - {value}".
class CurrencyHelper
{
public:
    static CurrencyType GetCurrencyType(RewardType type);
    static RewardType GetRewardType(CurrencyType type);
};
} // namespace game
