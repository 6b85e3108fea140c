/*
 * Builds one container and one world, binds the settings, services and progress objects, starts
 * the container and keeps pointers to the three resolved objects that tests talk to. A test can
 * put a record into the store with Store, construct a run over that store, then step time with
 * Advance. Because the store is passed in by reference, a later run over the same store sees what
 * an earlier one wrote.
 */
#pragma once
// One run of the project's progress objects, bound in the composition root's order (controllers
// before the progress itself), over a preference store that outlives the run as a device's does.
#include <functional>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/mines/MineController.h"
#include "game/museum/ExhibitController.h"
#include "game/museum/ExhibitSettings.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/progress/UserStorageData.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"

namespace game::testing
{
struct ProgressRun
{
    static constexpr float FRAME = 1.0f / 60.0f;

    // The project outlives the world, as the game's root does.
    engine::di::Container container;
    engine::World world;
    LevelFlowController levelFlow;
    InGameDataContainer dataContainer;
    DefaultAnalyticsService analytics;
    BoerSettings boerSettings;
    MineSettings mineSettings;
    MuseumSettings museumSettings;
    SawSettings sawSettings;
    WallSettings wallSettings;
    ExhibitSettings exhibitSettings;
    ResourceSettings resourceSettings = ResourceSettings::LoadBuiltIn();
    UpgradeSettings upgradeSettings = UpgradeSettings::LoadBuiltIn();
    DestructibleSettings destructibleSettings;
    // These three are null until the end of the constructor, so `configure` must not use them. The
    // objects belong to the container, and nothing here deletes them.
    User* user = nullptr;
    MineController* mine = nullptr;
    ExhibitController* exhibits = nullptr;

    // `configure` may change the settings before anything reads them.
    explicit ProgressRun(MemoryPreferenceStore& store,
                         const std::function<void(ProgressRun&)>& configure = {})
    {
        // An empty std::function throws when called, so the default argument has to be skipped. At
        // this point all the members are built but nothing is bound yet.
        if (configure)
            configure(*this);
        container.BindInstance(world);
        world.SetProjectContainer(&container);
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance(boerSettings);
        container.BindInstance(mineSettings);
        container.BindInstance(museumSettings);
        container.BindInstance(sawSettings);
        container.BindInstance(wallSettings);
        container.BindInstance(exhibitSettings);
        container.BindInstance(resourceSettings);
        container.BindInstance(upgradeSettings);
        container.BindInstance(destructibleSettings);
        container.BindInstance(levelFlow);
        container.BindInstance(dataContainer);
        container.Bind<ExhibitController>();
        container.Bind<MineController>();
        container.BindInstance<IAnalyticsService>(analytics);
        container.Bind<DefaultRemoteConfigService>().As<IRemoteConfigService>();
        container.Bind<Storage>().NonLazy();
        container.Bind<User>().As<IUser>().As<IProgressData>().As<ILevelData>();
        ProjectContextInstaller::InstallFactories(container);
        // All bindings and factories are in place before Start, and the pointers are resolved only
        // after it.
        container.Start();
        user = &container.Resolve<User>();
        mine = &container.Resolve<MineController>();
        exhibits = &container.Resolve<ExhibitController>();
    }
    // Runs before any member is destroyed, so the world and the bound settings still exist while
    // the container disposes its objects.
    ~ProgressRun() { container.Dispose(); }

    void Advance(float seconds)
    {
        // The half-frame margin absorbs rounding in the summed float. For 1 second the bound is
        // about 0.992: frame 60 starts at about 0.983 and runs, and the next, at about 1.0, does
        // not. Zero seconds runs no frame.
        for (float t = 0.0f; t < seconds - FRAME * 0.5f; t += FRAME)
            world.RunFrame(FRAME);
    }

    // Writes a stored record as a previous run would have left it.
    static void Store(MemoryPreferenceStore& store, const UserStorageData& record)
    {
        // Two-space indentation matches the text that Storage itself writes.
        store.SetString(UserStorageData::TYPE_NAME, record.ToJson().dump(2));
    }
};
} // namespace game::testing
