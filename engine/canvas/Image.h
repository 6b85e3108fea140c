#pragma once
#include "engine/canvas/CanvasAtlas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/IconPainter.h"

namespace engine::ui
{
enum class ImageType
{
    Simple,
    Filled
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial360
};

// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: any.
enum class FillOrigin
{
    Left,
    Right,
    Bottom,
    Top
};

struct ShadowDesc
{
    Color color{0.0f, 0.0f, 0.0f, 0.0f}; // transparent: no shadow
    Vec2 offset{0.0f, -8.0f};            // canvas units
    float blur = 14.0f;                  // canvas units
};

// A coloured rectangle, optionally rounded with an outline and a soft drop shadow, showing a
// sprite or a generated icon, and optionally filled only in part (bars, radial timers).
class Image : public Graphic
{
public:
    void SetSprite(SpriteId sprite) { _sprite = sprite; }
    SpriteId GetSprite() const { return _sprite; }
    void SetIcon(IconType icon) { _icon = icon; }
    void ClearIcon() { _icon = IconType::Count; }

    void SetCornerRadius(float radius) { _cornerRadius = radius; }
    float CornerRadius() const { return _cornerRadius; }
    void SetOutline(float width, Color color)
    {
        _outlineWidth = width;
        _outlineColor = color;
    }
    void SetShadow(ShadowDesc shadow) { _shadow = shadow; }
    // Shades the image from its colour at the bottom to `top` at the top (a soft bevel on buttons).
    void SetGradientTop(Color top)
    {
        _gradient = true;
        _gradientTop = top;
    }
    void ClearGradient() { _gradient = false; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sizes the rectangle to the sprite's pixels (one canvas unit per pixel).
    void SetNativeSize();

    void SetType(ImageType type) { _type = type; }
    ImageType Type() const { return _type; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Populate(CanvasDrawList& list, const GraphicContext& context) override;

private:
    void ApplyLinearFill(Rect& rect, Vec2& uvMin, Vec2& uvMax) const;

    SpriteId _sprite = NO_SPRITE;
    IconType _icon = IconType::Count; // Count: no icon
    float _cornerRadius = 0.0f;
    float _outlineWidth = 0.0f;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    ShadowDesc _shadow;
    bool _gradient = false;
    Color _gradientTop{};
    bool _preserveAspect = false;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};
} // namespace engine::ui
