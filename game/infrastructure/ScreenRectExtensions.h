#pragma once
#include "engine/canvas/RectTransform.h"
#include "engine/core/Math.h"

namespace game
{
class ScreenRectExtensions
{
public:
    // Pins an interface rectangle to a viewport point (0..1 on both axes), as the HUD markers over
    // world objects are placed: maximum anchor, minimum anchor, then the anchored position.
    static void SetViewportPosition(engine::ui::RectTransform& rect, engine::Vec2 viewportPosition)
    {
        rect.SetAnchorMax(viewportPosition);
        rect.SetAnchorMin(viewportPosition);
        rect.SetAnchoredPosition(viewportPosition);
    }
};
} // namespace game
