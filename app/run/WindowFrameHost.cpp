/*
 * Puts a real window behind the frame loop. BeginFrame sums up the window's events for the loop
 * and passes each one to the input system; EndFrame draws the canvases over the scene, saves the
 * frames that are due and presents. In a headless run the renderer is told not to draw with every
 * world frame, and EndFrame draws the scene itself when a timed frame is due.
 */
#include "app/run/WindowFrameHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screenshot.h"

namespace app
{
std::unique_ptr<WindowFrameHost> WindowFrameHost::Create(engine::World& world, const AppOptions& options)
{
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<WindowFrameHost> host(new WindowFrameHost());
    host->_window = engine::Window::Create({.width = options.width, .height = options.height});
    if (!host->_window)
        return nullptr;
    host->_renderer = engine::Renderer::Create(world, *host->_window);
    if (!host->_renderer || !host->_canvasRenderer.Initialize())
        return nullptr;
    if (auto* canvases = world.Service<engine::ui::CanvasSystem>())
        canvases->SetScreenSize(engine::Vec2(host->_window->DrawableSize()));
    host->_screenshot = options.screenshot;
    host->_screenshotFrame = static_cast<std::uint64_t>(options.frames);
    host->_screenshotEvery = options.screenshotEvery;
    host->_screenshotDir = options.screenshotDir;
    host->_drawOnlySavedFrames = options.headless; // a headless run saves only timed frames
    if (host->_drawOnlySavedFrames)
        host->_renderer->SetDrawingEachFrame(false);
    if (host->_screenshotEvery > 0.0 && !host->_screenshotDir.empty())
    {
        std::error_code ec;
        std::filesystem::create_directories(host->_screenshotDir, ec);
        if (ec)
        {
            engine::Log::Warning("No frames are saved: cannot make the folder " + host->_screenshotDir +
                                 " (" + ec.message() + ")");
            // An interval of 0 means no timed frame is ever due, so the run goes on without saving
            // any.
            host->_screenshotEvery = 0.0;
        }
    }
    return host;
}

WindowFrameHost::~WindowFrameHost()
{
    // Create also drops hosts whose window could not be made; those have no context to clean up
    // in.
    if (_window)
    {
        // GL resources go while their context is current, before the window closes.
        _window->MakeCurrent();
        _canvasRenderer.Shutdown();
        _renderer.reset();
    }
}

FrameEvents WindowFrameHost::BeginFrame(engine::World& world)
{
    _events.clear();
    _window->PollEvents(_events);
    FrameEvents result;
    auto* input = world.Service<engine::input::InputSystem>();
    for (const engine::WindowEvent& event : _events)
    {
        if (event.type == engine::WindowEventType::Quit)
            result.quit = true;
        else if (event.type == engine::WindowEventType::Background)
            result.enteredBackground = result.paused = true;
        else if (event.type == engine::WindowEventType::FocusLost)
            result.paused = true;
        else if (event.type == engine::WindowEventType::Foreground ||
                 event.type == engine::WindowEventType::FocusGained)
            result.resumed = true;
        if (input)
            input->HandleWindowEvent(event);
    }
    result.quit = result.quit || _window->QuitRequested();
    return result;
}

void WindowFrameHost::EndFrame(engine::World& world)
{
    if (_drawOnlySavedFrames)
    {
        // Returning here skips the canvases, the capture and the present as well as the scene.
        if (!IsTimedScreenshotDue(world))
            return;
        _renderer->RenderFrame(); // the world's own frame skipped the drawing
    }
    const engine::IVec2 size = _window->DrawableSize();
    if (auto* canvases = world.Service<engine::ui::CanvasSystem>())
        _canvasRenderer.Render(*canvases, size);
    // Both captures come before Present, because the back buffer's contents are undefined after a
    // swap.
    if (!_screenshot.empty() && world.GetTime().FrameCount() == _screenshotFrame)
    {
        if (engine::Screenshot::Capture(_screenshot, size))
            engine::Log::Info("Saved the frame to " + _screenshot);
    }
    SaveTimedScreenshot(world, size);
    _window->Present();
}

bool WindowFrameHost::IsTimedScreenshotDue(const engine::World& world) const
{
    // The first mark is 0, so the first frame is already due. This check leaves the mark alone;
    // only SaveTimedScreenshot moves it, so both calls within one EndFrame agree.
    return _screenshotEvery > 0.0 && world.GetTime().GameTime() >= _nextScreenshot;
}

void WindowFrameHost::SaveTimedScreenshot(engine::World& world, engine::IVec2 size)
{
    if (!IsTimedScreenshotDue(world))
        return;
    const double now = world.GetTime().GameTime();
    // A long stall saves one frame, not one per missed mark.
    while (_nextScreenshot <= now)
        _nextScreenshot += _screenshotEvery;
    char name[64];
    // Frame 30 becomes frame_000030.png; the zero padding keeps the files in frame order when
    // sorted by name.
    std::snprintf(name, sizeof name, "frame_%06llu.png",
                  static_cast<unsigned long long>(world.GetTime().FrameCount()));
    const std::string path = (std::filesystem::path(_screenshotDir) / name).string();
    if (!engine::Screenshot::Capture(path, size))
        engine::Log::Warning("Could not save the frame to " + path);
}

double WindowFrameHost::Now() const
{
    return _window->Realtime();
}

void WindowFrameHost::WaitUntil(double time)
{
    // A time already past gives a negative wait and returns at once.
    const double wait = time - Now();
    if (wait > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}
} // namespace app
