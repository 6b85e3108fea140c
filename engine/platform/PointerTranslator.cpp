/*
 * Maps pointer samples to drawable pixels and remembers where each pressed pointer was last, so
 * that a delta can be given. A Down adds the entry, a Move updates it and an Up removes it;
 * without an entry, Move and Up give no event.
 */
#include "engine/platform/PointerTranslator.h"

#include <algorithm>

namespace engine
{
namespace
{
long long KeyOf(PointerKind kind, int id)
{
    // The kind sits above the 32 bits of the id, so mouse button 1 and touch 1 get different keys.
    return (static_cast<long long>(kind) << 40) ^ static_cast<long long>(id);
}
} // namespace

void PointerTranslator::SetSizes(IVec2 windowPoints, IVec2 drawablePixels)
{
    // At least 1, so ToPixels never divides by zero.
    _windowPoints = glm::max(windowPoints, IVec2(1));
    _drawablePixels = glm::max(drawablePixels, IVec2(1));
}

Vec2 PointerTranslator::ToPixels(Vec2 point) const
{
    const Vec2 scale = Vec2(_drawablePixels) / Vec2(_windowPoints);
    const Vec2 pixels = point * scale;
    // The y axis turns over: with an 800x1600 drawable on a 400x800 window, (100, 200) becomes
    // (200, 1200).
    return {pixels.x, static_cast<float>(_drawablePixels.y) - pixels.y};
}

bool PointerTranslator::Translate(const PointerSample& sample, WindowEvent& out)
{
    if (sample.synthetic)
        return false;
    const long long key = KeyOf(sample.kind, sample.id);
    const Vec2 position = ToPixels(sample.point);
    auto it = _last.find(key);
    out = WindowEvent{};
    out.pointerKind = sample.kind;
    out.pointerId = sample.id;
    out.position = position;
    switch (sample.phase)
    {
    case PointerPhase::Down:
        out.type = WindowEventType::PointerDown;
        _last[key] = position;
        return true;
    case PointerPhase::Move:
        if (it == _last.end())
            return false; // hovering: the game only follows pressed pointers
        out.type = WindowEventType::PointerMove;
        out.delta = position - it->second;
        it->second = position;
        return true;
    case PointerPhase::Up:
        if (it == _last.end())
            return false; // a release whose press we never saw (it began outside the window)
        out.type = WindowEventType::PointerUp;
        out.delta = position - it->second;
        _last.erase(it);
        return true;
    }
    return false;
}
} // namespace engine
