/*
 * Builds the world and project container that a level scene expects, without booting the whole
 * game. DayWorld makes the engine systems and settings as members, binds them, starts the
 * container and then registers the wall templates. Tests create rocks with MakeWall and move time
 * on with Steps. Teardown runs the other way: objects first, then the container, then the members
 * in reverse order of declaration.
 */
#pragma once
// A day's world for the rock tests: physics, fracture and tweens, and a project container with the
// player's progress, the shipped tables and the wall templates.
#include <functional>
#include <memory>

#include "content/walls/WallTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/Wall.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"

namespace rocktest
{
using namespace game;

constexpr float STEP = engine::Time::FIXED_STEP;

// A day's world: physics, fracture, tweens, and the project container a level scene sees.
struct DayWorld
{
    // Declared first and so destroyed last, after the container and the user bound to it.
    MemoryPreferenceStore store;
    engine::World world;
    // The systems are built on `world`, so they must stay below it in this list.
    engine::PhysicsWorld physics{world};
    engine::FractureSystem fracture{world};
    engine::TweenManager tweens{world};
    engine::di::Container container;
    LevelFlowController levelFlow;
    DefaultAnalyticsService analytics;
    ExhibitController exhibits;
    BoerSettings boerSettings;
    MineSettings mineSettings;
    MuseumSettings museumSettings;
    SawSettings sawSettings;
    WallSettings wallSettings;
    DestructibleSettings destructibleSettings;
    // The tables are filled by member initialisers, before the constructor body binds them.
    ResourceSettings resources = ResourceSettings::LoadBuiltIn();
    UpgradeSettings upgrades = UpgradeSettings::LoadBuiltIn();
    LevelSettings levels = LevelSettings::LoadBuiltIn();
    InGameDataContainer inGameData;
    User* user = nullptr;

    DayWorld()
    {
        world.SetProjectContainer(&container);
        // Bound under its interface, so code that asks for IPreferenceStore gets the in-memory
        // store.
        container.BindInstance<IPreferenceStore>(store);
        container.BindInstance(levelFlow);
        container.BindInstance<IAnalyticsService>(analytics);
        container.BindInstance(exhibits);
        container.BindInstance(boerSettings);
        container.BindInstance(mineSettings);
        container.BindInstance(museumSettings);
        container.BindInstance(sawSettings);
        container.BindInstance(wallSettings);
        container.BindInstance(destructibleSettings);
        container.BindInstance(resources);
        container.BindInstance(upgrades);
        container.BindInstance(levels);
        container.BindInstance(inGameData);
        container.Bind<DefaultRemoteConfigService>().As<IRemoteConfigService>();
        container.Bind<Storage>().NonLazy();
        ProjectContextInstaller::InstallFactories(container);
        // A single binding under four types: the class itself and three interfaces. It must be in
        // place before Start(), like the others.
        container.Bind<User>().As<IUser>().As<IProgressData>().As<ILevelData>();
        container.Start();
        user = &container.Resolve<User>();
        // The levels need the user, which can be resolved only after the container has started,
        // though the table itself was bound earlier.
        levels.Construct(user);
        content::WallTemplates::Register(world, wallSettings);
    }
    // The day's objects go while the blackboard and settings they read still exist.
    ~DayWorld()
    {
        world.DestroyAll();
        container.Dispose();
    }

    Wall& MakeWall(WallType type)
    {
        // `type` needs a template registered by the constructor, with a Wall on its top object,
        // because neither pointer is checked. The world owns the wall; the reference ends with its
        // object.
        engine::GameObject* object = world.Templates().Instantiate(wallSettings.GetWall(type));
        return *object->GetComponent<Wall>();
    }

    void Steps(int count)
    {
        // Each frame lasts one fixed step, so `count` frames correspond to `count` physics steps.
        for (int i = 0; i < count; ++i)
            world.RunFrame(STEP);
    }
};

} // namespace rocktest
