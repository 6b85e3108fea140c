/*
 * Follows marked-up text from UTF-8 bytes to quads on the screen. RichText::Parse yields one
 * styled character per code point, TextLayout::Build places those with a font and settings, and a
 * Label does the same inside its rectangle and feeds a draw list. The layout tests share one font,
 * loaded once for the suite. Widths depend on the installed faces, so the tests measure a
 * reference text first and compare against it instead of using fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Font.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/TextLayout.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;

TEST(RichText, TagsStyleTheCharactersBetweenThem)
{
    // What one parsed character should carry. Size is a factor on the font size and spacing is in
    // ems, so unstyled text has 1 and 0.
    struct Expect
    {
        char32_t character;
        float size;
        float spacing;
        bool bold;
    };
    struct Case
    {
        const char* text;
        std::vector<Expect> chars;
    };
    // A nested size replaces the outer one instead of multiplying it, and its closing tag brings
    // the outer one back: with 80% inside 50%, the characters get 0.5, 0.8, 0.5 and then 1.
    const Case cases[] = {
        {"a<b>b</b>c", {{U'a', 1, 0, false}, {U'b', 1, 0, true}, {U'c', 1, 0, false}}},
        {"1<size=50%>2", {{U'1', 1, 0, false}, {U'2', 0.5f, 0, false}}}, // left open
        {"<size=50%><cspace=.06em>G", {{U'G', 0.5f, 0.06f, false}}},
        {"<size=50%>a<size=80%>b</size>c</size>d",
         {{U'a', 0.5f, 0, false}, {U'b', 0.8f, 0, false}, {U'c', 0.5f, 0, false}, {U'd', 1, 0, false}}},
        {"<size=120%>?</size>?", {{U'?', 1.2f, 0, false}, {U'?', 1, 0, false}}},
        // Not tags: kept as text.
        {"<i>", {{U'<', 1, 0, false}, {U'i', 1, 0, false}, {U'>', 1, 0, false}}},
        {"a<b", {{U'a', 1, 0, false}, {U'<', 1, 0, false}, {U'b', 1, 0, false}}},
        {"<size=x%>",
         {{U'<', 1, 0, false},
          {U's', 1, 0, false},
          {U'i', 1, 0, false},
          {U'z', 1, 0, false},
          {U'e', 1, 0, false},
          {U'=', 1, 0, false},
          {U'x', 1, 0, false},
          {U'%', 1, 0, false},
          {U'>', 1, 0, false}}},
        {"</b>x", {{U'x', 1, 0, false}}}, // a stray closing tag closes nothing
        {"第<size=65%>完成", {{U'第', 1, 0, false}, {U'完', 0.65f, 0, false}, {U'成', 0.65f, 0, false}}},
    };
    for (const Case& c : cases)
    {
        const auto parsed = RichText::Parse(c.text);
        // The loop below uses one index for both lists, so a length mismatch has to end the test
        // here.
        ASSERT_EQ(parsed.size(), c.chars.size()) << c.text;
        for (std::size_t i = 0; i < parsed.size(); ++i)
        {
            EXPECT_EQ(parsed[i].character, c.chars[i].character) << c.text << " #" << i;
            EXPECT_FLOAT_EQ(parsed[i].sizeScale, c.chars[i].size) << c.text << " #" << i;
            EXPECT_FLOAT_EQ(parsed[i].spacingEm, c.chars[i].spacing) << c.text << " #" << i;
            EXPECT_EQ(parsed[i].bold, c.chars[i].bold) << c.text << " #" << i;
        }
    }
}

TEST(RichText, ColourTagsTakeSixOrEightHexDigits)
{
    const auto parsed = RichText::Parse("<color=#FF8000>a</color>b<color=#00FF0080>c<color=red>");
    // Three characters are a, b and c. The other eleven are the letters and signs of <color=red>,
    // which stays in the text.
    ASSERT_EQ(parsed.size(), 3u + 11u);
    EXPECT_TRUE(parsed[0].hasColor);
    EXPECT_EQ(parsed[0].color, Color::FromHex(0xFF8000));
    EXPECT_FALSE(parsed[1].hasColor);
    EXPECT_TRUE(parsed[2].hasColor);
    // The last two of eight digits are alpha: 0x80 is 128 of 255, about 0.5.
    EXPECT_NEAR(parsed[2].color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(parsed[3].character, U'<'); // a named colour is not understood: kept as text
}

TEST(RichText, BrokenUtf8BecomesReplacementCharacters)
{
    // The input ends after two bytes of a three-byte character. Each leftover byte gives its own
    // replacement character, so there are two and not one.
    EXPECT_EQ(RichText::DecodeUtf8("a\xE4\xB8"), std::u32string(U"a\uFFFD\uFFFD"));
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // The byte 0xFF cannot occur in UTF-8, and decoding goes on with the next byte.
    EXPECT_EQ(RichText::DecodeUtf8("\xFF"
                                   "b"),
              std::u32string(U"\uFFFDb"));
    EXPECT_EQ(RichText::DecodeUtf8("天"), std::u32string(U"天"));
}

// Holds one font for all tests of the suite, created before the first and deleted after the last,
// so the faces are loaded once.
class FontTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        font = new Font();
        font->LoadDefaultFaces();
    }
    static void TearDownTestSuite()
    {
        delete font;
        font = nullptr;
    }
    static Font* font;

    // Parses and lays out in one go. Default settings have no box, so Size() then gives the
    // natural size that the tests use as their reference.
    TextLayout Layout(const char* text, TextSettings settings = {})
    {
        TextLayout layout;
        layout.Build(RichText::Parse(text), *font, settings);
        return layout;
    }
};
Font* FontTest::font = nullptr;

TEST_F(FontTest, FindsTheLatinAndTheCjkFace)
{
    EXPECT_NE(Font::FindSystemFont("Comfortaa:bold").find("Comfortaa-Bold"), std::string::npos);
    // The glyph checks below expect face indexes 0 and 1, so two faces must be loaded.
    ASSERT_GE(font->FaceCount(), 2u);
    for (char32_t c : {U'A', U'7', U'第', U'天', U'英', U'尺'})
        EXPECT_TRUE(font->HasCharacter(c)) << static_cast<unsigned>(c);
    EXPECT_EQ(font->GetGlyph(U'A').face, 0);  // Latin from the rounded face
    EXPECT_EQ(font->GetGlyph(U'天').face, 1); // CJK from the next one
    EXPECT_GT(font->Ascender(), 0.5f);
    EXPECT_LT(font->Descender(), 0.0f);
}

TEST_F(FontTest, MeasurementFollowsSizeTagsSpacingAndFontSize)
{
    const float plain = Layout("12345").Size().x;
    EXPECT_GT(plain, 0.0f);
    EXPECT_NEAR(Layout("<size=50%>12345").Size().x, plain * 0.5f, 0.01f);
    // Five digits have four gaps. At the default font size of 48, a spacing of 0.1 em adds at
    // least 4 * 4.8 = 19.2 units.
    EXPECT_GT(Layout("<cspace=.1em>12345").Size().x, plain + 4 * 0.1f * 48.0f - 0.01f);
    TextSettings big;
    big.fontSize = 96.0f;
    EXPECT_NEAR(Layout("12345", big).Size().x, plain * 2.0f, 0.01f);
    // A trailing space does not widen a line; two lines are twice as tall as one.
    EXPECT_NEAR(Layout("12345 ").Size().x, plain, 0.01f);
    EXPECT_NEAR(Layout("1\n2").Size().y, 2.0f * Layout("1").Size().y, 0.01f);
}

TEST_F(FontTest, WrappingBreaksAtSpacesAndBetweenCjkCharacters)
{
    TextSettings narrow;
    // The extra unit keeps float rounding from wrapping a text that just fits. A box height of 0
    // does not limit the number of lines.
    narrow.box = {Layout("Next day").Size().x + 1.0f, 0.0f};
    EXPECT_EQ(Layout("Next day", narrow).Lines().size(), 1u);
    EXPECT_EQ(Layout("Next day again", narrow).Lines().size(), 2u);

    // A word longer than the box breaks inside the word rather than overflowing.
    TextSettings tiny;
    // Room for two letters, so six of them with no space between make three lines.
    tiny.box = {Layout("WW").Size().x + 1.0f, 0.0f};
    const auto broken = Layout("WWWWWW", tiny);
    EXPECT_EQ(broken.Lines().size(), 3u);

    TextSettings cjk;
    cjk.box = {Layout("第一天").Size().x + 1.0f, 0.0f};
    const auto lines = Layout("第一天完成了", cjk).Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A line is a half-open range of character indexes. Three of the six characters fit, so the
    // first line is 0 to 3 although the text has no space to break at.
    EXPECT_EQ(lines[0].end - lines[0].first, 3u);

    TextSettings noWrap = narrow;
    noWrap.wrap = false;
    EXPECT_EQ(Layout("Next day again", noWrap).Lines().size(), 1u);
}

TEST_F(FontTest, AlignmentPlacesLinesInTheBox)
{
    struct Case
    {
        HorizontalAlign h;
        VerticalAlign v;
        float left;     // expected pen of the first glyph, as a share of the free width
        float topShare; // expected free space above, as a share of the free height
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 0.0f},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 1.0f},
    };
    const Vec2 natural = Layout("Hi").Size();
    for (const Case& c : cases)
    {
        TextSettings s;
        // The box exceeds the text by exactly 200 by 100, so the shares in the table turn into
        // offsets: centred text starts at x = 100 and sits 50 lower than at the top.
        s.box = natural + Vec2{200.0f, 100.0f};
        s.horizontal = c.h;
        s.vertical = c.v;
        const auto layout = Layout("Hi", s);
        EXPECT_NEAR(layout.Glyphs()[0].pen.x, 200.0f * c.left, 0.01f);
        // Pen positions count upwards from the bottom of the box, so the distance from the top is
        // the box height minus y.
        const float baselineFromTop = s.box.y - layout.Glyphs()[0].pen.y;
        const float naturalBaseline = natural.y - Layout("Hi").Glyphs()[0].pen.y;
        EXPECT_NEAR(baselineFromTop - naturalBaseline, 100.0f * c.topShare, 0.01f);
    }
}

TEST(Label, BestFitShrinksTextIntoItsRectangle)
{
    UiScene scene;
    GameObject& box = scene.Element("box", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 120});
    Label& label = box.AddComponent<Label>();
    label.SetFontSize(80.0f);
    label.SetWrap(false);
    label.SetText("1,234,567 coins");
    const float natural = label.PreferredSize().x;
    EXPECT_GT(natural, 300.0f);
    // Capped, the text wraps into more lines no wider than the cap.
    const Vec2 capped = label.PreferredSize(natural * 0.7f);
    EXPECT_LE(capped.x, natural * 0.7f);
    EXPECT_NEAR(capped.y, 2.0f * label.PreferredSize().y, 0.5f);
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 80.0f); // best fit is off

    label.SetBestFit(true, 12.0f);
    const float fitted = label.ResolvedFontSize();
    EXPECT_LT(fitted, 80.0f);
    // This sets the upper bound and the next check the lower one: the text must fit, yet come
    // within 6 units of the full 300.
    EXPECT_TRUE(label.Layout().FitsIn({300.0f, 120.0f}));
    EXPECT_NEAR(label.Layout().Size().x, 300.0f, 300.0f * 0.02f); // the largest size that fits

    label.SetText("1"); // short text stays at full size
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 80.0f);
    // Never below the minimum, even when nothing fits.
    label.SetText("a very long line that cannot possibly fit into three hundred units");
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 12.0f);
}

TEST(Label, GlyphQuadsSitInsideTheLabelRectangle)
{
    UiScene scene; // 540 x 960 screen: half scale
    GameObject& box = scene.Element("box", nullptr, {0.0f, 0.0f}, {100, 200}, {600, 150});
    Label& label = box.AddComponent<Label>();
    label.SetFontSize(90.0f);
    label.SetText("Day <b>7</b> 第 7 天");
    CanvasDrawList list;
    scene.canvases.BuildDrawList(list);
    // Also guards the vertex lookups below, which need at least four quads.
    ASSERT_EQ(list.QuadCount(), 7u); // spaces draw nothing
    // Half scale turns the box at 100, 200 with size 600 by 150 into pixels 50 to 350 and 100 to
    // 175.
    for (const CanvasVertex& v : list.Vertices())
    {
        // The distance-field margin may reach a little past the glyphs' ink.
        EXPECT_GE(v.position.x, 50.0f - 4.0f);
        EXPECT_LE(v.position.x, 350.0f + 4.0f);
        EXPECT_GE(v.position.y, 100.0f - 4.0f);
        EXPECT_LE(v.position.y, 175.0f + 4.0f);
    }
    // Each quad has four vertices. The bold 7 is the fourth drawn character, after D, a and y, so
    // its first vertex is number 12.
    EXPECT_GT(list.Vertices()[4 * 3].params.z, 0.0f); // the bold 7
    EXPECT_EQ(list.Vertices()[0].params.z, 0.0f);
}

TEST_F(FontTest, ScrambledTextAndTagsNeverBreakParsingOrLayout)
{
    // Pieces that stress the parser: partial tags, odd numbers, broken UTF-8, CJK, newlines.
    const char* const pieces[] = {"<b>",
                                  "</b>",
                                  "<size=",
                                  "50%>",
                                  "<size=0%>",
                                  "<size=1e9%>",
                                  "</size>",
                                  "<cspace=-2em>",
                                  "<cspace=em>",
                                  "<color=#12345>",
                                  "<color=#FFFFFF>",
                                  "</color>",
                                  "<",
                                  ">",
                                  "\xE5",
                                  "\x80",
                                  "第",
                                  "天",
                                  " ",
                                  "\n",
                                  "W",
                                  "1,234"};
    // A fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed]
    {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so they are dropped before
        // the remainder is taken. The unsigned multiplication wraps by definition.
        return seed >> 8;
    };
    TextSettings settings;
    settings.box = {300.0f, 200.0f};
    for (int round = 0; round < 300; ++round)
    {
        std::string text;
        // Gives 0 to 11 pieces, so the empty text is a possible input too.
        const int count = static_cast<int>(next() % 12);
        for (int i = 0; i < count; ++i)
            text += pieces[next() % std::size(pieces)];
        const auto chars = RichText::Parse(text);
        TextLayout layout;
        layout.Build(chars, *font, settings);
        std::size_t placed = 0;
        for (const TextLine& line : layout.Lines())
        {
            // Must hold before the subtraction below, since the indexes are unsigned and a
            // reversed range would wrap to a huge count.
            ASSERT_LE(line.first, line.end);
            ASSERT_LE(line.end, chars.size());
            placed += line.end - line.first;
        }
        // The lengths of the line ranges must add up to the number of glyphs, so that lines and
        // glyphs agree on how many characters were placed.
        EXPECT_EQ(layout.Glyphs().size(), placed) << text;
        EXPECT_GE(layout.Size().x, 0.0f) << text;
    }
}
