#pragma once
// The level's HUD canvas as a spawn template ("UI/InGameHud"): the loader's full badge, the
// drill's and the refuelling building's rings and the floating reward texts. The level scene
// makes it once per day.
namespace engine
{
class World;
}

namespace content
{
class InGameHudTemplate
{
public:
    static constexpr const char* NAME = "UI/InGameHud";
    static void Register(engine::World& world);
};
} // namespace content
