#pragma once

namespace game
{
// The drill's designer values. Holds what the balance configuration reads (the fallbacks of the
// remote drill values); the drill's own Parts add the rest.
class BoerSettings
{
public:
    float InitialFuelValue = 110.0f;   // fuel at the start of each day and for a new player
    float FuelSpendingPerTick = 1.0f;  // fuel burnt per drill tick
    float TickDelay = 0.2f;            // seconds between two drill ticks
    float LowFuelPercentage = 0.18f;   // 0..1, low-fuel warning threshold
    float ProposalSuggestFuel = 0.23f; // 0..1, fuel share under which the full-tank offer may come
};
} // namespace game
