#pragma once
namespace engine
{
class World;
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
};
} // namespace content
