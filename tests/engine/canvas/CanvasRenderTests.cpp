/*
 * Draws real UI scenes through OpenGL, reads the frame back and checks pixel colours against the
 * places where layout puts the elements. The fixture opens one window for the whole suite and
 * gives each test a new scene and renderer. A test fills the scene, calls Draw once, turns canvas
 * rectangles into pixels with ScreenRect, then samples single points or counts ink with CountInk.
 * It needs a working GL context; without a window, SetUp fails and the test body is skipped.
 */
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasRenderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "tests/TestSupport.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;

namespace
{
// The four colours lie more than twice Near's default tolerance apart in at least one channel, so
// a pixel cannot match two of them.
const Color BACKGROUND = Color::FromHex(0xF2EEE6);
const Color BUTTON = Color::FromHex(0x35C46A);
const Color LATIN_INK = Color::FromHex(0xD8322B);
const Color CJK_INK = Color::FromHex(0x2B5FD8);

// Alpha is ignored. The tolerance is about 20 steps of 255, wide enough for rounding yet narrow
// enough to tell white from the background: their blue channels differ by 25 steps.
bool Near(Color a, Color b, float tolerance = 0.08f)
{
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// Pixels of `ink` inside and outside a screen rectangle (grown by `margin` pixels).
struct InkCount
{
    int inside = 0;
    int outside = 0;
};

// Each pixel is tested at its centre, hence the added half. The margin lets soft edges spill
// slightly over the rectangle before they count as outside. Rows are counted upward from the
// bottom, as in the screen rectangles.
InkCount CountInk(const engine::Image& frame, const Rect& screenRect, Color ink, float margin = 3.0f)
{
    InkCount count;
    for (int y = 0; y < frame.height; ++y)
    {
        for (int x = 0; x < frame.width; ++x)
        {
            if (!Near(frame.PixelAt(x, y), ink))
                continue;
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const bool in = p.x >= screenRect.min.x - margin && p.x <= screenRect.max.x + margin &&
                            p.y >= screenRect.min.y - margin && p.y <= screenRect.max.y + margin;
            (in ? count.inside : count.outside)++;
        }
    }
    return count;
}

// The window is static because it has to outlive each test's renderer, which needs the GL context
// to release what it made. TearDown also runs after a failed SetUp, so Shutdown must cope with a
// renderer that has drawn nothing.
class CanvasRenderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Half the 1080 x 1920 design, so one canvas unit is half a pixel.
        _window = Window::Create({.width = 540, .height = 960, .title = "canvas tests", .highDpi = false});
    }
    static void TearDownTestSuite() { _window.reset(); }

    void SetUp() override
    {
        ASSERT_NE(_window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
        _window->MakeCurrent();
        _size = _window->DrawableSize();
        _scene = std::make_unique<UiScene>(Vec2{_size});
    }

    void TearDown() override { _renderer.Shutdown(); }

    engine::Image Draw()
    {
        // Framebuffer, viewport and clear are set afresh each time, so nothing left by an earlier
        // test shows through.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _size.x, _size.y);
        glClearColor(BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _renderer.Render(_scene->canvases, _size);
        // Read before any buffer swap, after which the back buffer's contents would be undefined.
        return Screenshot::ReadFrame(_size);
    }

    Rect ScreenRect(const Graphic& g) const
    {
        return g.GetRectTransform().WorldRect().Scaled(_scene->canvas->ScaleFactor());
    }

    static std::unique_ptr<Window> _window;
    IVec2 _size{0};
    std::unique_ptr<UiScene> _scene;
    CanvasRenderer _renderer;
};
std::unique_ptr<Window> CanvasRenderTest::_window;
} // namespace

TEST_F(CanvasRenderTest, AButtonAndLatinAndCjkLabelsDrawWhereTheirRectsAre)
{
    UiScene& s = *_scene;
    ui::Image& button = s.Panel("PlayButton", nullptr, {0.5f, 0.0f}, {0, 300}, {640, 200}, BUTTON);
    button.SetCornerRadius(60.0f);
    button.SetShadow({Color{0.0f, 0.0f, 0.0f, 0.3f}, {0.0f, -12.0f}, 18.0f});
    button.Owner().AddComponent<ui::Button>();
    GameObject& captionBox = s.Element("Caption", &button.Owner(), {0.5f, 0.5f}, {60, 0}, {360, 140});
    Label& caption = captionBox.AddComponent<Label>();
    caption.SetFontSize(90.0f);
    caption.SetText("<b>PLAY</b>");
    caption.SetOutline(4.0f, Color::FromHex(0x1E7A40));
    ui::Image& advert = s.Panel("AdvertIcon", &button.Owner(), {0.0f, 0.5f}, {70, 0}, {110, 110});
    advert.SetIcon(IconType::Play);

    ui::Image& coin = s.Panel("Coin", nullptr, {0.0f, 1.0f}, {40, -40}, {120, 120});
    coin.SetIcon(IconType::Coin);

    GameObject& latinBox = s.Element("Day", nullptr, {0.5f, 1.0f}, {0, -300}, {800, 160});
    Label& latin = latinBox.AddComponent<Label>();
    latin.SetColor(LATIN_INK);
    latin.SetFontSize(120.0f);
    latin.SetText("Day <size=120%>7</size>");
    GameObject& cjkBox = s.Element("DayCjk", nullptr, {0.5f, 1.0f}, {0, -520}, {800, 160});
    Label& cjk = cjkBox.AddComponent<Label>();
    cjk.SetColor(CJK_INK);
    cjk.SetFontSize(120.0f);
    cjk.SetText("第 7 天 英尺");

    const engine::Image frame = Draw();
    ASSERT_FALSE(frame.Empty());
    // Shapes, icons and the text of both scripts have to share a single draw call.
    EXPECT_EQ(_renderer.LastDrawCalls(), 1);

    // Not blank: many colours from the shapes, icons and anti-aliased text.
    std::set<unsigned> colours;
    // Looks at every seventh pixel and leaves out alpha. As 540 leaves 1 when divided by 7, the
    // sampled columns shift from row to row instead of forming fixed stripes.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4 * 7)
        colours.insert(frame.rgba[i] | (frame.rgba[i + 1] << 8) | (frame.rgba[i + 2] << 16));
    EXPECT_GT(colours.size(), 50u);

    // The button's body: green inside its rectangle (between icon and caption), background
    // just outside its rounded corner, shadow below it.
    const Rect b = ScreenRect(button);
    // The button spans 320 x 100 pixels. At mid-height its edge is straight, as the corners take
    // up only 30 pixels at top and bottom, and 8 pixels in is still clear of the icon, which
    // starts 35 pixels in.
    EXPECT_TRUE(Near(frame.PixelAt(static_cast<int>(b.min.x + 8), static_cast<int>(b.Center().y)), BUTTON));
    EXPECT_TRUE(Near(frame.PixelAt(static_cast<int>(b.max.x - 8), static_cast<int>(b.Center().y)), BUTTON));
    EXPECT_TRUE(
        Near(frame.PixelAt(static_cast<int>(b.min.x + 1), static_cast<int>(b.max.y - 1)), BACKGROUND));
    EXPECT_TRUE(
        Near(frame.PixelAt(static_cast<int>(b.Center().x), static_cast<int>(b.max.y + 6)), BACKGROUND));
    // The shadow is moved down by 12 units, or 6 pixels, so it is looked for just under the bottom
    // edge, while the clean background was checked at the top.
    const Color shadow = frame.PixelAt(static_cast<int>(b.Center().x), static_cast<int>(b.min.y - 3));
    EXPECT_LT(shadow.g, BACKGROUND.g - 0.05f);
    const InkCount green = CountInk(frame, b, BUTTON);
    // At least 12800 of the 32000 pixels; the rest is left for the corners, icon and caption.
    EXPECT_GT(green.inside, static_cast<int>(b.Width() * b.Height() * 0.4f));
    EXPECT_EQ(green.outside, 0);

    // The caption is white on the button.
    EXPECT_GT(CountInk(frame, ScreenRect(caption), Color{1, 1, 1, 1}).inside, 300);

    // Each label's ink sits inside its own rectangle and nowhere else.
    for (const Label* label : {&latin, &cjk})
    {
        const InkCount ink = CountInk(frame, ScreenRect(*label), label->GetColor());
        EXPECT_GT(ink.inside, 500) << label->Text();
        EXPECT_EQ(ink.outside, 0) << label->Text();
    }

    // The coin is gold in its corner.
    const Rect c = ScreenRect(coin);
    const Color gold =
        frame.PixelAt(static_cast<int>(c.Center().x - c.Width() * 0.3f), static_cast<int>(c.Center().y));
    EXPECT_GT(gold.r, 0.8f);
    EXPECT_GT(gold.g, 0.5f);
    EXPECT_LT(gold.b, 0.35f);

    testsupport::ScratchFolder folder;
    const std::string path = folder.Path() + "/canvas.png";
    ASSERT_TRUE(Screenshot::WritePng(path, frame));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    // If the variable holds a path, the frame is also saved there for looking at by eye; if it is
    // unset, getenv gives null and nothing is written.
    if (const char* keep = std::getenv("QD_CANVAS_PNG"))
        Screenshot::WritePng(keep, frame);
}

TEST_F(CanvasRenderTest, FillsAndGroupsChangeWhatIsDrawn)
{
    UiScene& s = *_scene;
    ui::Image& bar = s.Panel("FuelBar", nullptr, {0.5f, 0.5f}, {0, 200}, {800, 80}, BUTTON);
    bar.SetCornerRadius(40.0f);
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    ui::Image& timer = s.Panel("Timer", nullptr, {0.5f, 0.5f}, {0, -200}, {300, 300}, CJK_INK);
    timer.SetCornerRadius(150.0f);
    timer.SetType(ImageType::Filled);
    timer.SetFillMethod(FillMethod::Radial360);
    timer.SetFillOrigin(FillOrigin::Top);
    timer.SetFillAmount(0.25f); // clockwise from the top: the top-right quarter
    ui::Image& faded = s.Panel("Faded", nullptr, {0.0f, 0.0f}, {40, 40}, {200, 200}, LATIN_INK);
    faded.Owner().AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);

    const engine::Image frame = Draw();
    const Rect b = ScreenRect(bar);
    const int y = static_cast<int>(b.Center().y);
    // The fill ends 100 pixels along the 400 pixel bar. The samples at 60 and 140 stay well clear
    // of that edge and of the rounded end.
    EXPECT_TRUE(Near(frame.PixelAt(static_cast<int>(b.min.x + b.Width() * 0.15f), y), BUTTON));
    EXPECT_TRUE(Near(frame.PixelAt(static_cast<int>(b.min.x + b.Width() * 0.35f), y), BACKGROUND));

    const Rect t = ScreenRect(timer);
    const Vec2 c = t.Center();
    const float r = t.Width() * 0.3f;
    // The samples lie about 45 pixels from the centre of a disc of radius 75. The top-left one
    // would be coloured if the sweep ran anticlockwise, the bottom-right one if it began at the
    // right.
    EXPECT_TRUE(
        Near(frame.PixelAt(static_cast<int>(c.x + r * 0.7f), static_cast<int>(c.y + r * 0.7f)), CJK_INK));
    EXPECT_TRUE(
        Near(frame.PixelAt(static_cast<int>(c.x - r * 0.7f), static_cast<int>(c.y + r * 0.7f)), BACKGROUND));
    EXPECT_TRUE(
        Near(frame.PixelAt(static_cast<int>(c.x + r * 0.7f), static_cast<int>(c.y - r * 0.7f)), BACKGROUND));

    // Nothing else in this scene uses this ink, so a single matching pixel would mean the
    // zero-alpha group was drawn.
    EXPECT_EQ(CountInk(frame, ScreenRect(faded), LATIN_INK).inside, 0);
}
