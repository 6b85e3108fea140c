#pragma once
// The upgrade stand of the mine site: depth, capacity and speed of the mine. It opens only once
// the mine is bought; before that the mine's perks would buy nothing the player has.
#include "game/economy/UpgradeBuilding.h"
// Complete type for the container's injection of Construct.
#include "game/mines/MineController.h"

namespace game
{
class MineController;

class MineUpgradeBuilding : public UpgradeBuilding
{
public:
    // Without the mine's controller the stand opens whenever the loader drives on.
    void Construct(UISystem* uiSystem, CameraController* cameraController,
                   InGameDataContainer* inGameDataContainer, MineController* mineController);

    std::vector<UpgradeGroupType> Tabs() const override { return {UpgradeGroupType::Mine}; }

protected:
    bool AcceptsPlayer() const override;

private:
    MineController* _mineController = nullptr;
};
} // namespace game
