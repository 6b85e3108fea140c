/*
 * Turns tagged text into positioned glyphs and then into quads for the canvas draw list. Setters
 * that affect layout only mark it dirty. The work happens in Refresh, which rebuilds the layout
 * when it is dirty or the rectangle has changed size, and which Populate, Layout and
 * ResolvedFontSize call first. EmitGlyphs then reads that layout, whose glyphs refer back to the
 * parsed characters by index, so both must come from the same text.
 */
#include "engine/canvas/Label.h"

#include <algorithm>

#include "engine/canvas/CanvasDrawList.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Font.h"
#include "engine/core/World.h"

namespace engine::ui
{
namespace
{
constexpr float BOLD_SHIFT = 0.06f; // distance-field units the edge moves out for <b>
} // namespace

// Setting the same text again costs a comparison only, with no parsing and no new layout.
void Label::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    RichText::Parse(_text, _chars);
    _dirty = true;
}

void Label::SetFontSize(float size)
{
    _fontSize = std::max(size, 0.0f);
    _dirty = true;
}

// The minimum is held at 1 or more. A font size already at or below the minimum is used as it is,
// since Refresh then skips the search.
void Label::SetBestFit(bool enabled, float minSize)
{
    _bestFit = enabled;
    _minFontSize = std::max(minSize, 1.0f);
    _dirty = true;
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
    _dirty = true;
}

void Label::SetWrap(bool wrap)
{
    _wrap = wrap;
    _dirty = true;
}

void Label::SetLineSpacing(float spacing)
{
    _lineSpacing = spacing;
    _dirty = true;
}

void Label::SetCharacterSpacing(float em)
{
    _characterSpacing = em;
    _dirty = true;
}

// Outline and shadow leave the layout clean because they move no glyph; EmitGlyphs and Populate
// read them at draw time.
void Label::SetOutline(float width, Color color)
{
    _outlineWidth = width;
    _outlineColor = color;
}

void Label::SetShadow(Color color, Vec2 offset)
{
    _shadowColor = color;
    _shadowOffset = offset;
}

Font* Label::FindFont() const
{
    CanvasSystem* system = GetWorld().Service<CanvasSystem>();
    return system ? &system->GetFont() : nullptr;
}

TextSettings Label::SettingsFor(float size, Vec2 box) const
{
    TextSettings settings;
    settings.fontSize = size;
    settings.box = box;
    settings.wrap = _wrap;
    settings.lineSpacing = _lineSpacing;
    settings.characterSpacing = _characterSpacing;
    settings.horizontal = _horizontal;
    settings.vertical = _vertical;
    return settings;
}

void Label::Refresh()
{
    const Vec2 box = GetRectTransform().RectSize();
    if (!_dirty && box == _layoutBox)
        return;
    Font* font = FindFont();
    if (!font)
        return;
    // Cleared only once a font is found, so a refresh without one leaves the label dirty and a
    // later call tries again.
    _dirty = false;
    _layoutBox = box;
    _resolvedSize = _fontSize;
    _layout.Build(_chars, *font, SettingsFor(_fontSize, box));
    if (!_bestFit || _layout.FitsIn(box) || _fontSize <= _minFontSize)
        return;
    // The largest size that fits, to a hundredth of the range.
    float lo = _minFontSize;
    float hi = _fontSize;
    // Ten halvings narrow the range to 1/1024 of its width: from 10 to 48, about 0.04 units. The
    // minimum itself is never tested, so text too large even for that ends up at the minimum and
    // overflows.
    for (int i = 0; i < 10; ++i)
    {
        const float mid = (lo + hi) * 0.5f;
        _layout.Build(_chars, *font, SettingsFor(mid, box));
        if (_layout.FitsIn(box))
            lo = mid;
        else
            hi = mid;
    }
    _resolvedSize = lo;
    // The last size tried may have been one that did not fit, so the layout is built again at the
    // size kept.
    _layout.Build(_chars, *font, SettingsFor(lo, box));
}

// Measures in a local layout at the full font size, ignoring best fit, so the layout used for
// drawing is untouched. Gives zero without a font.
Vec2 Label::PreferredSize(float maxWidth)
{
    Font* font = FindFont();
    if (!font)
        return Vec2{0.0f};
    TextLayout measured;
    TextSettings settings = SettingsFor(_fontSize, Vec2{std::max(maxWidth, 0.0f), 0.0f});
    settings.wrap = maxWidth > 0.0f;
    measured.Build(_chars, *font, settings);
    return measured.Size();
}

float Label::ResolvedFontSize()
{
    Refresh();
    return _resolvedSize;
}

// The reference is to the label's own layout, which a later refresh rebuilds in place.
const TextLayout& Label::Layout()
{
    Refresh();
    return _layout;
}

void Label::EmitGlyphs(CanvasDrawList& list, const GraphicContext& context, Font& font, Vec2 offset,
                       Color override, bool useOverride)
{
    CanvasAtlas& atlas = context.system.Atlas();
    // The label's alpha multiplies every other alpha below, so fading the label fades tagged
    // colours, outline and shadow alike: a tag alpha of 0.5 under a label alpha of 0.5 gives 0.25.
    const Color base = DrawColor(context);
    // Pixels per layout unit: the canvas scale, times any object scale on the way down.
    const float k = _layoutBox.x > 0.0f ? context.pixelRect.Width() / _layoutBox.x : context.scale;
    const Vec2 origin = context.pixelRect.min + offset * k;
    for (const PlacedGlyph& placed : _layout.Glyphs())
    {
        const StyledChar& c = _chars[placed.source];
        if (c.character == U' ' || c.character < 32)
            continue;
        const Glyph& glyph = font.GetDrawableGlyph(c.character, atlas);
        if (glyph.sprite == NO_SPRITE)
            continue;
        const float px = placed.size * k;
        const Vec2 pen = origin + placed.pen * k;
        QuadDesc quad;
        quad.rect.min = {pen.x + glyph.quadLeft * px, pen.y + (glyph.quadTop - glyph.quadHeight) * px};
        quad.rect.max = quad.rect.min + Vec2{glyph.quadWidth, glyph.quadHeight} * px;
        const Sprite& sprite = atlas.GetSprite(glyph.sprite);
        quad.uvMin = sprite.uvMin;
        quad.uvMax = sprite.uvMax;
        Color color = base;
        // The shadow pass takes this branch, so colour tags do not tint the shadow.
        if (useOverride)
            color = override.WithAlpha(override.a * base.a);
        else if (c.hasColor)
            color = c.color.WithAlpha(c.color.a * base.a);
        quad.color = color;
        quad.mode = QuadMode::Text;
        quad.boldness = c.bold ? BOLD_SHIFT : 0.0f;
        // The outline is measured in distance-field units: half the field spans the spread.
        if (_outlineWidth > 0.0f && placed.size > 0.0f)
        {
            // Width and glyph size are both in canvas units, so the scale k cancels out and is not
            // applied here.
            const float fieldPixels = static_cast<float>(Font::BASE_PIXELS) / placed.size;
            quad.outline = std::min(_outlineWidth * fieldPixels / (2.0f * Font::SDF_SPREAD), 0.45f);
            quad.outlineColor = _outlineColor.WithAlpha(_outlineColor.a * base.a);
        }
        list.AddQuad(quad);
    }
}

void Label::Populate(CanvasDrawList& list, const GraphicContext& context)
{
    Refresh();
    Font* font = FindFont();
    if (!font || _chars.empty())
        return;
    // Shadow quads enter the list before those of the text, and the same layout serves both
    // passes.
    if (_shadowColor.a > 0.0f)
        EmitGlyphs(list, context, *font, _shadowOffset, _shadowColor, true);
    EmitGlyphs(list, context, *font, Vec2{0.0f}, Color{}, false);
}
} // namespace engine::ui
