#pragma once
// Barrels in the slots of the layout of the player's barrel upgrade level. A barrel placed in a
// slot shrinks away and pops up again on its slot.
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "game/progress/IUser.h"
#include "game/transit/BackpackFuelPlace.h"
#include "game/transit/IFuelBackpack.h"

namespace game
{
class FuelContainer final : public IFuelBackpack
{
public:
    explicit FuelContainer(std::vector<BackpackFuelPlace> fuelPlaces) : _fuelPlaces(std::move(fuelPlaces)) {}

    void Construct(IUser& user) { _user = &user; }

    int FreePlaceCount() const override;
    const engine::IReadOnlyReactiveCollection<Fuel*>& CollectedFuels() const override
    {
        return _collectedFuels;
    }
    bool TryCollect(Fuel& fuel) override;
    Fuel& SpendFuel(Fuel& fuel) override;
    void ReplaceFuel(int prevLevel, int currentLevel) override;

    const std::vector<BackpackFuelPlace>& FuelPlaces() const { return _fuelPlaces; }

private:
    int Clamp(int level) const;
    BackpackFuelPlace* CurrentPlace();
    const BackpackFuelPlace* CurrentPlace() const;
    static void Place(Fuel& fuel, engine::Transform* point);

    std::vector<BackpackFuelPlace> _fuelPlaces;
    engine::ReactiveCollection<Fuel*> _collectedFuels;
    IUser* _user = nullptr;
};
} // namespace game
