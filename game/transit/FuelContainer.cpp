/*
 * Assigns barrels to slots of the layout chosen by the upgrade level and keeps a list of the
 * carried ones beside it. Collecting fills the first free slot, spending empties the barrel's slot
 * and removes its list entry, and a change of level moves barrels to the new layout. Slot and list
 * change together, except in ReplaceFuel, where the barrels stay carried and just change slots.
 */
#include "game/transit/FuelContainer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/economy/Fuel.h"

namespace game
{
int FuelContainer::Clamp(int level) const
{
    // With three layouts, level 5 becomes 2. With none, the inner max keeps the upper bound at 0
    // instead of -1, but index 0 is still invalid, so callers test for an empty list.
    return std::clamp(level, 0, std::max(0, static_cast<int>(_fuelPlaces.size()) - 1));
}

BackpackFuelPlace* FuelContainer::CurrentPlace()
{
    return const_cast<BackpackFuelPlace*>(std::as_const(*this).CurrentPlace());
}

const BackpackFuelPlace* FuelContainer::CurrentPlace() const
{
    if (_fuelPlaces.empty())
        return nullptr;
    const int level = _user ? _user->GetUpgradeLevel(UpgradePerkType::TruckBarrelCapacity) : 0;
    return &_fuelPlaces[static_cast<std::size_t>(Clamp(level))];
}

int FuelContainer::FreePlaceCount() const
{
    const BackpackFuelPlace* place = CurrentPlace();
    if (!place)
        return 0;
    return static_cast<int>(std::count_if(place->Presets.begin(), place->Presets.end(),
                                          [](const BackpackFuelSlot& slot) { return slot.IsFree(); }));
}

void FuelContainer::Place(Fuel& fuel, engine::Transform* point)
{
    Fuel* barrel = &fuel;
    // The move waits in the callback given to Disappear, so barrel and point must still exist when
    // it runs.
    fuel.Disappear(
        [barrel, point]
        {
            barrel->GetTransform().SetParent(point, false);
            barrel->GetTransform().SetLocalPosition(engine::Vec3{0.0f});
            barrel->GetTransform().SetLocalRotation(engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
            barrel->Appear();
        });
}

bool FuelContainer::TryCollect(Fuel& fuel)
{
    BackpackFuelPlace* place = CurrentPlace();
    if (!place)
        return false;
    auto slot = std::find_if(place->Presets.begin(), place->Presets.end(),
                             [](const BackpackFuelSlot& s) { return s.IsFree(); });
    if (slot == place->Presets.end())
        return false;
    _collectedFuels.Add(&fuel);
    slot->SetFuel(fuel);
    Place(fuel, slot->FuelPoint);
    return true;
}

Fuel& FuelContainer::SpendFuel(Fuel& fuel)
{
    BackpackFuelPlace* place = CurrentPlace();
    if (!place)
        return fuel;
    for (BackpackFuelSlot& slot : place->Presets)
    {
        // Matched by address in the current layout only; a barrel not found there is returned with
        // nothing changed.
        if (slot.Fuel() == &fuel)
        {
            slot.FreePlace();
            _collectedFuels.Remove(&fuel);
            break;
        }
    }
    return fuel;
}

void FuelContainer::ReplaceFuel(int prevLevel, int currentLevel)
{
    const int from = Clamp(prevLevel);
    const int to = Clamp(currentLevel);
    // Different levels can clamp to the same layout: with three layouts, levels 3 and 4 both map
    // to 2 and nothing moves.
    if (from == to || _fuelPlaces.empty())
        return;
    std::vector<BackpackFuelSlot>& oldSlots = _fuelPlaces[static_cast<std::size_t>(from)].Presets;
    std::vector<BackpackFuelSlot>& newSlots = _fuelPlaces[static_cast<std::size_t>(to)].Presets;
    for (std::size_t i = 0; i < oldSlots.size() && i < newSlots.size(); ++i)
    {
        Fuel* fuel = oldSlots[i].Fuel();
        if (!fuel)
            continue;
        oldSlots[i].FreePlace();
        newSlots[i].SetFuel(*fuel);
        Place(*fuel, newSlots[i].FuelPoint);
    }
}
} // namespace game
