#pragma once
// Text with inline style tags: <b>...</b>, <size=N%>...</size>, <cspace=Nem>...</cspace> and
// <color=#RRGGBB>...</color> (also #RRGGBBAA). Tags may be left open; a closing tag returns to the
// style before its opening. Sizes are shares of the label's own size, also when nested. Anything
// that is not a known tag stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui
{
struct StyledChar
{
    char32_t character = 0;
    float sizeScale = 1.0f; // fraction of the label's font size
    float spacingEm = 0.0f; // extra advance after the character, em of its own size
    bool bold = false;
    bool hasColor = false; // the colour replaces the label's colour (the label's alpha still applies)
    Color color{};
};

class RichText
{
public:
    static std::vector<StyledChar> Parse(std::string_view text);
    // Appends to `out` (cleared first), so a label can reuse its storage.
    static void Parse(std::string_view text, std::vector<StyledChar>& out);
    // The text without its tags.
    static std::u32string PlainText(std::string_view text);
    // UTF-8 to code points; broken sequences become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
};
} // namespace engine::ui
