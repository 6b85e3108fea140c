#pragma once
// The upgrade stand beside the refuelling building: barrel production perks only.
#include "game/economy/UpgradeBuilding.h"

namespace game
{
class RefuelingUpgradeBuilding : public UpgradeBuilding
{
public:
    std::vector<UpgradeGroupType> Tabs() const override { return {UpgradeGroupType::RefuelingBuilding}; }
};
} // namespace game
