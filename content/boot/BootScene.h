#pragma once
namespace engine
{
class World;
}

namespace game
{
class LevelSettings;
}

namespace content
{
// The boot scene: the loading screen and the StartupManager that runs the boot behind it.
class BootScene
{
public:
    static constexpr const char* NAME = "Boot";

    static void Register(engine::World& world);
    // Until the interface scene is made, an empty "UICommon" stands in so the boot can go through.
    static void RegisterMissingInterfaceScene(engine::World& world);
    // Likewise for the scenes of the first days that the level table names and no content makes yet.
    static void RegisterMissingDayScenes(engine::World& world, const game::LevelSettings& levelSettings);
};
} // namespace content
