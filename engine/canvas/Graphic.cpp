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

Color Graphic::DrawColor(const GraphicContext& context) const
{
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * context.alpha};
}
} // namespace engine::ui
