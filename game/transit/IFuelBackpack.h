#pragma once
#include "engine/reactive/ReactiveCollection.h"

namespace game
{
class Fuel;

// Fuel barrels held in the slots of a carrier's current layout.
class IFuelBackpack
{
public:
    virtual ~IFuelBackpack() = default;
    virtual int FreePlaceCount() const = 0;
    virtual const engine::IReadOnlyReactiveCollection<Fuel*>& CollectedFuels() const = 0;
    virtual bool TryCollect(Fuel& fuel) = 0;
    virtual Fuel& SpendFuel(Fuel& fuel) = 0;
    virtual void ReplaceFuel(int prevLevel, int currentLevel) = 0;
};
} // namespace game
