#pragma once
// Turns raw pointer samples (window points, origin top-left) into pointer events in drawable
// pixels with the origin bottom-left and a delta per event. A touch that the system also reports
// as a mouse (or the reverse) is dropped so that one finger never presses twice.
#include <unordered_map>

#include "engine/platform/WindowEvent.h"

namespace engine
{
enum class PointerPhase
{
    Down,
    Move,
    Up,
};

struct PointerSample
{
    PointerPhase phase = PointerPhase::Move;
    PointerKind kind = PointerKind::Mouse;
    int id = 0;
    Vec2 point{0.0f};       // window points from the top-left (a touch: already scaled from 0..1)
    bool synthetic = false; // the system's twin of an event of the other kind
};

class PointerTranslator
{
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(IVec2 windowPoints, IVec2 drawablePixels);
    // False when the sample makes no event (synthetic twin, a move of a mouse with no button).
    bool Translate(const PointerSample& sample, WindowEvent& out);
    std::size_t ActivePointers() const { return _last.size(); }

private:
    Vec2 ToPixels(Vec2 point) const;

    IVec2 _windowPoints{1, 1};
    IVec2 _drawablePixels{1, 1};
    std::unordered_map<long long, Vec2> _last; // last pixel position of each pressed pointer
};
} // namespace engine
