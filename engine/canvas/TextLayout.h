#pragma once
// Lines and glyph positions of a styled text in a box: wrapping at spaces and between CJK
// characters, alignment on both axes, per-character size and spacing.
#include <vector>

#include "engine/canvas/RichText.h"

namespace engine::ui
{
class Font;

enum class HorizontalAlign
{
    Left,
    Center,
    Right
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};

struct TextSettings
{
    float fontSize = 48.0f; // canvas units per em
    Vec2 box{0.0f};         // a zero width means one line per text line, no wrapping
    bool wrap = true;
    float lineSpacing = 1.0f;      // multiple of the font's line height
    float characterSpacing = 0.0f; // em, added after every character
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};

struct PlacedGlyph
{
    std::size_t source = 0; // index into the styled characters
    Vec2 pen{0.0f};         // baseline origin; box space, origin bottom-left, y up
    float size = 0.0f;      // this character's font size
};

struct TextLine
{
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 1.0f; // the largest character size on the line, fraction of the font size
};

class TextLayout
{
public:
    void Build(const std::vector<StyledChar>& chars, Font& font, const TextSettings& settings);

    // The widest line and the height of all lines.
    Vec2 Size() const { return _size; }
    bool FitsIn(Vec2 box) const { return _size.x <= box.x + 0.01f && _size.y <= box.y + 0.01f; }
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLine>& Lines() const { return _lines; }

    static bool IsCjk(char32_t c);

private:
    float Advance(const StyledChar& c, Font& font, const TextSettings& settings) const;
    void AddLine(const std::vector<StyledChar>& chars, Font& font, const TextSettings& settings,
                 std::size_t first, std::size_t end);

    std::vector<TextLine> _lines;
    std::vector<PlacedGlyph> _glyphs;
    Vec2 _size{0.0f};
};
} // namespace engine::ui
