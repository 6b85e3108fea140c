#pragma once
#include <vector>

namespace engine
{
class Transform;
}

namespace game
{
class Fuel;

// One barrel slot of a carrier.
class BackpackFuelSlot
{
public:
    explicit BackpackFuelSlot(engine::Transform* fuelPoint = nullptr) : FuelPoint(fuelPoint) {}

    engine::Transform* FuelPoint;
    game::Fuel* Fuel() const { return _fuel; }
    bool IsFree() const { return _fuel == nullptr; }
    void SetFuel(game::Fuel& fuel) { _fuel = &fuel; }
    void FreePlace() { _fuel = nullptr; }

private:
    game::Fuel* _fuel = nullptr;
};

// One slot layout (one per level of the barrel upgrade).
struct BackpackFuelPlace
{
    std::vector<BackpackFuelSlot> Presets;
};
} // namespace game
