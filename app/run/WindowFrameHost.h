#pragma once
// The default frame host: the game's window with its renderer and interface canvas. Window
// events go to the world's InputSystem (pointers, back key, resizes); after the world's frame
// (whose Render phase drew the 3D scene) it draws the canvases on top, takes the --screenshot on
// the last frame (and every --screenshot-every seconds) and shows the frame. A headless run that
// saves a frame now and then draws only the frames it saves, so it keeps its headless pace.
#include <memory>
#include <vector>

#include "app/run/AppOptions.h"
#include "app/run/IFrameHost.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvent.h"
#include "engine/render/Renderer.h"

namespace app
{
class WindowFrameHost : public IFrameHost
{
public:
    // Null (the window or the GL resources could not be made; the reason is logged).
    static std::unique_ptr<WindowFrameHost> Create(engine::World& world, const AppOptions& options);
    ~WindowFrameHost() override;

    FrameEvents BeginFrame(engine::World& world) override;
    void EndFrame(engine::World& world) override;
    double Now() const override;
    void WaitUntil(double time) override;

private:
    WindowFrameHost() = default;

    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Renderer> _renderer;
    engine::ui::CanvasRenderer _canvasRenderer;
    std::vector<engine::WindowEvent> _events; // reused each frame
    bool IsTimedScreenshotDue(const engine::World& world) const;
    void SaveTimedScreenshot(engine::World& world, engine::IVec2 size);

    std::string _screenshot;
    std::uint64_t _screenshotFrame = 0;
    double _screenshotEvery = 0.0; // --screenshot-every: game seconds between saved frames
    std::string _screenshotDir;
    double _nextScreenshot = 0.0;
    bool _drawOnlySavedFrames = false; // headless: nobody watches the frames in between
};
} // namespace app
