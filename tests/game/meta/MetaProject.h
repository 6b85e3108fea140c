/*
 * Builds a complete, started project in one constructor call, so a test can resolve real game
 * objects straight away. Settings are loaded and optionally changed, the outside instances are
 * bound, the bare managers are registered, and only then does the installer add its bindings,
 * inject what was queued and let the container start. The destructor disposes the container, so
 * closing a scope ends one run before the next opens on the same store.
 */
#pragma once
// One run of the project container, installed as the game installs it, over a preference store
// that outlives the run as a device's does. The managers are bare components.
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/config/IPublisherRemoteValues.h"
#include "game/config/RemoteValuesFile.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/infrastructure/ParticlesManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/meta/ILocalClock.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/settings/SettingsAssets.h"
#include "game/shell/ProjectContextInstaller.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/UIOverlayMessage.h"
#include "tests/game/BareManagers.h"

namespace game::testing
{
struct FixedClock : ILocalClock
{
    DateTime now{};
    DateTime Now() const override { return now; }
};

struct MetaProject
{
    engine::World world;
    MemoryPreferenceStore& store;
    RemoteValuesFile remoteValues{RemoteValuesFile::FromText("{}", "test remote values")};
    SettingsAssets settings;
    FixedClock clock;
    engine::di::Container container;
    // Declared after the world and settings it is constructed from, since members are initialised
    // in this order.
    ProjectContextInstaller installer{world, settings};

    // `configure` may change the settings before anything reads them.
    explicit MetaProject(MemoryPreferenceStore& sharedStore,
                         const std::function<void(SettingsAssets&)>& configure = {})
        : store(sharedStore)
    {
        settings.Load(SettingsAssets::Folder());
        // An empty `std::function` throws when called, so the default argument has to be skipped.
        if (configure)
            configure(settings);
        container.BindInstance(world);
        container.BindInstance(world.GetRandom());
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance<IPublisherRemoteValues>(remoteValues);
        container.BindInstance<ILocalClock>(clock);
        world.SetProjectContainer(&container);
        RegisterBareManagers(world);
        installer.InstallBindings(container);
        installer.InjectQueued(container);
        container.Start();
    }
    // Runs before any member is destroyed, so disposal still finds the clock, settings and world
    // alive.
    ~MetaProject() { container.Dispose(); }

    template <class T> T& Get() { return container.Resolve<T>(); }
};
} // namespace game::testing
