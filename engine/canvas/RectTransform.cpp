/*
 * Computes where interface elements sit by walking up the parents to the canvas and applying
 * anchors, pivot and scale at each level on the way back. Nothing is cached, so each query
 * reflects the current values and repeats the walk. Layout rectangles stay unscaled; scale lives
 * only in the offset and scale that map them to canvas units.
 */
#include "engine/canvas/RectTransform.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/GameObject.h"

namespace engine::ui
{
void RectTransform::Stretch(float inset)
{
    _anchorMin = Vec2{0.0f};
    _anchorMax = Vec2{1.0f};
    _pivot = Vec2{0.5f};
    // The size delta adds to the anchors' span, so an inset of 10 in a parent 400 wide gives 400 -
    // 20 = 380, centred.
    _sizeDelta = Vec2{-2.0f * inset};
    _anchoredPosition = Vec2{0.0f};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size)
{
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
}

// Only the direct parent counts: one without a RectTransform ends the chain, and the element is
// then placed against an empty rectangle at the origin.
RectTransform* RectTransform::ParentRect() const
{
    if (Owner().GetComponent<Canvas>())
        return nullptr;
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

RectPlacement RectTransform::ParentPlacement() const
{
    if (const RectTransform* parent = ParentRect())
        return parent->Placement();
    return RectPlacement{};
}

Vec2 RectTransform::AnchorPoint(const RectPlacement& parent) const
{
    const Rect& p = parent.layout;
    const Vec2 anchorLo = p.min + p.Size() * _anchorMin;
    const Vec2 anchorHi = p.min + p.Size() * _anchorMax;
    return anchorLo + (anchorHi - anchorLo) * _pivot;
}

// The element's own scale plays no part, because scaling around the pivot leaves the pivot in
// place.
Vec2 RectTransform::PivotCanvasPosition() const
{
    if (const Canvas* canvas = Owner().GetComponent<Canvas>())
        return canvas->RootPlacement().CanvasRect().min + canvas->Size() * _pivot;
    const RectPlacement parent = ParentPlacement();
    return parent.ToCanvas(AnchorPoint(parent) + _anchoredPosition);
}

void RectTransform::SetPivotCanvasPosition(Vec2 canvasPoint)
{
    if (Owner().GetComponent<Canvas>())
        return; // a canvas covers the screen
    const RectPlacement parent = ParentPlacement();
    const Vec2 local = AnchorPoint(parent);
    // A parent scaled to nothing on an axis maps every point there: keep that axis as it is.
    for (int axis = 0; axis < 2; ++axis)
    {
        // Inverts ToCanvas: with offset 50, scale 2 and an anchor point at 40, canvas point 250
        // gives (250 - 50) / 2 - 40 = 60.
        if (std::abs(parent.scale[axis]) > 1e-6f)
            _anchoredPosition[axis] =
                (canvasPoint[axis] - parent.offset[axis]) / parent.scale[axis] - local[axis];
    }
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const
{
    const Rect& p = parent.layout;
    const Vec2 parentSize = p.Size();
    const Vec2 anchorLo = p.min + parentSize * _anchorMin;
    const Vec2 anchorHi = p.min + parentSize * _anchorMax;
    const Vec2 size = (anchorHi - anchorLo) + _sizeDelta;
    const Vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * _pivot + _anchoredPosition;

    RectPlacement out;
    out.layout.min = pivotPoint - size * _pivot;
    out.layout.max = out.layout.min + size;
    const Vec3 s = GetTransform().LocalScale();
    const Vec2 own{s.x, s.y};
    out.scale = parent.scale * own;
    // Chosen so the pivot maps to the same canvas point as under the parent's mapping alone. With
    // an unscaled parent, a pivot at 100 and an own scale of 0.5, the offset is 50, and 50 + 0.5 *
    // 100 is 100 again.
    out.offset = parent.offset + parent.scale * pivotPoint * (Vec2{1.0f} - own);
    return out;
}

RectPlacement RectTransform::Placement() const
{
    if (const Canvas* canvas = Owner().GetComponent<Canvas>())
        return canvas->RootPlacement();
    if (const RectTransform* parent = ParentRect())
        return PlaceIn(parent->Placement());
    return PlaceIn(RectPlacement{});
}
} // namespace engine::ui
