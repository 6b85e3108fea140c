/*
 * Runs the game in one of two loops over the same world. Run opens the preference store, calls the
 * boot, then steps fixed frames or lets a host poll, draw and pace them, until KeepRunning says no
 * or the host reports a quit. A standard exception ends the loop but not the shutdown: the exit
 * hooks still run, then the store closes and the report is filled in. Errors logged on the way, by
 * the hooks too, reach the exit status through the LogCounter wrapped around the log's sink.
 */
#include "app/run/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/run/WindowFrameHost.h"
#include "engine/core/Log.h"

namespace app
{
namespace
{
// Counts what the run logs, passing every message on to the sink that was there before.
class LogCounter
{
public:
    LogCounter()
    {
        _previous = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view message)
            {
                if (level == engine::LogLevel::Error)
                    ++_errors;
                else if (level == engine::LogLevel::Warning)
                    ++_warnings;
                if (_previous)
                    _previous(level, message);
            });
    }
    ~LogCounter() { engine::Log::SetSink(std::move(_previous)); }
    // The sink holds this object's address, so a copy or move would leave it counting into the
    // wrong one.
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    int Errors() const { return _errors; }
    int Warnings() const { return _warnings; }

private:
    engine::Log::Sink _previous;
    // Atomic, so messages logged from several threads at once are all counted.
    std::atomic<int> _errors{0};
    std::atomic<int> _warnings{0};
};

engine::WorldDesc DescFor(const AppOptions& options)
{
    engine::WorldDesc desc;
    desc.seed = options.seed;
    return desc;
}
} // namespace

// The world and the audio read _options, not the parameter, which has been moved from by then.
// This relies on _options being declared first and _world before the services built on it.
Application::Application(AppOptions options)
    : _options(std::move(options)), _world(DescFor(_options)),
      _tweens(std::make_unique<engine::TweenManager>(_world)),
      _canvases(std::make_unique<engine::ui::CanvasSystem>(_world)),
      _input(std::make_unique<engine::input::InputSystem>(_world)),
      _physics(std::make_unique<engine::PhysicsWorld>(_world)),
      _fracture(std::make_unique<engine::FractureSystem>(_world)),
      _audio(std::make_unique<engine::AudioSystem>(_world,
                                                   engine::AudioSystemDesc{.openDevice = !_options.headless}))
{
    _hostFactory = [](engine::World& hostWorld, const AppOptions& hostOptions) -> std::unique_ptr<IFrameHost>
    { return WindowFrameHost::Create(hostWorld, hostOptions); };
}

Application::~Application()
{
    // Objects go first: their last calls may still reach the tweens.
    DestroyObjects();
    // The services go in the reverse of the order they were built in, while the world they refer
    // to still exists.
    _audio.reset();
    _fracture.reset();
    _physics.reset();
    _input.reset();
    _canvases.reset();
    _tweens.reset();
}

std::string Application::PreferencesFolder() const
{
    // A folder given on the command line wins even in a headless run.
    if (!_options.dataDir.empty())
        return _options.dataDir;
    return _options.headless ? std::string() : engine::PreferenceStore::DefaultDataDir();
}

void Application::NotifyBackground()
{
    // The hooks come before the flush, so preferences they change are part of what is written.
    // Outside Run there is no store to flush.
    for (auto& hook : _backgroundHooks)
        hook();
    if (_preferences)
        _preferences->Flush();
}

void Application::SetPaused(bool paused)
{
    // Losing focus and going to the background can both ask for a pause; the audio is told only
    // when the state really changes.
    if (_paused == paused)
        return;
    _paused = paused;
    if (auto* audio = _world.Service<engine::AudioSystem>())
        paused ? audio->Pause() : audio->Resume();
}

bool Application::KeepRunning() const
{
    if (_quitRequested)
        return false;
    // With --frames 3 the counts 0, 1 and 2 let another frame run and 3 stops. With 0 only a quit
    // request ends the run here.
    return _options.frames == 0 ||
           _world.GetTime().FrameCount() < static_cast<std::uint64_t>(_options.frames);
}

void Application::DestroyObjects()
{
    // The launcher calls this before the destructor does, so the second call works on whatever is
    // left.
    _world.DestroyAll();
}

int Application::Run()
{
    LogCounter counter;
    // Cleared before the boot, so a boot that asks to quit is heeded and no frame runs.
    _quitRequested = false;
    bool ran = true;
    // The store is in place before the boot, which can already read saved values through the
    // world.
    _preferences = std::make_unique<engine::PreferenceStore>(PreferencesFolder());
    _world.SetService<engine::PreferenceStore>(_preferences.get());
    try
    {
        if (_boot)
            _boot(_world, _options);
        if (_options.headless)
            RunHeadless();
        else
            ran = RunWithHost();
    }
    catch (const std::exception& e)
    {
        // Logging through the counter is what turns the exception into a non-zero exit status.
        engine::Log::Error(std::string("The game stopped on an error: ") + e.what());
    }
    RunExitHooks();
    // Taken out of the world before it is destroyed, so no lookup can return a dead store.
    _world.SetService<engine::PreferenceStore>(nullptr);
    _preferences.reset(); // the last write, on disk before the report

    _report.frames = _world.GetTime().FrameCount();
    _report.gameSeconds = _world.GetTime().GameTime();
    // Read only after the hooks and the store are done, so their errors and warnings are counted
    // too.
    _report.errors = counter.Errors();
    _report.warnings = counter.Warnings();
    if (_options.headless)
        std::printf("quarryday: %s\n", FormatReport(_report).c_str());
    return (_report.errors > 0 || !ran) ? 1 : 0;
}

void Application::RunHeadless()
{
    // Frames saved along a headless run are drawn in an offscreen window; the clock stays fixed.
    std::unique_ptr<IFrameHost> host;
    if (_options.screenshotEvery > 0.0 && _hostFactory)
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0); // a driver chosen by the caller is kept
        host = _hostFactory(_world, _options);
        if (!host)
            engine::Log::Warning("No offscreen window to draw in: --screenshot-every saves no frames");
    }
    while (KeepRunning())
    {
        // The returned events are not used: this loop ends only by the frame count or a quit
        // request.
        if (host)
            host->BeginFrame(_world);
        // Each frame advances the same step however long it took to compute: 600 frames make 10
        // seconds of game time.
        _world.RunFrame(FRAME_TIME);
        if (host)
            host->EndFrame(_world);
    }
}

bool Application::RunWithHost()
{
    std::unique_ptr<IFrameHost> host = _hostFactory ? _hostFactory(_world, _options) : nullptr;
    if (!host)
    {
        engine::Log::Error("No window to play in; run with --headless to play without one");
        return false;
    }
    IFrameHost* h = host.get();
    const double start = h->Now();
    // Real time counts from zero at the start of the loop. The source calls the host through a
    // plain pointer, so it must be removed before the host is destroyed; clockReset is declared
    // after the host and therefore goes first.
    _world.SetRealtimeSource([h, start] { return h->Now() - start; });
    // The clock goes with the host, even when an error unwinds the loop.
    struct ClockReset
    {
        engine::World& world;
        ~ClockReset() { world.SetRealtimeSource(nullptr); }
    } clockReset{_world};
    double last = start;
    double nextFrame = start;
    bool first = true;
    while (KeepRunning())
    {
        const FrameEvents events = h->BeginFrame(_world);
        // Handled ahead of quit, so an app sent away and closed within one poll still runs its
        // background hooks.
        if (events.enteredBackground)
            NotifyBackground();
        if (events.paused)
            SetPaused(true);
        if (events.resumed)
            SetPaused(false);
        if (events.quit)
            break;
        // Events are still polled about 60 times a second here, as only a resumed event lifts the
        // pause. The world is not stepped.
        if (_paused)
        {
            // Nothing runs or sounds while the game is away; the first frame back is a normal one.
            h->WaitUntil(h->Now() + FRAME_TIME);
            first = true;
            nextFrame = h->Now();
            continue;
        }
        const double now = h->Now();
        // The first frame has no previous one to measure from.
        const float delta =
            first ? FRAME_TIME : static_cast<float>(std::clamp(now - last, 0.0, double(LONGEST_FRAME)));
        first = false;
        last = now;
        _world.RunFrame(delta);
        h->EndFrame(_world);
        // Late frames are not made up for with short ones: the schedule restarts from now.
        nextFrame = std::max(nextFrame + FRAME_TIME, h->Now());
        // If a frame was due at 1.000 s and ends at 1.010, this sleeps until about 1.017. If it
        // ends at 1.050, there is no sleep and the next one is due at about 1.067.
        h->WaitUntil(nextFrame);
    }
    return true;
}

void Application::RunExitHooks()
{
    for (auto it = _exitHooks.rbegin(); it != _exitHooks.rend(); ++it)
    {
        // Each hook has its own try, so one that fails does not keep the remaining ones from
        // running.
        try
        {
            (*it)();
        }
        catch (const std::exception& e)
        {
            engine::Log::Error(std::string("An exit step failed: ") + e.what());
        }
    }
}

std::string Application::FormatReport(const RunReport& report)
{
    // A text longer than 159 characters would be cut off, not written past the buffer.
    char text[160];
    std::snprintf(text, sizeof text, "%llu frame%s, %.2f game seconds, %d error%s, %d warning%s",
                  static_cast<unsigned long long>(report.frames), report.frames == 1 ? "" : "s",
                  report.gameSeconds, report.errors, report.errors == 1 ? "" : "s", report.warnings,
                  report.warnings == 1 ? "" : "s");
    return text;
}
} // namespace app
