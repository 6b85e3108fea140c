/*
 * Breaks styled characters into lines and places a baseline pen for each character a line holds.
 * Build works in three passes that depend on each other: it cuts the lines, sums them into the
 * text size, then aligns them using that size and the box. Advance supplies the step both when
 * wrapping and when placing pens, so the two agree. Lines and glyphs refer to the input by index,
 * and each Build replaces the earlier result.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>

#include "engine/canvas/Font.h"

namespace engine::ui
{
namespace
{
bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
} // namespace

bool TextLayout::IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

float TextLayout::Advance(const StyledChar& c, Font& font, const TextSettings& settings) const
{
    // Advance and spacing are in em, so one factor converts both: font size 48 at scale 0.5 turns
    // 0.6 + 0.1 em into 16.8 units.
    const float size = settings.fontSize * c.sizeScale;
    return (font.GetGlyph(c.character).advance + c.spacingEm + settings.characterSpacing) * size;
}

void TextLayout::AddLine(const std::vector<StyledChar>& chars, Font& font, const TextSettings& settings,
                         std::size_t first, std::size_t end)
{
    TextLine line{first, end, 0.0f, 0.0f};
    std::size_t inkEnd = end;
    // Trailing spaces stay in the line's range but not in its width, otherwise centred and
    // right-aligned lines would look shifted to the left.
    while (inkEnd > first && IsSpace(chars[inkEnd - 1].character))
        --inkEnd;
    float maxScale = 0.0f;
    for (std::size_t i = first; i < end; ++i)
        maxScale = std::max(maxScale, chars[i].sizeScale);
    // With no characters of its own, the line takes its scale from the character at end, such as
    // the newline that closed it.
    if (end == first)
        maxScale = end < chars.size() ? chars[end].sizeScale : 1.0f; // an empty line keeps its height
    for (std::size_t i = first; i < inkEnd; ++i)
    {
        line.width += Advance(chars[i], font, settings);
        if (i + 1 == inkEnd) // the last character's spacing is not part of the line
            line.width -=
                (chars[i].spacingEm + settings.characterSpacing) * settings.fontSize * chars[i].sizeScale;
    }
    line.scale = maxScale;
    line.height = font.LineHeight() * settings.fontSize * maxScale * settings.lineSpacing;
    _lines.push_back(line);
}

void TextLayout::Build(const std::vector<StyledChar>& chars, Font& font, const TextSettings& settings)
{
    _lines.clear();
    _glyphs.clear();
    const bool wrapping = settings.wrap && settings.box.x > 0.0f;
    const std::size_t n = chars.size();

    // [Lines]
    std::size_t lineStart = 0;
    std::size_t breakAt = 0; // a break is allowed before this index (when above lineStart)
    float x = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
    {
        const char32_t ch = chars[i].character;
        if (ch == U'\n')
        {
            AddLine(chars, font, settings, lineStart, i);
            lineStart = i + 1;
            breakAt = 0;
            x = 0.0f;
            continue;
        }
        if (IsCjk(ch) && i > lineStart)
            breakAt = i;
        // Tested without spacing, because the spacing after a line's last character does not count
        // towards its width.
        const float glyphAdvance = font.GetGlyph(ch).advance * settings.fontSize * chars[i].sizeScale;
        // Spaces may run past the edge, and i > lineStart keeps at least one character per line,
        // so a box narrower than a glyph still makes progress.
        if (wrapping && !IsSpace(ch) && i > lineStart && x + glyphAdvance > settings.box.x + 0.01f)
        {
            // With advances of 10 and a box of 40, "ab cd" overflows at d and breaks at index 3,
            // after the space. A word with no break point is cut at i.
            const std::size_t end = breakAt > lineStart ? breakAt : i;
            AddLine(chars, font, settings, lineStart, end);
            lineStart = end;
            while (lineStart < n && IsSpace(chars[lineStart].character))
                ++lineStart;
            breakAt = 0;
            x = 0.0f;
            i = lineStart - 1; // the loop's ++ brings it back to the new line's first character
            continue;
        }
        x += Advance(chars[i], font, settings);
        if (IsSpace(ch) || IsCjk(ch))
            breakAt = i + 1;
    }
    // Runs even for empty text or after a final newline, so Build leaves at least one line.
    AddLine(chars, font, settings, lineStart, n);

    // [Size]
    _size = Vec2{0.0f};
    for (const TextLine& line : _lines)
    {
        _size.x = std::max(_size.x, line.width);
        _size.y += line.height;
    }
    // A zero box side falls back to the text's own size, which makes alignment on that axis
    // relative to the text itself.
    const float boxWidth = settings.box.x > 0.0f ? settings.box.x : _size.x;
    const float boxHeight = settings.box.y > 0.0f ? settings.box.y : _size.y;

    // [Glyphs] first line's top edge per vertical alignment, then each line's baseline.
    float top = boxHeight;
    if (settings.vertical == VerticalAlign::Middle)
        top = (boxHeight + _size.y) * 0.5f;
    else if (settings.vertical == VerticalAlign::Bottom)
        top = _size.y;
    for (const TextLine& line : _lines)
    {
        float pen = 0.0f;
        if (settings.horizontal == HorizontalAlign::Center)
            pen = (boxWidth - line.width) * 0.5f;
        else if (settings.horizontal == HorizontalAlign::Right)
            pen = boxWidth - line.width;
        // The ascent-to-descent box is centred in the line, so extra line spacing splits evenly.
        const float em = settings.fontSize * line.scale;
        const float baseline = top - line.height * 0.5f - (font.Ascender() + font.Descender()) * 0.5f * em;
        for (std::size_t i = line.first; i < line.end; ++i)
        {
            const StyledChar& c = chars[i];
            _glyphs.push_back({i, {pen, baseline}, settings.fontSize * c.sizeScale});
            pen += Advance(c, font, settings);
        }
        top -= line.height;
    }
}
} // namespace engine::ui
