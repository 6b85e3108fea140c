/*
 * Decodes UTF-8 and splits it into characters that each carry the style in force at that point.
 * Parse keeps a stack of complete styles and a parallel list of open tag kinds; ApplyTag pushes to
 * and cuts back both. The style stack has one more entry than the list, the untagged style at the
 * bottom, so there is a current style even after every tag is closed.
 */
#include "engine/canvas/RichText.h"

#include <charconv>
#include <cstdlib>

namespace engine::ui
{
namespace
{
// A full set of attributes, not just what one tag changes; the defaults are the look of untagged
// text.
struct Style
{
    float size = 1.0f;
    float spacing = 0.0f;
    bool bold = false;
    bool hasColor = false;
    Color color{};
};

enum class TagKind
{
    None,
    Bold,
    Size,
    Spacing,
    Colour
};

// A single character outside ASCII gives an empty result, which ApplyTag rejects, so such a
// bracketed run stays in the text.
std::string ToAscii(std::u32string_view s)
{
    std::string out;
    for (char32_t c : s)
    {
        if (c > 127)
            return {};
        out.push_back(static_cast<char>(c));
    }
    return out;
}

bool ParseNumber(std::string_view text, float& value)
{
    if (text.empty())
        return false;
    // from_chars does not take a leading '+' or a bare ".06", so go through strtof on a copy.
    std::string copy(text);
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    // The number must use up the whole text, so "50x" is refused.
    return end == copy.c_str() + copy.size();
}

bool ParseColour(std::string_view text, Color& colour)
{
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    unsigned value = 0;
    // The end pointer check refuses a valid start followed by a bad digit, which from_chars alone
    // would accept.
    auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (ec != std::errc{} || ptr != text.data() + text.size())
        return false;
    if (text.size() == 7)
        colour = Color::FromHex(value);
    else
        colour = Color::FromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    return true;
}

// Applies the tag `body` (between '<' and '>') to the style stacks; false when it is not a tag.
bool ApplyTag(const std::string& body, std::vector<Style>& stack, std::vector<TagKind>& open)
{
    if (body.empty())
        return false;
    if (body[0] == '/')
    {
        const std::string name = body.substr(1);
        TagKind kind = name == "b"        ? TagKind::Bold
                       : name == "size"   ? TagKind::Size
                       : name == "cspace" ? TagKind::Spacing
                       : name == "color"  ? TagKind::Colour
                                          : TagKind::None;
        if (kind == TagKind::None)
            return false;
        // Close the innermost open tag of this kind, with every tag opened after it.
        for (std::size_t i = open.size(); i-- > 0;)
        {
            if (open[i] == kind)
            {
                open.resize(i);
                // Entry i + 1 of the stack was pushed by open tag i, so keeping i + 1 entries
                // restores the style from before it. After <b><size=50%>, closing b leaves no open
                // tags and just the base style.
                stack.resize(i + 1);
                break;
            }
        }
        // A known closing tag with nothing to close is still swallowed and changes nothing.
        return true;
    }
    // Starts from the enclosing style, so nested tags add up. It is a copy, so a malformed value
    // returns without touching the stacks.
    Style next = stack.back();
    TagKind kind = TagKind::None;
    if (body == "b")
    {
        next.bold = true;
        kind = TagKind::Bold;
    }
    else if (body.rfind("size=", 0) == 0 && body.size() > 6 && body.back() == '%')
    {
        float percent = 0.0f;
        // Cuts off the five characters of "size=" and the final percent sign: "size=50%" leaves
        // "50".
        if (!ParseNumber(std::string_view(body).substr(5, body.size() - 6), percent) || percent < 0.0f)
            return false;
        next.size = percent / 100.0f; // of the label's size, not of the enclosing tag's
        kind = TagKind::Size;
    }
    else if (body.rfind("cspace=", 0) == 0 && body.size() > 9 && body.ends_with("em"))
    {
        float em = 0.0f;
        if (!ParseNumber(std::string_view(body).substr(7, body.size() - 9), em))
            return false;
        next.spacing = em;
        kind = TagKind::Spacing;
    }
    else if (body.rfind("color=", 0) == 0)
    {
        if (!ParseColour(std::string_view(body).substr(6), next.color))
            return false;
        next.hasColor = true;
        kind = TagKind::Colour;
    }
    if (kind == TagKind::None)
        return false;
    stack.push_back(next);
    open.push_back(kind);
    return true;
}
} // namespace

std::u32string RichText::DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
        {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: five, four or three for one, two or three
        // continuation bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = U+00E9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k)
        {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
            {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok)
        {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so a good character after a broken one survives: E2 41
            // becomes U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void RichText::Parse(std::string_view text, std::vector<StyledChar>& out)
{
    out.clear();
    const std::u32string chars = DecodeUtf8(text);
    std::vector<Style> stack{Style{}};
    std::vector<TagKind> open;
    for (std::size_t i = 0; i < chars.size(); ++i)
    {
        if (chars[i] == U'<')
        {
            const std::size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos)
            {
                const std::string body = ToAscii(std::u32string_view(chars).substr(i + 1, close - i - 1));
                if (ApplyTag(body, stack, open))
                {
                    // Moves to the closing bracket, which the loop then steps over. When the tag
                    // is refused, only the opening bracket is output and scanning goes on right
                    // after it, so in "a < b <b>x" the later <b> still works.
                    i = close;
                    continue;
                }
            }
        }
        const Style& s = stack.back();
        out.push_back({chars[i], s.size, s.spacing, s.bold, s.hasColor, s.color});
    }
}

std::vector<StyledChar> RichText::Parse(std::string_view text)
{
    std::vector<StyledChar> out;
    Parse(text, out);
    return out;
}

// Runs the full parser, so it drops exactly the tags a label would and keeps unknown ones.
std::u32string RichText::PlainText(std::string_view text)
{
    std::u32string out;
    for (const StyledChar& c : Parse(text))
        out.push_back(c.character);
    return out;
}
} // namespace engine::ui
