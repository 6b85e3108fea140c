// The sample site the way the game draws a frame: the lit 3D scene with shadows and particles,
// then the interface on top, read back offscreen and written as a PNG.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "tests/TestSupport.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;

namespace
{
// These colours paint the interface and are also the keys for counting its pixels. The two label
// inks differ by 181 of 255 in red (0xE0 against 0x2B), far beyond the tolerance in Near, so one
// cannot be counted as the other.
const Color BUTTON = Color::FromHex(0x35C46A);
const Color LATIN_INK = Color::FromHex(0xE01FD0);
const Color CJK_INK = Color::FromHex(0x2B2BD8);

// Alpha is ignored. The default tolerance is about 20 of 255 steps, so a channel that is off by 20
// still matches and one off by 21 does not.
bool Near(Color a, Color b, float tolerance = 0.08f)
{
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// Blending a glyph's or a corner's transparent fringe may move a channel by a step or two;
// anything more is the interface drawing there.
bool Differ(const engine::Image& a, const engine::Image& b, int x, int y)
{
    const Color p = a.PixelAt(x, y);
    const Color q = b.PixelAt(x, y);
    // The half step puts the limit between whole 8-bit values: a difference of 4 is ignored and
    // one of 5 counts.
    const float step = 4.5f / 255.0f;
    return std::abs(p.r - q.r) > step || std::abs(p.g - q.g) > step || std::abs(p.b - q.b) > step;
}

Rect Grown(const Rect& r, float by)
{
    return {r.min - Vec2(by), r.max + Vec2(by)};
}

int CountIn(const engine::Image& frame, const Rect& r, Color ink)
{
    int n = 0;
    // The rectangle is clipped to the frame, so one partly or wholly outside reads no pixel beyond
    // the image. The far edges are exclusive: x from 110 to 430 covers columns 110 to 429.
    for (int y = std::max(0, static_cast<int>(r.min.y));
         y < std::min(frame.height, static_cast<int>(r.max.y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.min.x));
             x < std::min(frame.width, static_cast<int>(r.max.x)); ++x)
            n += Near(frame.PixelAt(x, y), ink) ? 1 : 0;
    return n;
}

void AddShape(World& world, const char* name, MeshData data, Color color, Vec3 position)
{
    GameObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<MeshRenderer>(Mesh::Make(std::move(data), name),
                                 Material::Make(MaterialDesc{.name = name, .baseColor = color}));
}
} // namespace

TEST(SampleSite, LitSiteWithParticlesAndItsInterfaceRenderOffscreenToAPng)
{
    // Locals are destroyed in reverse order, so the window outlives the scene and the renderer
    // made after it.
    std::unique_ptr<Window> window =
        Window::Create({.width = 540, .height = 960, .title = "sample site", .highDpi = false});
    ASSERT_NE(window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    window->MakeCurrent();
    const IVec2 size = window->DrawableSize();
    UiScene s(Vec2{size});
    std::unique_ptr<Renderer> renderer = Renderer::Create(s.world, *window);
    ASSERT_NE(renderer, nullptr);

    // The site: sand, a red crate, a pillar throwing a long shadow, a blue barrel, yellow sparks.
    AddShape(s.world, "Ground", Primitives::Plane({80.0f, 80.0f}, 4), Color::FromHex(0xEBCB98), Vec3(0.0f));
    // The y positions are half the heights, 1.0 for the crate, 2.0 for the pillar and 0.7 for the
    // barrel, so that the solids stand on the ground at y = 0.
    AddShape(s.world, "Crate", Primitives::RoundedBox(Vec3(2.0f), 0.2f), Color::FromHex(0xD9452F),
             {1.5f, 1.0f, 2.0f});
    AddShape(s.world, "Pillar", Primitives::Box({1.0f, 4.0f, 1.0f}), Color::FromHex(0x8A8F99),
             {-4.0f, 2.0f, 0.0f});
    AddShape(s.world, "Barrel", Primitives::Cylinder(0.6f, 1.4f), Color::FromHex(0x3C7DD9),
             {-1.0f, 0.7f, 6.0f});
    GameObject& cameraObject = s.world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 10.0f, -12.0f});
    cameraObject.GetTransform().LookAt({0.0f, 0.0f, 3.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(50.0f);
    GameObject& sparks = s.world.CreateObject("Sparks");
    sparks.GetTransform().SetPosition({-2.5f, 3.0f, 3.0f});
    // With no speed and no gravity the sparks stay where they are born, and five seconds of life
    // outlast the single 1/60 s frame, so a probe at the emitter's position finds them.
    ParticleSystem& particles =
        sparks.AddComponent<ParticleSystem>(ParticleSystemDesc{.startLifetime = {5.0f, 5.0f},
                                                               .startSpeed = {0.0f, 0.0f},
                                                               .startSize = {0.5f, 0.5f},
                                                               .gravityModifier = 0.0f});
    particles.SetMaterial(
        Material::Make({.name = "Spark", .baseColor = Color::FromHex(0xFFE14D), .unlit = true}));
    particles.Emit(20);

    // The interface: a button with a caption at the bottom, a Latin and a CJK label near the top.
    ui::Image& button = s.Panel("PlayButton", nullptr, {0.5f, 0.0f}, {0, 200}, {640, 200}, BUTTON);
    button.SetCornerRadius(60.0f);
    button.Owner().AddComponent<ui::Button>();
    // The caption is a child centred in the button and smaller than it, so its pixels are covered
    // by the button's rectangle in the check for changes outside. Its colour stays at the default,
    // which is counted as white below.
    GameObject& captionBox = s.Element("Caption", &button.Owner(), {0.5f, 0.5f}, {0, 0}, {400, 140});
    Label& caption = captionBox.AddComponent<Label>();
    caption.SetFontSize(90.0f);
    caption.SetText("<b>PLAY</b>");
    GameObject& latinBox = s.Element("Day", nullptr, {0.5f, 1.0f}, {0, -120}, {800, 160});
    Label& latin = latinBox.AddComponent<Label>();
    latin.SetColor(LATIN_INK);
    latin.SetFontSize(120.0f);
    latin.SetText("Day <size=120%>7</size>");
    // This box starts 300 units below the top and the Latin one ends at 280. The 20 unit gap is 10
    // pixels, so the two rectangles stay apart even when grown by 3 pixels each.
    GameObject& cjkBox = s.Element("DayCjk", nullptr, {0.5f, 1.0f}, {0, -300}, {800, 160});
    Label& cjk = cjkBox.AddComponent<Label>();
    cjk.SetColor(CJK_INK);
    cjk.SetFontSize(120.0f);
    cjk.SetText("第 7 天 英尺");

    CanvasRenderer canvasRenderer;
    ASSERT_TRUE(canvasRenderer.Initialize());
    s.world.RunFrame(1.0f / 60.0f); // the Render phase draws the 3D scene
    // Reading the frame before the interface is drawn gives the baseline for the comparison below.
    // Both images come from the same simulated frame, so the 3D scene cannot differ between them.
    const engine::Image site = Screenshot::ReadFrame(size);
    canvasRenderer.Render(s.canvases, size); // the interface goes on top, as in the game's frame
    const engine::Image frame = Screenshot::ReadFrame(size);
    canvasRenderer.Shutdown();
    ASSERT_FALSE(frame.Empty());
    ASSERT_EQ(site.width, frame.width);

    std::set<int> colours;
    // Keeps the top five bits of red, green and blue in one 15-bit key, so tiny shade differences
    // do not inflate the count. The sand colour 0xEBCB98 gives 29, 25 and 19, hence key 30515.
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4)
        colours.insert((frame.rgba[i] >> 3) << 10 | (frame.rgba[i + 1] >> 3) << 5 | (frame.rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 100u) << "the frame is not blank";

    // The 3D site shows through where there is no interface.
    auto at = [&](Vec3 world)
    {
        const Vec3 p = camera.WorldToScreenPoint(world);
        return frame.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Color crate = at({1.5f, 2.0f, 2.0f});
    EXPECT_GT(crate.r, crate.g + 0.25f) << "the crate is red";
    // The barrel's axis is at z = 6 and its radius is 0.6, so z = 5.4 is the side that faces the
    // camera.
    const Color barrel = at({-1.0f, 0.7f, 5.4f});
    EXPECT_GT(barrel.b, barrel.r + 0.15f) << "the barrel is blue";
    const Color spark = at({-2.5f, 3.0f, 3.0f});
    EXPECT_GT(spark.r, 0.9f) << "the sparks are drawn";
    EXPECT_LT(spark.b, 0.5f);
    const Color shadow = at({-3.1f, 0.0f, 1.0f});
    const Color sand = at({-3.1f, 0.0f, -2.5f});
    // Compares rough brightness on the same ground plane, so the colour of the sand cancels out.
    // If the lit spot measures 0.7, the shaded one must stay below 0.56.
    EXPECT_LT(0.3f * shadow.r + 0.59f * shadow.g, (0.3f * sand.r + 0.59f * sand.g) * 0.8f)
        << "the pillar's shadow";

    // The interface changed the frame only inside its elements' rects.
    const float scale = s.canvas->ScaleFactor();
    const Rect buttonRect = button.GetRectTransform().WorldRect().Scaled(scale);
    const Rect latinRect = latin.GetRectTransform().WorldRect().Scaled(scale);
    const Rect cjkRect = cjk.GetRectTransform().WorldRect().Scaled(scale);
    int changedOutside = 0;
    for (int y = 0; y < frame.height; ++y)
    {
        for (int x = 0; x < frame.width; ++x)
        {
            if (!Differ(site, frame, x, y))
                continue;
            // Tests the pixel's centre, so column 110 is judged at 110.5.
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const bool inside = Grown(buttonRect, 3.0f).Contains(p) || Grown(latinRect, 3.0f).Contains(p) ||
                                Grown(cjkRect, 3.0f).Contains(p);
            changedOutside += inside ? 0 : 1;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    // The button covers 320 by 100 pixels, so at least 12800 of its 32000 must keep the plain
    // colour. The rest allows for rounded corners and the caption.
    EXPECT_GT(CountIn(frame, buttonRect, BUTTON),
              static_cast<int>(buttonRect.Width() * buttonRect.Height() * 0.4f));
    EXPECT_GT(CountIn(frame, caption.GetRectTransform().WorldRect().Scaled(scale), Color{1, 1, 1, 1}), 300);
    EXPECT_GT(CountIn(frame, latinRect, LATIN_INK), 500) << "Latin label";
    EXPECT_GT(CountIn(frame, cjkRect, CJK_INK), 500) << "CJK label";
    EXPECT_EQ(CountIn(frame, cjkRect, LATIN_INK), 0) << "each label's ink stays in its own rect";
    EXPECT_EQ(CountIn(frame, latinRect, CJK_INK), 0);

    testsupport::ScratchFolder folder;
    const std::string path = folder.Path() + "/sample.png";
    // Stops here on failure, because file_size throws for a file that does not exist.
    ASSERT_TRUE(Screenshot::WritePng(path, frame));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    if (const char* keep = std::getenv("QD_SAMPLE_PNG")) // for people to look at
        Screenshot::WritePng(keep, frame);
}
