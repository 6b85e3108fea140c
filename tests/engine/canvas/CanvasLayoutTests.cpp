/*
 * Checks the UI canvas from layout to draw list: how the screen size sets the canvas scale, how
 * anchors, pivots and parents place rectangles, and which quads come out in which order. Most
 * tests build a UiScene, add elements, then read WorldRect or let the canvases fill a
 * CanvasDrawList. Rectangles are in canvas units with y upward, while draw-list vertices are in
 * pixels; the default scene has a scale of 0.5 between them. Icons, the sprite atlas and the
 * handler list are tested without a scene.
 */
#include <gtest/gtest.h>

#include "tests/TestSupport.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;

namespace
{
void ExpectRect(const Rect& actual, Vec2 min, Vec2 max)
{
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}
} // namespace

TEST(CanvasScaler, ScaleFollowsWidthHeightOrTheirBlend)
{
    struct Case
    {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, match 1 the height ratio, and values between blend their
    // logarithms. For 2160 x 960 the ratios are 2 and 0.5, whose logarithms cancel at match 0.5
    // and give 1; a plain average would give 1.25.
    const Case cases[] = {
        {{1080.0f, 1920.0f}, 0.0f, 1.0f}, // the design itself
        {{540.0f, 960.0f}, 0.0f, 0.5f},   // half size
        {{540.0f, 960.0f}, 1.0f, 0.5f},
        {{1080.0f, 2400.0f}, 0.0f, 1.0f},  // a tall phone, matching width keeps the width
        {{1080.0f, 2400.0f}, 1.0f, 1.25f}, // matching height grows with the height
        {{2160.0f, 960.0f}, 0.5f, 1.0f},   // twice as wide, half as tall: the log blend is even
        {{1440.0f, 1920.0f}, 1.0f, 1.0f},  // a tablet matched on height
    };
    for (const Case& c : cases)
    {
        UiScene scene(c.screen, c.match);
        EXPECT_NEAR(scene.canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        // Canvas size times scale must give back the screen: 1080 x 2400 matched on height has
        // scale 1.25, so the canvas is only 864 units wide.
        EXPECT_NEAR(scene.canvas->Size().x * c.scale, c.screen.x, 1e-2f);
    }
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle)
{
    struct Case
    {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Vec2 min, max; // in a 1080 x 1920 canvas
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at its anchor point plus the
    // position. With margins, 1080 - 40 leaves a width of 1040 starting at 20. In the last case
    // the pivot is at (540, 960), so the box starts at 540 - 0.25 x 200 = 490 and 960 - 0.75 x 100
    // = 885.
    const Case cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {440, 910},
         {640, 1010}},
        {"bottom-left corner with offset", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 30}, {20, 30}, {120, 80}},
        {"top-right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -10},
         {970, 1860},
         {1070, 1910}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50}, {1060, 1870}},
        {"bar across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720}, {1080, 1920}},
        {"pivot off centre moves the box around the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {200, 100},
         {0, 0},
         {490, 885},
         {690, 985}},
    };
    for (const Case& c : cases)
    {
        UiScene scene({1080.0f, 1920.0f});
        auto& rect = scene.world.CreateObject("e", &scene.root->GetTransform()).AddComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        SCOPED_TRACE(c.what);
        ExpectRect(rect.WorldRect(), c.min, c.max);
    }
}

TEST(RectTransform, ChildrenLayOutInsideTheirParentAndFollowItsScale)
{
    UiScene scene({1080.0f, 1920.0f});
    GameObject& panel = scene.Element("panel", nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    GameObject& child = scene.Element("child", &panel, {1.0f, 0.0f}, {-10.0f, 10.0f}, {50.0f, 20.0f});
    auto& childRect = *child.GetComponent<RectTransform>();
    // The panel covers (340, 860) to (740, 1060). The child hangs from its bottom-right corner,
    // moved by (-10, 10), and Element uses the anchor as the pivot too, so the child's own
    // bottom-right corner lands on (730, 870).
    ExpectRect(childRect.WorldRect(), {680.0f, 870.0f}, {730.0f, 890.0f});

    // The panel's pivot is its centre (540, 960): scaling it by half pulls the child towards it.
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectRect(panel.GetComponent<RectTransform>()->WorldRect(), {440.0f, 910.0f}, {640.0f, 1010.0f});
    // Distances from the panel's pivot are halved: the left edge goes from 680 to 540 + 140 / 2 =
    // 610, the bottom from 870 to 960 - 90 / 2 = 915.
    ExpectRect(childRect.WorldRect(), {610.0f, 915.0f}, {635.0f, 925.0f});
    EXPECT_EQ(childRect.RectSize(), Vec2(50.0f, 20.0f)); // its own layout size is unchanged
}

TEST(RectTransform, TheCanvasRectFollowsTheScreenAndScaler)
{
    UiScene scene({540.0f, 1200.0f}); // a tall phone at half the design width
    GameObject& bar = scene.world.CreateObject("bar", &scene.root->GetTransform());
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 100.0f});
    // Matching the width gives scale 0.5 and a canvas of 1080 x 2400, so a bar 100 high hung from
    // the top starts at 2300.
    ExpectRect(rect.WorldRect(), {0.0f, 2300.0f}, {1080.0f, 2400.0f});
    // The new screen has scale 1 and a canvas 1920 high. WorldRect must show this at once, with no
    // Refresh in between.
    scene.canvases.SetScreenSize({1080.0f, 1920.0f});
    ExpectRect(rect.WorldRect(), {0.0f, 1820.0f}, {1080.0f, 1920.0f});
}

TEST(Canvas, DrawOrderFollowsTheHierarchyAndSkipsInactiveBranches)
{
    UiScene scene;
    Image& back = scene.Panel("back", nullptr, {0.5f, 0.5f}, {0, 0}, {500, 500});
    Image& inner = scene.Panel("inner", &back.Owner(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    Image& front = scene.Panel("front", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 200});
    Image& hidden = scene.Panel("hidden", &front.Owner(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    hidden.Owner().SetActive(false);

    // Items are read only after a Refresh, here and again after the reordering below. A parent
    // comes before its children, and a whole branch before the next sibling, so later items are
    // drawn on top.
    scene.canvas->Refresh();
    std::vector<Graphic*> order;
    for (const Canvas::Item& item : scene.canvas->Items())
        order.push_back(item.graphic);
    EXPECT_EQ(order, (std::vector<Graphic*>{&back, &inner, &front}));

    front.Owner().GetTransform().SetSiblingIndex(0); // now drawn first, under the back panel
    scene.canvas->Refresh();
    EXPECT_EQ(scene.canvas->Items().front().graphic, &front);
}

TEST(Canvas, GroupOpacityMultipliesDownTheTree)
{
    UiScene scene;
    Image& outer = scene.Panel("outer", nullptr, {0.5f, 0.5f}, {0, 0}, {500, 500});
    outer.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& inner = scene.Panel("inner", &outer.Owner(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    inner.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    scene.canvas->Refresh();
    ASSERT_EQ(scene.canvas->Items().size(), 2u);
    // Each item carries the product of the group alphas above and on it: 0.5 for the outer panel,
    // 0.5 x 0.5 = 0.25 for the inner one.
    EXPECT_FLOAT_EQ(scene.canvas->Items()[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(scene.canvas->Items()[1].alpha, 0.25f);
}

TEST(CanvasDrawList, EveryElementOfEveryCanvasGoesIntoOneBatch)
{
    UiScene scene;
    Image& button =
        scene.Panel("button", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 140}, Color::FromHex(0x35C46A));
    button.SetCornerRadius(40.0f);
    button.SetShadow({Color{0, 0, 0, 0.3f}, {0, -10}, 16});
    scene.Panel("coin", nullptr, {0, 1}, {40, -40}, {96, 96}).SetIcon(IconType::Coin);

    GameObject& overlay = scene.world.CreateObject("Overlay");
    overlay.AddComponent<RectTransform>();
    // The second canvas has no parent and its own sorting order, which shows that the batch runs
    // across canvases and not just within one.
    overlay.AddComponent<Canvas>().SetSortingOrder(10);
    GameObject& dim = scene.world.CreateObject("dim", &overlay.GetTransform());
    dim.AddComponent<RectTransform>().Stretch();
    dim.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});

    CanvasDrawList list;
    scene.canvases.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 4u); // shadow, button, coin, dim
    ASSERT_EQ(list.Batches().size(), 1u);
    // Six indices for each of the 4 quads.
    EXPECT_EQ(list.Batches()[0].indexCount, 24u);
    // The overlay canvas sorts last, so its quad comes last; it covers the whole screen.
    EXPECT_EQ(list.Vertices().back().position, Vec2(0.0f, 960.0f));
}

TEST(Image, LinearFillsCutTheQuadFromTheirOrigin)
{
    struct Case
    {
        FillMethod method;
        FillOrigin origin;
        Vec2 min, max; // pixels; the bar is 200 x 100 canvas units at (0, 0), screen scale 0.5
    };
    // The bar is 100 x 50 pixels on screen, so a quarter is 25 wide or 12.5 high. Filling from the
    // right or top keeps the far edge and moves the near one: 100 - 25 = 75 and 50 - 12.5 = 37.5.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {0, 0}, {25, 50}},
        {FillMethod::Horizontal, FillOrigin::Right, {75, 0}, {100, 50}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0, 0}, {100, 12.5f}},
        {FillMethod::Vertical, FillOrigin::Top, {0, 37.5f}, {100, 50}},
    };
    for (const Case& c : cases)
    {
        UiScene scene;
        Image& bar = scene.Panel("bar", nullptr, {0, 0}, {0, 0}, {200, 100});
        bar.SetType(ImageType::Filled);
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        bar.SetFillAmount(0.25f);
        CanvasDrawList list;
        scene.canvases.BuildDrawList(list);
        ASSERT_EQ(list.QuadCount(), 1u);
        // Vertex 0 is a quad's minimum corner and vertex 2, diagonally opposite, its maximum.
        EXPECT_EQ(list.Vertices()[0].position, c.min);
        EXPECT_EQ(list.Vertices()[2].position, c.max);
    }
    UiScene scene;
    Image& empty = scene.Panel("empty", nullptr, {0, 0}, {0, 0}, {200, 100});
    empty.SetType(ImageType::Filled);
    // An amount of zero must leave out the quad altogether, not send one of zero width.
    empty.SetFillAmount(0.0f);
    CanvasDrawList list;
    scene.canvases.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

TEST(IconPainter, EveryIconHasInkAndTransparentCorners)
{
    for (int i = 0; i < static_cast<int>(IconType::Count); ++i)
    {
        const auto pixels = IconPainter::Paint(static_cast<IconType>(i), 64);
        int opaque = 0;
        // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits
        // the alphas alone. More than 409 of the 4096 pixels must be nearly solid.
        for (std::size_t p = 3; p < pixels.size(); p += 4)
            opaque += pixels[p] > 200 ? 1 : 0;
        EXPECT_GT(opaque, 64 * 64 / 10) << IconPainter::Name(static_cast<IconType>(i));
        EXPECT_EQ(pixels[3], 0) << IconPainter::Name(static_cast<IconType>(i));
    }
}

TEST(CanvasAtlas, PacksSpritesApartKeepsTheirPixelsAndSaysWhenFull)
{
    CanvasAtlas atlas;
    std::vector<SpriteId> ids;
    // Boxes of mixed sizes force new shelves; each is filled with its own index.
    for (int i = 0; i < 40; ++i)
    {
        const int w = 30 + (i * 37) % 200;
        const int h = 20 + (i * 53) % 150;
        // Fill values run from 1 to 40, so they fit a byte, differ for each sprite and are never
        // zero.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4,
                                         static_cast<std::uint8_t>(i + 1));
        ids.push_back(atlas.AddSprite(w, h, pixels));
        ASSERT_NE(ids.back(), NO_SPRITE);
    }
    for (std::size_t a = 0; a < ids.size(); ++a)
    {
        const Sprite& sa = atlas.GetSprite(ids[a]);
        // Adding a half before the fraction is cut off rounds to the nearest pixel: a product of
        // 29.9999 becomes 30, not 29.
        const IVec2 origin{sa.uvMin * static_cast<float>(CanvasAtlas::SIZE) + Vec2{0.5f}};
        // The sprite's first and last pixels still hold its own value: nothing overwrote them.
        const auto at = [&](int x, int y)
        { return atlas.Pixels()[(static_cast<std::size_t>(y) * CanvasAtlas::SIZE + x) * 4]; };
        EXPECT_EQ(at(origin.x, origin.y), a + 1);
        EXPECT_EQ(at(origin.x + sa.pixelSize.x - 1, origin.y + sa.pixelSize.y - 1), a + 1);
        for (std::size_t b = a + 1; b < ids.size(); ++b)
        {
            const Sprite& sb = atlas.GetSprite(ids[b]);
            // Two boxes are apart when one ends at or before the start of the other along either
            // axis; sharing an edge is allowed.
            const bool apart = sa.uvMax.x <= sb.uvMin.x || sb.uvMax.x <= sa.uvMin.x ||
                               sa.uvMax.y <= sb.uvMin.y || sb.uvMax.y <= sa.uvMin.y;
            EXPECT_TRUE(apart) << a << " overlaps " << b;
        }
    }
    std::vector<std::uint8_t> big(static_cast<std::size_t>(1500) * 1500 * 4, 9);
    // One large sprite still fits beside the forty small ones, but a second does not. An empty
    // size is refused as well, whatever the buffer holds.
    EXPECT_NE(atlas.AddSprite(1500, 1500, big), NO_SPRITE);
    EXPECT_EQ(atlas.AddSprite(1500, 1500, big), NO_SPRITE); // no room left: a warning, no sprite
    EXPECT_EQ(atlas.AddSprite(0, 10, big), NO_SPRITE);
    EXPECT_FALSE(testsupport::LoggedWarnings().empty());
}

namespace
{
// Appending keeps an optimised build free of a false overlap warning on "literal" + string.
std::string Tagged(const char* tag, int value)
{
    std::string text(tag);
    text += std::to_string(value);
    return text;
}
} // namespace

TEST(HandlerList, ChangesWhileRaisingTakeEffectOnTheNextRaise)
{
    HandlerList<int> list;
    std::vector<std::string> log;
    int second = 0;
    // The first handler edits the list from inside its own call. The removed handler must not run
    // even in the current raise, while the added one has to wait, so Raise(1) logs only "a1".
    // `second` is captured by reference because its id is known only once the next Add returns,
    // which is before the raise.
    list.Add(
        [&](int v)
        {
            log.push_back(Tagged("a", v));
            list.Remove(second);                                        // removed before it runs
            list.Add([&](int w) { log.push_back(Tagged("late", w)); }); // runs from the next raise
        });
    second = list.Add([&](int v) { log.push_back(Tagged("b", v)); });
    list.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    log.clear();
    // Clear has to drop the handler added during the raise as well, or Raise(2) would log "late2".
    list.Clear();
    list.Raise(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(list.Empty());
}

TEST(Image, SpritesKeepTheirShapeWhenAsked)
{
    UiScene scene;
    std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
    const SpriteId banner = scene.canvases.Atlas().AddSprite(64, 32, pixels);
    scene.canvases.Atlas().Name("Banner", banner);
    ASSERT_EQ(scene.canvases.Atlas().Find("Banner"), banner);
    EXPECT_EQ(scene.canvases.Atlas().Find("Nothing"), NO_SPRITE);

    // Native size from point anchors and from a stretched rectangle alike.
    Image& point = scene.Panel("point", nullptr, {0.5f, 0.5f}, {0, 0}, {10, 10});
    point.SetSprite(banner);
    point.SetNativeSize();
    EXPECT_EQ(point.GetRectTransform().RectSize(), Vec2(64, 32));
    GameObject& stretched = scene.world.CreateObject("stretched", &scene.root->GetTransform());
    stretched.AddComponent<RectTransform>().Stretch(100.0f);
    Image& wide = stretched.AddComponent<Image>();
    wide.SetSprite(banner);
    // In a stretched rectangle sizeDelta is the difference from the parent's size, so writing 64 x
    // 32 straight into it would give 1144 x 1952 on this canvas.
    wide.SetNativeSize();
    EXPECT_EQ(wide.GetRectTransform().RectSize(), Vec2(64, 32));

    // Preserving the aspect fits the 2:1 sprite inside a square, centred.
    Image& square = scene.Panel("square", nullptr, {0, 0}, {0, 0}, {200, 200});
    square.SetSprite(banner);
    square.SetPreserveAspect(true);
    // With the other two images switched off, the list holds the square's quad alone and the
    // vertex indices below belong to it.
    point.SetEnabled(false);
    wide.SetEnabled(false);
    CanvasDrawList list;
    scene.canvases.BuildDrawList(list);
    ASSERT_EQ(list.QuadCount(), 1u);
    // A width of 100 pixels allows a height of 50, and the 50 left over is split into 25 below and
    // 25 above.
    EXPECT_EQ(list.Vertices()[0].position, Vec2(0, 25)); // pixels at half scale: 100 x 50, centred
    EXPECT_EQ(list.Vertices()[2].position, Vec2(100, 75));
}

TEST(Image, GradientsRunOverTheWholeShapeEvenWhenFilledInPart)
{
    UiScene scene;
    Image& bar = scene.Panel("bar", nullptr, {0, 0}, {0, 0}, {100, 200}, Color{0.0f, 0.0f, 0.0f, 1.0f});
    bar.SetGradientTop({1.0f, 1.0f, 1.0f, 1.0f});
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Vertical);
    bar.SetFillAmount(0.5f);
    CanvasDrawList list;
    scene.canvases.BuildDrawList(list);
    ASSERT_EQ(list.QuadCount(), 1u);
    // Red is the lowest byte of the packed colour. The list is captured by reference, so the same
    // lambda also reads the rebuilt quad further down.
    const auto red = [&](int corner)
    { return list.Vertices()[static_cast<std::size_t>(corner)].color & 0xFFu; };
    EXPECT_EQ(red(0), 0u);         // bottom edge: the base colour
    EXPECT_NEAR(red(2), 128u, 1u); // the fill's top edge is half way up the shape
    bar.Owner().GetComponent<Image>()->SetFillAmount(1.0f);
    // Building into a used list must start it afresh; if quads were appended, vertex 2 would still
    // hold the half-way grey.
    scene.canvases.BuildDrawList(list);
    EXPECT_EQ(red(2), 255u);
}

TEST(RectTransform, APivotCanBePutOnACanvasPoint)
{
    struct Case
    {
        const char* what;
        Vec2 parentScale;
        Vec2 anchorMin, anchorMax, pivot;
    };
    // The last case is the hard one: the parent scales x and y differently, and its anchors span a
    // width instead of meeting in a point.
    const Case cases[] = {
        {"centred in a plain parent", {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"corner anchors and pivot", {1, 1}, {0, 1}, {0, 1}, {0, 1}},
        {"stretched across a scaled parent", {0.5f, 2.0f}, {0, 0}, {1, 0}, {0.25f, 0.5f}},
    };
    for (const Case& c : cases)
    {
        UiScene scene({1080.0f, 1920.0f});
        GameObject& panel = scene.Element("panel", nullptr, {0.3f, 0.6f}, {10, -20}, {500, 400});
        panel.GetTransform().SetLocalScale({c.parentScale.x, c.parentScale.y, 1.0f});
        GameObject& marker = scene.Element("marker", &panel, {0.5f, 0.5f}, {0, 0}, {80, 60});
        auto& rect = *marker.GetComponent<RectTransform>();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        const Vec2 target{123.0f, 1456.0f};
        // Called after the anchors and pivot are set, since the position it works out depends on
        // both and on the parent's scale. Reading the pivot back must undo that sum.
        rect.SetPivotCanvasPosition(target);
        EXPECT_NEAR(rect.PivotCanvasPosition().x, target.x, 1e-2f) << c.what;
        EXPECT_NEAR(rect.PivotCanvasPosition().y, target.y, 1e-2f) << c.what;
        // The drawn rectangle agrees: its pivot share of the way across lands on the point.
        const Rect r = rect.WorldRect();
        // In the first case the box is 80 x 60, so it starts at (83, 1426), and half its size
        // leads back to (123, 1456).
        EXPECT_NEAR(r.min.x + r.Width() * c.pivot.x, target.x, 1e-2f) << c.what;
        EXPECT_NEAR(r.min.y + r.Height() * c.pivot.y, target.y, 1e-2f) << c.what;
    }
}
