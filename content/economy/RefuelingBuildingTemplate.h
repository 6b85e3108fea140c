#pragma once
namespace engine
{
class World;
}

namespace content
{
// The refuelling building ("Level/RefuelingBuilding"): a pump house with a fuel tank, the drive-in
// area and the pad its barrels stand on; and the barrel ("Fuel/Barrel") it makes.
class RefuelingBuildingTemplate
{
public:
    static constexpr const char* NAME = "Level/RefuelingBuilding";
    static constexpr const char* BARREL = "Fuel/Barrel";

    static void Register(engine::World& world);
};
} // namespace content
