#pragma once
#include <string>

namespace game
{
// The refuelling building's barrel: the spawn template its pool is made from.
class RefuelingBuildingSettings
{
public:
    std::string Fuel = "Fuel/Barrel";
};
} // namespace game
