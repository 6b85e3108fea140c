#pragma once
#include "engine/canvas/RectTransform.h"
#include "engine/core/Component.h"

namespace engine::ui
{
class CanvasDrawList;
class CanvasSystem;

// What a graphic needs to make its quads: the shared resources, the canvas's pixels per unit,
// the opacity of its groups and its rectangle in screen pixels.
struct GraphicContext
{
    CanvasSystem& system;
    float scale = 1.0f;
    float alpha = 1.0f;
    Rect pixelRect;
};

// Something drawn on a canvas: a colour, a rectangle from the object's RectTransform, and
// whether presses stop at it (a raycast target).
class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A multiplier over the colour that buttons use for their pressed and disabled looks.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& GetRectTransform() const;

    virtual void Populate(CanvasDrawList& list, const GraphicContext& context) = 0;
    // Whether a press at `point` (canvas units) hits this graphic, given its canvas rectangle.
    virtual bool HitTest(Vec2 point, const Rect& rect) const { return rect.Contains(point); }

protected:
    // Colour times tint, with the groups' opacity.
    Color DrawColor(const GraphicContext& context) const { return Shade(_color, context); }
    // Any colour of this graphic (an outline, a gradient end) with its tint and the groups' opacity.
    Color Shade(Color color, const GraphicContext& context) const;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    mutable RectTransform* _rect = nullptr;
};
} // namespace engine::ui
