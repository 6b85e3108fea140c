#pragma once
// [SECTION] GameRoot: the composition root of a run. Owns the device's preference store, the
// publisher's remote values, the settings assets and the project-wide container; boots the game
// into a world and shuts it down (the last save) at the end.
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "game/config/RemoteValuesFile.h"
#include "game/settings/SettingsAssets.h"

namespace engine
{
class PreferenceStore;
class World;
} // namespace engine

namespace game
{
class DevicePreferenceStore;
class ProjectContextInstaller;
} // namespace game

namespace content
{
struct GameBootOptions
{
    std::string dataDir;      // used only when the world has no preference store; empty: memory only
    std::string remoteConfig; // a JSON file of remote values; empty: built-in defaults
    std::string settingsDir;  // empty: the settings shipped with the game
};

class GameRoot
{
public:
    GameRoot(engine::World& world, GameBootOptions options);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Fills and starts the project container (the progress is restored here), then loads the
    // boot scene, whose StartupManager takes it from there.
    void Boot();
    // Disposes the project (the progress is saved once more) and writes the store to disk.
    void Shutdown();

    engine::di::Container& Container() { return _container; }

private:
    void BindPlatform();

    engine::World& _world;
    GameBootOptions _options;
    std::unique_ptr<engine::PreferenceStore> _preferences; // only when the world brings none
    engine::PreferenceStore* _device = nullptr;
    std::unique_ptr<game::DevicePreferenceStore> _store;
    game::RemoteValuesFile _remoteValues;
    game::SettingsAssets _settings;
    engine::di::Container _container;
    std::unique_ptr<game::ProjectContextInstaller> _installer;
    bool _shutDown = false;
};
} // namespace content
