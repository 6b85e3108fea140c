#pragma once
namespace engine
{
class World;
}

namespace content
{
// Every template of the player's vehicles and the drilling site: the loader, the drill, the game
// camera's rig, the refuelling building and its barrel.
class DriveTemplates
{
public:
    static void Register(engine::World& world);
};
} // namespace content
