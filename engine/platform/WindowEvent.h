#pragma once
// What the window reports each frame, as plain engine values (no SDL types leave engine/platform).
#include "engine/core/Math.h"

namespace engine
{
enum class WindowEventType
{
    PointerDown,
    PointerMove,
    PointerUp,
    Back, // Escape on desktop, the system back key on phones
    FocusLost,
    FocusGained,
    Background, // the app is about to leave the screen: pause and save now
    Foreground, // the app is back on screen
    Quit,
    Resize,
};

enum class PointerKind
{
    Mouse,
    Touch,
};

struct WindowEvent
{
    WindowEventType type = WindowEventType::Quit;
    PointerKind pointerKind = PointerKind::Mouse;
    int pointerId = 0;   // the mouse button index, or the finger's id
    Vec2 position{0.0f}; // pixels, origin bottom-left, y up
    Vec2 delta{0.0f};    // pixels since this pointer's previous event
    IVec2 size{0};       // Resize: the new drawable size in pixels
};
} // namespace engine
