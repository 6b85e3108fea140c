/*
 * Turns an image's settings into at most two quads: an optional shadow, then the image itself. An
 * icon, when set, takes precedence over the sprite, both for drawing and for the native size.
 * Populate works in screen pixels, so corner radius, outline and shadow lengths are multiplied by
 * the canvas scale first. Partial fills either crop the quad and its texture coordinates together
 * or pass angles on with the quad.
 */
#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/canvas/CanvasDrawList.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"

namespace engine::ui
{
void Image::SetFillAmount(float amount)
{
    _fillAmount = math::Clamp01(amount);
}

void Image::SetNativeSize()
{
    CanvasSystem* system = GetWorld().Service<CanvasSystem>();
    if (!system)
        return;
    const SpriteId sprite = _icon != IconType::Count ? system->IconSprite(_icon) : _sprite;
    if (!system->Atlas().IsValid(sprite))
        return;
    RectTransform& rect = GetRectTransform();
    const Vec2 native{system->Atlas().GetSprite(sprite).pixelSize};
    // Keep the anchors: the size delta is what the anchors' span does not already give.
    rect.SetSizeDelta(native - (rect.RectSize() - rect.SizeDelta()));
}

// Cuts the rectangle and the texture range by the same share, so the picture is cropped and not
// squeezed. A quarter fill from the right on a width of 200 keeps the last 50 pixels and the last
// quarter of the u range.
void Image::ApplyLinearFill(Rect& rect, Vec2& uvMin, Vec2& uvMax) const
{
    const float t = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal)
    {
        const float cut = rect.Width() * t;
        const float uvCut = (uvMax.x - uvMin.x) * t;
        if (_fillOrigin == FillOrigin::Right)
        {
            rect.min.x = rect.max.x - cut;
            uvMin.x = uvMax.x - uvCut;
        }
        else
        {
            rect.max.x = rect.min.x + cut;
            uvMax.x = uvMin.x + uvCut;
        }
        return;
    }
    // Texture rows run top-down: uvMin.y is the top edge.
    const float cut = rect.Height() * t;
    const float uvCut = (uvMax.y - uvMin.y) * t;
    if (_fillOrigin == FillOrigin::Top)
    {
        rect.min.y = rect.max.y - cut;
        uvMax.y = uvMin.y + uvCut;
    }
    else
    {
        rect.max.y = rect.min.y + cut;
        uvMin.y = uvMax.y - uvCut;
    }
}

void Image::Populate(CanvasDrawList& list, const GraphicContext& context)
{
    CanvasSystem& system = context.system;
    SpriteId sprite = _icon != IconType::Count ? system.IconSprite(_icon) : _sprite;
    // A sprite the atlas does not know is drawn as a plain coloured rectangle.
    if (sprite != NO_SPRITE && !system.Atlas().IsValid(sprite))
        sprite = NO_SPRITE;

    Rect rect = context.pixelRect;
    QuadDesc quad;
    if (sprite != NO_SPRITE)
    {
        const Sprite& s = system.Atlas().GetSprite(sprite);
        quad.uvMin = s.uvMin;
        quad.uvMax = s.uvMax;
        if (_preserveAspect && s.pixelSize.x > 0 && s.pixelSize.y > 0)
        {
            const float aspect = static_cast<float>(s.pixelSize.x) / static_cast<float>(s.pixelSize.y);
            const Vec2 size = rect.Size();
            // The larger size of the right aspect that still fits, centred: a square sprite in a
            // 200 x 100 rectangle becomes 100 x 100.
            const Vec2 fitted =
                size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
            const Vec2 c = rect.Center();
            rect = {c - fitted * 0.5f, c + fitted * 0.5f};
        }
    }
    else
    {
        quad.uvMin = quad.uvMax = system.Atlas().WhiteUv();
    }

    const Color color = DrawColor(context);
    const float radius = _cornerRadius * context.scale;

    if (_shadow.color.a > 0.0f)
    {
        QuadDesc shadow;
        const Vec2 offset = _shadow.offset * context.scale;
        const float blur = std::max(_shadow.blur * context.scale, 0.5f);
        shadow.shapeRect = {rect.min + offset, rect.max + offset};
        // The quad is larger than the shape by the blur on each side, leaving room for the soft
        // edge.
        shadow.rect = {shadow.shapeRect.min - Vec2{blur}, shadow.shapeRect.max + Vec2{blur}};
        shadow.uvMin = shadow.uvMax = system.Atlas().WhiteUv();
        // The image's own alpha scales the shadow, so both fade together.
        shadow.color = _shadow.color.WithAlpha(_shadow.color.a * color.a);
        shadow.radius = radius;
        shadow.softness = blur;
        shadow.mode = QuadMode::Shape;
        list.AddQuad(shadow);
    }

    quad.shapeRect = rect;
    quad.color = color;
    if (_gradient)
    {
        quad.gradient = true;
        quad.colorTop = Shade(_gradientTop, context);
    }
    quad.radius = radius;
    quad.outline = _outlineWidth * context.scale;
    // The outline follows the groups' opacity but neither the tint nor the image's alpha.
    quad.outlineColor = _outlineColor.WithAlpha(_outlineColor.a * context.alpha);
    quad.mode = radius > 0.0f || quad.outline > 0.0f ? QuadMode::Shape : QuadMode::Texture;
    // A linear fill shrinks only this rectangle; shapeRect keeps the full shape.
    quad.rect = rect;
    if (_type == ImageType::Filled)
    {
        // Nothing of the image is added at zero fill, though a shadow is already in the list.
        if (_fillAmount <= 0.0f)
            return;
        if (_fillMethod == FillMethod::Radial360)
        {
            // Indexed by FillOrigin, so the order of the angles must match that enum.
            static constexpr float START[] = {math::PI, 0.0f, -math::PI * 0.5f, math::PI * 0.5f};
            quad.radialFill = true;
            quad.fillAmount = _fillAmount;
            quad.fillStart = START[static_cast<int>(_fillOrigin)];
            quad.fillDirection = _fillClockwise ? -1.0f : 1.0f;
        }
        else
        {
            ApplyLinearFill(quad.rect, quad.uvMin, quad.uvMax);
        }
    }
    list.AddQuad(quad);
}
} // namespace engine::ui
