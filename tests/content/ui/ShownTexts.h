#pragma once
// What a screen's texts look like to the player: every character has a glyph in the interface
// font (a missing one draws as a gap in the word), and every text fits its rectangle at the size
// best fit settles on (a text that does not runs over its button or its card).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"

namespace content
{
// The shown labels of the canvas, in drawing order.
inline std::vector<engine::ui::Label*> ShownLabels(engine::ui::Canvas& canvas)
{
    canvas.Refresh();
    std::vector<engine::ui::Label*> labels;
    for (const engine::ui::Canvas::Item& item : canvas.Items())
        if (item.alpha > 0.01f)
            if (auto* label = dynamic_cast<engine::ui::Label*>(item.graphic); label && !label->Text().empty())
                labels.push_back(label);
    return labels;
}

// "Name: text" of each shown label whose text is larger than its rectangle.
inline std::vector<std::string> TextsThatDoNotFit(engine::ui::Canvas& canvas)
{
    std::vector<std::string> overflowing;
    for (engine::ui::Label* label : ShownLabels(canvas))
        if (!label->Layout().FitsIn(label->GetRectTransform().RectSize()))
            overflowing.push_back(label->Owner().Name() + ": " + label->Text());
    return overflowing;
}

// "Name: U+XXXX in text" of each character of a shown label that no face of the font draws.
inline std::vector<std::string> CharactersWithoutGlyph(engine::ui::Canvas& canvas, engine::ui::Font& font)
{
    std::vector<std::string> missing;
    for (engine::ui::Label* label : ShownLabels(canvas))
        for (const engine::ui::StyledChar& c : label->Characters())
        {
            if (c.character <= U' ' || font.HasCharacter(c.character))
                continue;
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.character));
            missing.push_back(label->Owner().Name() + ": " + code + " in " + label->Text());
        }
    return missing;
}
} // namespace content
