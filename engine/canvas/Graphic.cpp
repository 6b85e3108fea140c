/*
 * Finds the object's RectTransform, adding one if it is missing, and remembers it; also multiplies
 * colours by the tint, with group opacity affecting only alpha.
 */
#include "engine/canvas/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine::ui
{
RectTransform& Graphic::GetRectTransform() const
{
    if (!_rect)
    {
        _rect = Owner().GetComponent<RectTransform>();
        if (!_rect)
            _rect = &Owner().AddComponent<RectTransform>();
    }
    return *_rect;
}

Color Graphic::Shade(Color color, const GraphicContext& context) const
{
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * context.alpha};
}
} // namespace engine::ui
