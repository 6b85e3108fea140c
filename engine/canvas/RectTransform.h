#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui
{
// An axis-aligned rectangle in canvas units (origin bottom-left, y up).
struct Rect
{
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Scaled(float factor) const { return {min * factor, max * factor}; }
    bool operator==(const Rect&) const = default;
};

// Where an element sits: its layout rectangle in its parent's layout space, and the mapping from
// that space to canvas units (the object's scale, around its pivot, compounds down the tree).
struct RectPlacement
{
    Rect layout;
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};

    Vec2 ToCanvas(Vec2 p) const { return offset + scale * p; }
    Rect CanvasRect() const { return {ToCanvas(layout.min), ToCanvas(layout.max)}; }
};

// The layout of an interface element relative to its parent's rectangle: anchors (fractions of
// the parent), a pivot (fraction of the own rectangle), a size added to the anchors' span, and
// the pivot's offset from its anchor point. The object's Transform scale (x, y) scales the element
// around its pivot, so press feedback and pop-in tweens work on interface elements too.
class RectTransform : public Component
{
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchorMin(Vec2 v) { _anchorMin = v; }
    void SetAnchorMax(Vec2 v) { _anchorMax = v; }
    void SetAnchors(Vec2 min, Vec2 max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vec2 v) { _pivot = v; }
    void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
    void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }

    // Fills the parent: anchors 0..1, no size delta, centred.
    void Stretch(float inset = 0.0f);
    // Anchored at one point of the parent (all of anchors and pivot at `anchor`).
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    // The parent element, or null at a canvas root (or an object outside any canvas).
    RectTransform* ParentRect() const;
    // This element's placement given its parent's (its parent's layout rect and mapping).
    RectPlacement PlaceIn(const RectPlacement& parent) const;
    // Computed from the chain of parents up to the canvas.
    RectPlacement Placement() const;
    Rect WorldRect() const { return Placement().CanvasRect(); }
    // The rectangle's size in its own (unscaled) layout units.
    Vec2 RectSize() const { return Placement().layout.Size(); }
    // Where the pivot is, in canvas units; and the anchored position that puts it at a canvas point
    // (markers that follow the level, icons that fly to a counter).
    Vec2 PivotCanvasPosition() const;
    void SetPivotCanvasPosition(Vec2 canvasPoint);

private:
    RectPlacement ParentPlacement() const;
    Vec2 AnchorPoint(const RectPlacement& parent) const; // the pivot's place before the offset

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100.0f};
    Vec2 _anchoredPosition{0.0f};
};
} // namespace engine::ui
