/*
 * Supplies the building's position and the fuel progress to the ring.
 */
#include "game/ui/UIRefuelingBuildingHud.h"

#include "game/economy/RefuelingBuilding.h"

namespace game
{
engine::Vec3 UIRefuelingBuildingHud::Position() const
{
    return _refuelingBuilding ? _refuelingBuilding->GetTransform().Position() : engine::Vec3{0.0f};
}

const engine::IReadOnlyReactiveProperty<float>* UIRefuelingBuildingHud::Progress() const
{
    // Null without a container, and OnEnable in the base then subscribes to nothing.
    return _inGameDataContainer ? &_inGameDataContainer->NormalizedFuelProgress() : nullptr;
}
} // namespace game
