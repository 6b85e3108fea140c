#pragma once
// [SECTION] Application: owns the World and runs the frame loop.
//
// Headless: fixed 1/60 s frames on the virtual clock, no window, no sleeping (with
// --screenshot-every, an offscreen window draws the frames to be saved). With a window: the
// frame host (made by the host factory) polls input, draws and paces the loop to 60 frames per
// second. Either way the run stops after --frames N frames or when something asks to quit, then
// runs the exit hooks, prints a short report and returns non-zero if any error was logged.
//
// The application provides the engine services every game needs as world services: the
// TweenManager, the interface's CanvasSystem, the InputSystem, the PhysicsWorld and the FractureSystem (for
// the application's life), and the PreferenceStore (from the start of Run to its end; in --data-dir, else the
// user's data folder; a headless run without --data-dir keeps it in memory). Unless told otherwise, windowed
// runs use the WindowFrameHost.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/run/AppOptions.h"
#include "app/run/IFrameHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/tween/TweenManager.h"

namespace app
{
struct RunReport
{
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    int errors = 0;
    int warnings = 0;
};

class Application
{
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f; // seconds
    static constexpr float LONGEST_FRAME = 0.1f;      // a stall never advances the game further

    using Boot = std::function<void(engine::World&, const AppOptions&)>;
    using HostFactory = std::function<std::unique_ptr<IFrameHost>(engine::World&, const AppOptions&)>;

    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds the game into the world before the first frame (the composition root).
    void SetBoot(Boot boot) { _boot = std::move(boot); }
    // Replaces the window's frame host (WindowFrameHost by default); used unless --headless. A
    // null host ends the run.
    void SetHostFactory(HostFactory factory) { _hostFactory = std::move(factory); }
    // Run at the end of the run, last added first (save the progress, close services).
    void AddExitHook(std::function<void()> hook) { _exitHooks.push_back(std::move(hook)); }
    // Run when the app goes to the background.
    void AddBackgroundHook(std::function<void()> hook) { _backgroundHooks.push_back(std::move(hook)); }

    // Ends the run after the current frame. Safe from any thread.
    void RequestQuit() { _quitRequested = true; }
    void NotifyBackground();

    // Runs to the end; returns the process exit status.
    int Run();
    // Destroys every object of the world at once (also done when the application goes). The
    // launcher calls it before the game that made them lets go of their services.
    void DestroyObjects();

    engine::World& GetWorld() { return _world; }
    engine::TweenManager& Tweens() { return *_tweens; }
    engine::ui::CanvasSystem& Canvases() { return *_canvases; }
    engine::input::InputSystem& Input() { return *_input; }
    engine::PreferenceStore* Preferences() { return _preferences.get(); } // null outside Run
    const AppOptions& Options() const { return _options; }
    const RunReport& Report() const { return _report; }
    // "600 frames, 10.00 game seconds, 0 errors, 1 warning"
    static std::string FormatReport(const RunReport& report);

private:
    bool KeepRunning() const;
    void SetPaused(bool paused);
    void RunHeadless();
    bool RunWithHost();
    void RunExitHooks();
    std::string PreferencesFolder() const;

    AppOptions _options;
    engine::World _world;
    std::unique_ptr<engine::TweenManager> _tweens; // these services go before the world
    std::unique_ptr<engine::ui::CanvasSystem> _canvases;
    std::unique_ptr<engine::input::InputSystem> _input;
    std::unique_ptr<engine::PhysicsWorld> _physics;    // bodies, colliders and triggers of every scene
    std::unique_ptr<engine::FractureSystem> _fracture; // walls' shards, on the physics world
    std::unique_ptr<engine::AudioSystem> _audio;       // silent when headless or without a device
    std::unique_ptr<engine::PreferenceStore> _preferences;
    Boot _boot;
    HostFactory _hostFactory;
    std::vector<std::function<void()>> _exitHooks;
    std::vector<std::function<void()>> _backgroundHooks;
    std::atomic<bool> _quitRequested{false};
    bool _paused = false; // away from the screen or without focus
    RunReport _report;
};
} // namespace app
