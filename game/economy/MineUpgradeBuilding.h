#pragma once
// The upgrade stand of the mine site: depth, capacity and speed of the mine.
#include "game/economy/UpgradeBuilding.h"

namespace game
{
class MineUpgradeBuilding : public UpgradeBuilding
{
public:
    std::vector<UpgradeGroupType> Tabs() const override { return {UpgradeGroupType::Mine}; }
};
} // namespace game
