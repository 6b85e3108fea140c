#pragma once
namespace engine
{
class World;
}

namespace content
{
// The level's game camera ("Level/Camera") on its rig: the framings behind every camera trigger
// (the loader from above and behind in portrait, close on the drill and its wall, the TNT charge,
// an upgrade stand, the result, the museum, the mine opening) and the shakes of the saw's bites
// and of a wall's collapse.
class GameCameraTemplate
{
public:
    static constexpr const char* NAME = "Level/Camera";

    static void Register(engine::World& world);
};
} // namespace content
