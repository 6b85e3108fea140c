/*
 * Builds the project container, a world and the interface scene in one object, so a test can play
 * a day by tapping and then check what happened. The constructor loads settings, binds and starts
 * the container, registers the day scenes and only then loads the interface. A test usually sets
 * `wallsLeft`, calls StartDay or LoadDay, taps buttons and reads the counters, the resources or
 * the stored record. Time moves only when a method here, or the test itself, runs frames.
 */
#pragma once
// One run of the game's project with the interface scene and bare day scenes, driven by presses
// through the real input path.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "content/boot/ManagerTemplates.h"
#include "content/ui/UICommonScene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/config/RemoteValuesFile.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/User.h"
#include "game/progress/UserStorageData.h"
#include "game/settings/SettingsAssets.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelController.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/ProjectContextInstaller.h"
#include "game/shell/ResourceController.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/BounceButton.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/UIOverlayMessage.h"
#include "game/ui/UISystem.h"

namespace content
{
constexpr float DAY_FRAME = 1.0f / 60.0f;

// The project, the interface scene and bare day scenes of one run, on a screen of `screen` pixels.
struct DayCycleRun
{
    // The project outlives the world, as the game's root does: scene objects may still reach
    // project objects while the world takes them down.
    game::MemoryPreferenceStore store;
    // An empty JSON object, so the run gets no remote values from this file.
    game::RemoteValuesFile remoteValues = game::RemoteValuesFile::FromText("{}", "test remote values");
    game::SettingsAssets settings;
    engine::di::Container container;
    // The systems below are built on this world, so they are declared after it and destroyed
    // before it.
    engine::World world;
    engine::TweenManager tweens{world};
    engine::ui::CanvasSystem canvases{world};
    engine::input::InputSystem input{world};
    game::ProjectContextInstaller installer{world, settings};
    // The level asks for this through a callback, so a test can change it in the middle of a day.
    int wallsLeft = 0;
    int started = 0;
    int finished = 0;
    std::vector<engine::Subscription> subscriptions;

    // Borrowed pointers, filled by the constructor; the container or the world keeps the objects
    // themselves.
    game::LevelFlowController* flow = nullptr;
    game::UISystem* ui = nullptr;
    game::User* user = nullptr;

    explicit DayCycleRun(engine::Vec2 screen = {1080.0f, 1920.0f})
    {
        canvases.SetScreenSize(screen);
        settings.Load(game::SettingsAssets::Folder());
        container.BindInstance(world);
        container.BindInstance(world.GetRandom());
        // Bound under the interface type, because that is the type the container is asked for. The
        // same goes for the remote values.
        container.BindInstance<game::IPreferenceStore>(store);
        container.BindInstance<game::IPublisherRemoteValues>(remoteValues);
        world.SetProjectContainer(&container);
        UICommonScene::Register(world);
        ManagerTemplates::Register(world);
        // Needs the settings loaded and the world, store and remote values bound, so it comes
        // after all of those.
        installer.InstallBindings(container);
        // The interface's managers, as the installer makes them once it knows their templates.
        if (!container.TryResolve<game::UIFader>())
            installer.InstallManager<game::UIFader>(container);
        if (!container.TryResolve<game::UIIntermissionController>())
            installer.InstallManager<game::UIIntermissionController>(container);
        installer.InjectQueued(container);
        container.Start();
        // The scene names come from the level settings, so this has to follow their loading.
        RegisterDayScenes();

        flow = &container.Resolve<game::LevelFlowController>();
        user = &container.Resolve<game::User>();
        // Subscribed before any scene loads, so a day started during loading would be counted too.
        subscriptions.push_back(flow->Started.Subscribe([this] { ++started; }));
        subscriptions.push_back(flow->Finished.Subscribe([this](bool) { ++finished; }));
        world.Scenes().LoadNow(UICommonScene::NAME, engine::LoadSceneMode::Single);
        ui = world.FindObjectOfType<game::UISystem>(true);
    }
    ~DayCycleRun()
    {
        // The callbacks capture this run, so they are dropped before the container is taken down.
        // Both steps happen while every member, the world included, is still alive.
        subscriptions.clear();
        container.Dispose();
    }
    // The callbacks and the systems point at this very object and its world, so a copy would still
    // be tied to the first run.
    DayCycleRun(const DayCycleRun&) = delete;
    DayCycleRun& operator=(const DayCycleRun&) = delete;

    // Bare day scenes: the level scene holds only its controller, over a row of `wallsLeft` walls.
    void RegisterDayScenes()
    {
        // Three days in two environments make six lookups. Days may share a scene name, so a name
        // that is already registered is skipped.
        for (int index : {0, 1, 2})
            for (auto environment : {game::LevelEnvironmentType::Desert, game::LevelEnvironmentType::Winter})
            {
                const game::LevelSceneConfig& scene = settings.Level.GetSceneConfigAt(index, environment);
                if (!world.Scenes().Has(scene.StaticSceneName))
                    world.Scenes().Register(scene.StaticSceneName, [](engine::SceneContext& context)
                                            { context.world.CreateObject("StaticSite"); });
                if (!world.Scenes().Has(scene.SceneName))
                    world.Scenes().Register(
                        scene.SceneName,
                        [this](engine::SceneContext& context)
                        {
                            auto& level =
                                context.world.CreateObject("Level").AddComponent<game::LevelController>();
                            // Reads the count at the moment it is asked, not when the scene loads:
                            // set it to 3, load, then set it to 0, and the level sees 0.
                            level.SetWallCountSource([this] { return wallsLeft; });
                        });
            }
    }

    void Advance(float seconds)
    {
        // Rounds to the nearest frame, so 0.5 s is 30 frames even if the division lands just under
        // 30. Less than half a frame runs nothing.
        const int frames = static_cast<int>(seconds / DAY_FRAME + 0.5f);
        for (int i = 0; i < frames; ++i)
            world.RunFrame(DAY_FRAME);
    }
    void LoadDay()
    {
        engine::Task<> load = flow->Load();
        // The load needs frames to move on, so they are run here, 30 at most, to make a stuck load
        // fail instead of hanging the test.
        for (int i = 0; i < 30 && !load.IsCompleted(); ++i)
            world.RunFrame(DAY_FRAME);
        // A failed assertion leaves only this method; the caller carries on.
        ASSERT_TRUE(load.IsCompleted());
        load.Result();
        Advance(0.5f);
    }
    // A tap through the real input path at a screen point.
    void Tap(engine::Vec2 screen)
    {
        // Press and release each get their own frame, so the interface sees them as two separate
        // steps.
        input.InjectPointerDown(screen);
        world.RunFrame(DAY_FRAME);
        input.InjectPointerUp(screen);
        world.RunFrame(DAY_FRAME);
    }
    void TapButton(engine::GameObject& button)
    {
        auto* rect = button.GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // A hidden button fails here, since a tap at its place could land on something else.
        ASSERT_TRUE(button.IsActiveInHierarchy()) << button.Name();
        // The rectangle is in canvas units while Tap takes screen pixels, hence the conversion.
        Tap(ui->Camera()->CanvasToScreen(rect->WorldRect().Center()));
    }
    // Finds a button by object name under the window of type T and returns the first match. The
    // window must already exist.
    template <class T> engine::GameObject& Named(const char* name)
    {
        T* window = ui->Find<T>();
        for (engine::Component* c :
             window->Owner().template GetComponentsInChildren<game::BounceButton>(true))
            if (c->Owner().Name() == name)
                return c->Owner();
        // The method has to return a reference, so it cannot use a fatal assertion. It records the
        // failure and hands back the window's own object.
        ADD_FAILURE() << "no " << name;
        return window->Owner();
    }
    void StartDay()
    {
        LoadDay();
        // The centre of the default 1080 x 1920 screen; the point does not scale when a run is
        // given another size.
        Tap({540.0f, 960.0f});
        Advance(0.5f); // the main window's leave animation
    }
    // Looked up afresh on every call, so it follows the current level controller. A day has to be
    // loaded first.
    game::ResourceController& Resources()
    {
        return *container.Resolve<game::InGameDataContainer>().LevelController()->GetResourceController();
    }
    game::UserStorageData Stored()
    {
        game::UserStorageData record;
        // Parses the text in the preference store, not the live user, so a test sees only what was
        // really saved. Text that is not valid JSON throws.
        record.ReadJson(nlohmann::json::parse(store.GetString(game::UserStorageData::TYPE_NAME)));
        return record;
    }
};

} // namespace content
