/*
 * Adds one gate to the shared upgrade stand: AcceptsPlayer, which the base asks before it opens,
 * follows the mine's purchase state at that moment.
 */
#include "game/economy/MineUpgradeBuilding.h"

namespace game
{
void MineUpgradeBuilding::Construct(UISystem* uiSystem, CameraController* cameraController,
                                    InGameDataContainer* inGameDataContainer, MineController* mineController)
{
    UpgradeBuilding::Construct(uiSystem, cameraController, inGameDataContainer);
    _mineController = mineController;
}

bool MineUpgradeBuilding::AcceptsPlayer() const
{
    return !_mineController || _mineController->IsMinePurchased();
}
} // namespace game
