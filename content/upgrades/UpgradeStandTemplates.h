#pragma once
// The upgrade stands as spawn templates: the pad's trigger volume and the stand that opens the
// upgrade window. The stands' looks are part of the site's static scene; a level scene makes
// these on its stand marks.
namespace engine
{
class World;
}

namespace content
{
class UpgradeStandTemplates
{
public:
    static constexpr const char* UPGRADE_BUILDING = "UpgradeBuilding";
    static constexpr const char* REFUELING_UPGRADE_BUILDING = "RefuelingUpgradeBuilding";
    static constexpr const char* MINE_UPGRADE_BUILDING = "MineUpgradeBuilding";

    static void Register(engine::World& world);
};
} // namespace content
