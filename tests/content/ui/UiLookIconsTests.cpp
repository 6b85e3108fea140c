// The game's own interface icons: each paints a symbol that fills a fair part of its square, keeps
// the square's corners clear, differs from every other icon, and is painted into the atlas once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/ui/UiLookIcons.h"
#include "engine/canvas/CanvasAtlas.h"

namespace content
{
namespace
{
// Paints the icons at 64 by 64 pixels and judges them by their raw RGBA bytes, with no window or
// renderer. Measure reduces a picture to a few counts, which the first test holds against limits
// scaled from SIZE. The second test uses the atlas version to tell a reused sprite from a
// repainted one.
constexpr int SIZE = 64;

struct Coverage
{
    int opaque = 0; // pixels the symbol (or badge) covers
    int white = 0;  // of them, near-white ones
    bool cornersClear = true;
};

// Expects exactly SIZE * SIZE * 4 bytes; the caller asserts that size first, as the loop does no
// bounds check.
Coverage Measure(const std::vector<std::uint8_t>& rgba)
{
    Coverage c;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
        {
            // Rows follow each other, four bytes a pixel: x 2, y 1 starts at byte (64 + 2) * 4 =
            // 264.
            const std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * SIZE + x) * 4];
            // Faint edge pixels with an alpha of 200 or less do not count as covered.
            if (px[3] > 200)
            {
                ++c.opaque;
                c.white += (px[0] > 230 && px[1] > 230 && px[2] > 230) ? 1 : 0;
            }
            // A three by three block at each corner: x and y both in 0 to 2 or 61 to 63.
            const bool corner = (x < 3 || x >= SIZE - 3) && (y < 3 || y >= SIZE - 3);
            if (corner && px[3] > 10)
                c.cornersClear = false;
        }
    return c;
}

TEST(UiLookIcons, EveryIconPaintsItsOwnSymbolInsideItsSquare)
{
    std::vector<std::vector<std::uint8_t>> painted;
    for (int i = 0; i < static_cast<int>(UiIcon::Count); ++i)
    {
        const auto icon = static_cast<UiIcon>(i);
        SCOPED_TRACE(UiLookIcons::Name(icon));
        const std::vector<std::uint8_t> rgba = UiLookIcons::Paint(icon, SIZE);
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(SIZE * SIZE * 4));
        const Coverage c = Measure(rgba);
        EXPECT_GT(c.opaque, SIZE * SIZE / 12) << "too little to read at a glance";
        // With 4096 pixels, the two limits let 342 to 3685 covered ones pass.
        EXPECT_LT(c.opaque, SIZE * SIZE * 9 / 10) << "a filled square, not a symbol";
        EXPECT_TRUE(c.cornersClear) << "the symbol runs out of its square";
        const bool badge = icon == UiIcon::Desert || icon == UiIcon::Winter;
        if (!badge)
        {
            EXPECT_GT(c.white, c.opaque / 3) << "symbols are white so an image's colour tints them";
        }
        // Comparing with the earlier pictures alone still meets every pair once.
        for (std::size_t j = 0; j < painted.size(); ++j)
            EXPECT_NE(painted[j], rgba) << "looks the same as " << UiLookIcons::Name(static_cast<UiIcon>(j));
        painted.push_back(rgba);
    }
}

TEST(UiLookIcons, AnIconIsPaintedIntoTheAtlasOnceAndFoundByNameAfter)
{
    engine::ui::CanvasAtlas atlas;
    const engine::ui::SpriteId music = UiLookIcons::SpriteIn(atlas, UiIcon::Music);
    ASSERT_NE(music, engine::ui::NO_SPRITE);
    const std::uint32_t version = atlas.Version();
    EXPECT_EQ(UiLookIcons::SpriteIn(atlas, UiIcon::Music), music);
    EXPECT_EQ(atlas.Version(), version) << "painted again";
    EXPECT_NE(UiLookIcons::SpriteIn(atlas, UiIcon::Sound), music);
}
} // namespace
} // namespace content
