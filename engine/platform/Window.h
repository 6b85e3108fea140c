#pragma once
// The game's window and its OpenGL 3.3 core context (SDL2). Works with SDL's offscreen driver, so
// CI renders frames without a display. The canvas draws after the 3D pass, before Present().
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PointerTranslator.h"
#include "engine/platform/WindowEvent.h"

namespace engine
{
struct WindowDesc
{
    int width = 540;  // points
    int height = 960; // points
    std::string title = "Quarry Day";
    bool resizable = true;
    bool highDpi = true;
    bool vsync = false; // the frame loop paces itself to 60 fps
};

class Window
{
public:
    // Null, with a logged error, when no window or GL context can be made (no display, the dummy
    // video driver): callers then run headless.
    static std::unique_ptr<Window> Create(const WindowDesc& desc = {});
    // "540x960" -> {540, 960}; empty for anything else (each side 1..8192).
    static std::optional<IVec2> ParseSize(std::string_view text);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Appends this frame's events to `out` (which is not cleared).
    void PollEvents(std::vector<WindowEvent>& out);
    void Present();
    void MakeCurrent();

    IVec2 Size() const;         // points
    IVec2 DrawableSize() const; // pixels: what glViewport and the screen projection use
    // Seconds since the window opened, from the high-resolution counter.
    double Realtime() const;
    bool QuitRequested() const { return _quitRequested; }

private:
    Window() = default;
    void RefreshSizes();
    void LogDriver() const;
    void TranslateWindowEvent(const void* sdlEvent, std::vector<WindowEvent>& out);

    void* _window = nullptr;  // SDL_Window
    void* _context = nullptr; // SDL_GLContext
    unsigned long long _counterStart = 0;
    double _counterFrequency = 1.0;
    PointerTranslator _pointers;
    bool _quitRequested = false;
};
} // namespace engine
