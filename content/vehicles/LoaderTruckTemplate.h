#pragma once
namespace engine
{
class World;
}

namespace content
{
// The player's loader truck ("Level/Truck"): body, cab, the ladle that carries its pile of rock,
// steering front wheels, the collector volume and the truck's state machine.
class LoaderTruckTemplate
{
public:
    static constexpr const char* NAME = "Level/Truck";
    static constexpr int LADLE_COLUMNS = 4;
    static constexpr int LADLE_ROWS = 3;

    static void Register(engine::World& world);
};
} // namespace content
