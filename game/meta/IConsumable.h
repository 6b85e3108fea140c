#pragma once
#include "engine/reactive/ReactiveDictionary.h"
#include "game/progress/DateTimeExtensions.h"
#include "game/shared/CurrencyType.h"

namespace game
{
// The shop's free-reward timers: when each currency's free reward was last claimed and how long
// until it may be claimed again.
class IConsumable
{
public:
    virtual ~IConsumable() = default;

    virtual const engine::IReadOnlyReactiveDictionary<CurrencyType, DateTime>&
    ClaimedShopConsumable() const = 0;
    // Records now (local clock) as the currency's last claim.
    virtual void Claim(CurrencyType currencyType) = 0;
    // The currency's cool-down less the seconds since its last claim; zero or less means ready.
    virtual int GetSecondsRemaining(CurrencyType currencyType) const = 0;
};
} // namespace game
