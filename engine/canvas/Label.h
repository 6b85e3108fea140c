#pragma once
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace engine::ui
{
class Font;

// Text on a canvas, with style tags (see RichText), alignment, wrapping and best fit: with best
// fit on, the largest size from the font size down to the minimum that fits the rectangle.
class Label : public Graphic
{
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetBestFit(bool enabled, float minSize = 10.0f);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);
    void SetCharacterSpacing(float em);
    // A band of `width` canvas units around the glyphs (bold numbers on busy backgrounds).
    void SetOutline(float width, Color color);
    void SetShadow(Color color, Vec2 offset);

    // The size the text takes at the font size: one line per text line, or wrapped at `maxWidth`
    // when that is above zero (to size a toast or a bubble around its text).
    Vec2 PreferredSize(float maxWidth = 0.0f);
    // The font size after best fit, for the current rectangle.
    float ResolvedFontSize();
    const TextLayout& Layout();
    const std::vector<StyledChar>& Characters() const { return _chars; }

    void Populate(CanvasDrawList& list, const GraphicContext& context) override;

private:
    Font* FindFont() const;
    void Refresh();
    TextSettings SettingsFor(float size, Vec2 box) const;
    void EmitGlyphs(CanvasDrawList& list, const GraphicContext& context, Font& font, Vec2 offset,
                    Color override, bool useOverride);

    std::string _text;
    std::vector<StyledChar> _chars;
    TextLayout _layout;
    float _fontSize = 48.0f;
    float _minFontSize = 10.0f;
    float _resolvedSize = 48.0f;
    bool _bestFit = false;
    bool _wrap = true;
    float _lineSpacing = 1.0f;
    float _characterSpacing = 0.0f;
    HorizontalAlign _horizontal = HorizontalAlign::Center;
    VerticalAlign _vertical = VerticalAlign::Middle;
    float _outlineWidth = 0.0f;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color _shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 _shadowOffset{0.0f, -4.0f};
    bool _dirty = true;
    Vec2 _layoutBox{-1.0f};
};
} // namespace engine::ui
