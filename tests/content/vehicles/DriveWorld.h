/*
 * Builds a small playable world for a test and steps it by hand in fixed frames. The constructor
 * binds settings and services into one container, starts it, then adds the ground, UI and joystick
 * and registers the templates, so Spawn works as soon as the object exists. Tests inject pointer
 * events and advance time with Frames or Seconds; nothing moves between those calls. The
 * container, the world and the public pointers share this one object's lifetime, and a new
 * instance starts a new day with an empty event log.
 */
#pragma once
// A day's world for the player's vehicles: physics, fracture, tweens and pointer input through the
// real input path, the project container a level scene sees, a flat ground, the joystick, and the
// shipped truck and drill templates.
#include <memory>
#include <string>
#include <vector>

#include "content/drilling/BoerTemplate.h"
#include "content/economy/RefuelingBuildingTemplate.h"
#include "content/vehicles/GameCameraTemplate.h"
#include "content/vehicles/LoaderTruckTemplate.h"
#include "content/vehicles/VehicleShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/TweenManager.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/ExtractiveResource.h"
#include "game/economy/RefuelingBuildingSettings.h"
#include "game/museum/ExhibitController.h"
#include "game/player/CameraController.h"
#include "game/player/JoystickController.h"
#include "game/player/PlayerController.h"
#include "game/player/TntSettings.h"
#include "game/player/TruckSettings.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/BuildingSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/UISystem.h"

namespace drivetest
{
// The fixed time step of each simulated frame. Tests that count frames rely on it: 150 frames are
// 2.5 seconds.
constexpr float FRAME = 1.0f / 60.0f;

// Keeps the resource events the day reports; every other event is dropped.
struct ResourceEventLog : game::DefaultAnalyticsService
{
    struct Entry
    {
        bool isSource;
        std::string currency;
        float amount;
    };
    // In the order reported, one entry per call with nothing merged, so the size is the number of
    // events since the day began.
    std::vector<Entry> entries;
    void TrackResourceEvent(bool isSource, const std::string& currency, float amount) override
    {
        entries.push_back({isSource, currency, amount});
    }
};

struct DriveWorld
{
    // The project's objects outlive the world: the day's objects let go of them as they go.
    game::MemoryPreferenceStore store;
    // Declared ahead of the settings and the world, so it is destroyed after them. The destructor
    // body disposes of it before any member goes, while the bound instances are still alive.
    engine::di::Container container;
    game::LevelFlowController levelFlow;
    ResourceEventLog analytics;
    game::ExhibitController exhibits;
    game::BoerSettings boerSettings;
    game::MineSettings mineSettings;
    game::MuseumSettings museumSettings;
    game::SawSettings sawSettings;
    game::WallSettings wallSettings;
    game::TruckSettings truckSettings;
    game::TntSettings tntSettings;
    game::BuildingSettings buildingSettings;
    game::DestructibleSettings destructibleSettings;
    game::RefuelingBuildingSettings refuelingSettings;
    game::ResourceSettings resources = game::ResourceSettings::LoadBuiltIn();
    game::LevelSettings levels = game::LevelSettings::LoadBuiltIn();
    game::UpgradeSettings upgrades = game::UpgradeSettings::LoadBuiltIn();
    game::InGameDataContainer inGameData;
    // The systems below take this world by reference in their initialisers, so it must stay
    // declared before them. Members are destroyed in reverse order, so they also go before the
    // world does.
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::FractureSystem fracture{world};
    engine::TweenManager tweens{world};
    engine::input::InputSystem input{world};
    // This pointer and the two after it own nothing. The user comes from the container, the other
    // two are components of objects in the world, and the constructor fills them in; they must not
    // be used after the day is gone.
    game::User* user = nullptr;
    game::UISystem* uiSystem = nullptr;
    game::JoystickController* joystick = nullptr;

    DriveWorld()
    {
        world.SetProjectContainer(&container);
        // Bound under its interface, so code that asks for a preference store gets this in-memory
        // one and progress lasts only as long as the day.
        container.BindInstance<game::IPreferenceStore>(store);
        container.BindInstance(levelFlow);
        container.BindInstance<game::IAnalyticsService>(analytics);
        container.BindInstance(exhibits);
        container.BindInstance(boerSettings);
        container.BindInstance(mineSettings);
        container.BindInstance(museumSettings);
        container.BindInstance(sawSettings);
        container.BindInstance(wallSettings);
        container.BindInstance(truckSettings);
        container.BindInstance(tntSettings);
        container.BindInstance(buildingSettings);
        container.BindInstance(destructibleSettings);
        container.BindInstance(refuelingSettings);
        container.BindInstance(resources);
        container.BindInstance(levels);
        container.BindInstance(upgrades);
        container.BindInstance(inGameData);
        container.Bind<game::DefaultRemoteConfigService>().As<game::IRemoteConfigService>();
        container.Bind<game::Storage>().NonLazy();
        // The commands need a runtime argument, so they are made by hand and then injected from
        // the container. Both lambdas hold this, so they are valid only while the DriveWorld stays
        // at its address.
        container.BindFactory(
            std::function<std::unique_ptr<game::SaveStorageDataCommand>(game::IStoragable&)>(
                [this](game::IStoragable& s)
                {
                    auto command = std::make_unique<game::SaveStorageDataCommand>(s);
                    container.Inject(*command);
                    return command;
                }));
        container.BindFactory(
            std::function<std::unique_ptr<game::LoadStorageDataCommand>(game::IStoragable&)>(
                [this](game::IStoragable& s)
                {
                    auto command = std::make_unique<game::LoadStorageDataCommand>(s);
                    container.Inject(*command);
                    return command;
                }));
        container.Bind<game::User>().As<game::IUser>().As<game::IProgressData>().As<game::ILevelData>();
        // Follows the bindings above because the user is resolved straight afterwards and draws on
        // them. The UI system and the joystick are bound later, once their objects exist.
        container.Start();
        user = &container.Resolve<game::User>();
        // The level settings were bound before there was a user, so they are given the user in
        // this second step.
        levels.Construct(user);

        engine::GameObject& ground = world.CreateObject("Ground");
        // The box is one unit thick and centred at -0.5, which puts its top face at y = 0, the
        // height that spawn positions are measured from. It reaches 100 units from the origin on
        // each side.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>(engine::Vec3{200.0f, 1.0f, 200.0f});
        // The drawn mesh has the same size as the collider, so what a screenshot shows as ground
        // is also where things rest.
        ground.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Make(engine::Primitives::Box(engine::Vec3{200.0f, 1.0f, 200.0f}), "Ground"),
            content::VehicleShapes::Paint("Sand", {0.93f, 0.8f, 0.58f, 1.0f}));

        engine::GameObject& ui = world.CreateObject("UI");
        uiSystem = &ui.AddComponent<game::UISystem>();
        container.BindInstance(*uiSystem);
        // inGameData is a member bound earlier, but it needs the UI system, which only exists from
        // here on.
        inGameData.Construct(uiSystem);
        // The touch area under the windows: presses that hit no interface element.
        world.BeginBuild();
        engine::GameObject& touch = world.CreateObject("Joystick");
        joystick = &touch.AddComponent<game::JoystickController>();
        // A short pull already means full speed, and the direction follows the finger quickly.
        joystick->_maxRad = 0.05f;
        joystick->_lerpPower = 20.0f;
        world.EndBuild(&container);
        container.BindInstance(*joystick);
        input.AddWorldListener(*joystick);

        // Registration has to come before the first Spawn, since templates are instantiated by
        // name.
        content::LoaderTruckTemplate::Register(world);
        content::BoerTemplate::Register(world);
        content::GameCameraTemplate::Register(world);
        content::RefuelingBuildingTemplate::Register(world);
    }
    ~DriveWorld() { container.Dispose(); }

    // The game camera is bound as the level scene binds it, so what is spawned after it is given it.
    engine::GameObject& Spawn(const char* name, engine::Vec3 position)
    {
        // The object is created with the day's container and moved into place afterwards, so code
        // that runs during creation does not yet see the final position.
        engine::GameObject* object = world.Templates().Instantiate(name, nullptr, &container);
        object->GetTransform().SetPosition(position);
        if (auto* camera = object->GetComponent<game::CameraController>())
            camera->InstallBindings(container);
        return *object;
    }

    // A loose piece of rock lying on the ground.
    game::ExtractiveResource& LooseRock(engine::Vec3 position)
    {
        world.BeginBuild();
        engine::GameObject& rock = world.CreateObject("LooseRock");
        rock.GetTransform().SetPosition(position);
        rock.AddComponent<engine::RigidBody>();
        // With a radius of 0.2, a rock placed at y = 0.2 just touches the ground, which is why
        // tests pass that height. The chunk added below is the visible shape.
        rock.AddComponent<engine::SphereCollider>(0.2f);
        content::VehicleShapes::Block(world, "Chunk", &rock.GetTransform(), engine::Vec3{0.34f, 0.28f, 0.3f},
                                      engine::Vec3{0.0f}, {0.62f, 0.6f, 0.58f, 1.0f});
        auto& resource = rock.AddComponent<game::ExtractiveResource>(game::ExtractiveResourceType::Granite_1);
        world.EndBuild(&container);
        return resource;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.RunFrame(FRAME);
    }
    // Rounds to the nearest whole frame. Half a second divided by the step may come out just under
    // 30 in floating point; adding 0.5 before the cut keeps it at 30 and not 29.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A finger pressed at `from`, pulled to `to` over a few frames, then held there.
    void PressAndPull(engine::Vec2 from, engine::Vec2 to, int steps = 4)
    {
        // The press gets a frame of its own so that the anchor is set before the finger moves.
        // With four steps, a pull from y = 700 to y = 1000 passes 775, 850, 925 and 1000, five
        // frames in all. The finger stays down afterwards until Release is called.
        input.InjectPointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i)
        {
            input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
    }
    void Release(engine::Vec2 at)
    {
        // One frame is run so that the release is processed before the caller looks at the result.
        input.InjectPointerUp(at);
        Frames(1);
    }
};
} // namespace drivetest
