/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's event queue into the
 * engine's own events. Create starts video once per process, sets the context attributes, then
 * builds the window, the context and the first size reading in that order. PollEvents drains the
 * queue: most events are translated on the spot, while mouse and touch become samples that
 * _pointers scales to pixels and filters. That scaling depends on the sizes stored by
 * RefreshSizes, which runs at creation and again on each size change.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <charconv>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
SDL_Window* AsWindow(void* p)
{
    return static_cast<SDL_Window*>(p);
}

bool InitVideo()
{
    // When video is already running, the hints and the driver loading below are skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    // One finger must not press twice: real touch events stay, the mouse twins are dropped by id.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The other direction is switched off entirely, so a mouse makes no touch twins.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // On Android the back button then arrives as a key press, which PollEvents turns into a Back
    // event, instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        Log::Error(std::string("Window: video could not start: ") + SDL_GetError());
        return false;
    }
    // Video and the GL driver stay loaded for the life of the process: drivers keep caches that
    // they free only at exit, and a later window (tests open several) starts faster.
    SDL_GL_LoadLibrary(nullptr);
    return true;
}

int ParseSide(std::string_view text)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of a number, so the end test is
    // what refuses "720px". Zero can serve as the failure value because a side is at least 1.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 8192)
        return 0;
    return value;
}
} // namespace

std::optional<IVec2> Window::ParseSize(std::string_view text)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const int w = ParseSide(text.substr(0, x));
    // The split is at the first 'x': "720x1280" gives 720 and 1280, while "720x1280x2" fails
    // because "1280x2" is not a whole number.
    const int h = ParseSide(text.substr(x + 1));
    if (w == 0 || h == 0)
        return std::nullopt;
    return IVec2(w, h);
}

std::unique_ptr<Window> Window::Create(const WindowDesc& desc)
{
    if (!InitVideo())
        return nullptr;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (desc.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (desc.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* sdlWindow = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, desc.width, desc.height, flags);
    if (!sdlWindow)
    {
        Log::Error(std::string("Window: could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context)
    {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        // No Window object owns the SDL window yet, so it has to be destroyed by hand on this
        // path.
        SDL_DestroyWindow(sdlWindow);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // From here on the destructor releases both handles.
    window->_window = sdlWindow;
    window->_context = context;
    SDL_GL_MakeCurrent(sdlWindow, context);
    // The result is not checked: a driver that refuses the setting does not stop the window from
    // opening.
    SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0);
    // The zero point for Realtime.
    window->_counterStart = SDL_GetPerformanceCounter();
    window->_counterFrequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Until this call the translator works with a size of 1 by 1, so it must come before the first
    // PollEvents.
    window->RefreshSizes();
    window->LogDriver();
    return window;
}

Window::~Window()
{
    // The context goes before the window it was made for. Video itself is left running, as
    // InitVideo explains.
    if (_context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window)
        SDL_DestroyWindow(AsWindow(_window));
}

// Which GL the driver gave us, straight from the driver (the platform layer loads no GL itself).
void Window::LogDriver() const
{
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned VERSION = 0x1F02, RENDERER = 0x1F01;
    // glGetString answers only for a current context, so this runs after SDL_GL_MakeCurrent in
    // Create.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString)
        return;
    const unsigned char* version = getString(VERSION);
    const unsigned char* renderer = getString(RENDERER);
    // A null answer is shown as "?", because building a std::string from a null pointer is
    // undefined.
    Log::Info(std::string("Window: OpenGL ") + (version ? reinterpret_cast<const char*>(version) : "?") +
              " on " + (renderer ? reinterpret_cast<const char*>(renderer) : "?"));
}

void Window::MakeCurrent()
{
    // A thread has one current context at a time, so with several windows open this must be called
    // before drawing into another one.
    SDL_GL_MakeCurrent(AsWindow(_window), static_cast<SDL_GLContext>(_context));
}

void Window::Present()
{
    // With vsync on, the swap may wait for the display.
    SDL_GL_SwapWindow(AsWindow(_window));
}

IVec2 Window::Size() const
{
    int w = 0, h = 0;
    // In window points, the unit of SDL's mouse positions. On a high-DPI screen a window of
    // 400x800 points may have a drawable of 800x1600 pixels.
    SDL_GetWindowSize(AsWindow(_window), &w, &h);
    return {w, h};
}

IVec2 Window::DrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &w, &h);
    return {w, h};
}

double Window::Realtime() const
{
    // Ticks since Create divided by ticks per second: 25000000 ticks at 10000000 per second read
    // as 2.5.
    return static_cast<double>(SDL_GetPerformanceCounter() - _counterStart) / _counterFrequency;
}

void Window::RefreshSizes()
{
    _pointers.SetSizes(Size(), DrawableSize());
}

void Window::TranslateWindowEvent(const void* sdlEvent, std::vector<WindowEvent>& out)
{
    // The caller must pass an SDL_WINDOWEVENT, since the window member of the union is read
    // without a further check.
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    WindowEvent event;
    switch (e.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        event.type = WindowEventType::FocusLost;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        event.type = WindowEventType::FocusGained;
        break;
    // Minimizing is reported like a phone app going to the background, so the game handles both in
    // one way.
    case SDL_WINDOWEVENT_MINIMIZED:
        event.type = WindowEventType::Background;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        event.type = WindowEventType::Foreground;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Refreshed before the event goes out, so pointer events later in the same poll already
        // use the new scale.
        RefreshSizes();
        event.type = WindowEventType::Resize;
        event.size = DrawableSize();
        break;
    default:
        // Other window events leave here, so that no blank event is added to the list.
        return;
    }
    out.push_back(event);
}

void Window::PollEvents(std::vector<WindowEvent>& out)
{
    SDL_Event e;
    // Events are appended to out, which is not cleared here; emptying it between polls is up to
    // the caller.
    while (SDL_PollEvent(&e))
    {
        WindowEvent event;
        PointerSample sample;
        bool pointer = false;
        switch (e.type)
        {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // The flag is set beside the event and nothing in this loop clears it again.
            _quitRequested = true;
            event.type = WindowEventType::Quit;
            out.push_back(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            event.type = WindowEventType::Background;
            out.push_back(event);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            event.type = WindowEventType::Foreground;
            out.push_back(event);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(&e, out);
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding the key down gives a single Back.
            if (e.key.repeat == 0 && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            {
                event.type = WindowEventType::Back;
                out.push_back(event);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            sample.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
            sample.kind = PointerKind::Mouse;
            // Each mouse button counts as a pointer of its own, with the button number as its id.
            sample.id = e.button.button;
            sample.point = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            // SDL marks a mouse event made from a touch with this id. Translate drops it, because
            // the finger event arrives as well.
            sample.synthetic = e.button.which == SDL_TOUCH_MOUSEID;
            pointer = true;
            break;
        case SDL_MOUSEMOTION:
            sample.phase = PointerPhase::Move;
            sample.kind = PointerKind::Mouse;
            // Motion carries a button mask; follow the lowest pressed button's pointer.
            for (int button = 1; button <= 5; ++button)
            {
                // With buttons 1 and 3 held, only pointer 1 gets moves. Pointer 3 keeps its press
                // position, so its release carries the whole distance as one delta.
                if (e.motion.state & SDL_BUTTON(button))
                {
                    sample.id = button;
                    break;
                }
            }
            sample.point = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            sample.synthetic = e.motion.which == SDL_TOUCH_MOUSEID;
            // The id stays 0 when the loop found no pressed button, and such a hover is not passed
            // on.
            pointer = sample.id != 0;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            sample.phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
            sample.kind = PointerKind::Touch;
            sample.id = static_cast<int>(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they are scaled to points
            // first: 0.5 across a width of 400 is 200. The translator then treats touch and mouse
            // alike.
            const IVec2 points = Size();
            sample.point = {e.tfinger.x * static_cast<float>(points.x),
                            e.tfinger.y * static_cast<float>(points.y)};
            sample.synthetic = e.tfinger.touchId == SDL_MOUSE_TOUCHID;
            pointer = true;
            break;
        }
        default:
            break;
        }
        // The non-pointer cases have already added their events above. A sample is added only if
        // Translate accepts it, so twins and releases without a press end here.
        if (pointer && _pointers.Translate(sample, event))
            out.push_back(event);
    }
}
} // namespace engine
