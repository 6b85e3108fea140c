// Renders every wall kind side by side, pieces showing, offscreen. With QD_SCREENSHOT_DIR set the
// contact sheet is written there as walls_contact_sheet.png (1080 x 1920) for people to look at;
// without it the sheet is drawn small and each wall is checked to stand out from the background.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "tests/TestSupport.h"
#include "tests/content/RockDayWorld.h"

namespace
{
using engine::Vec3;
using rocktest::DayWorld;

constexpr int COLUMNS = 5;
constexpr float SPACING_X = 5.0f;
constexpr float SPACING_Y = 4.0f;
constexpr float FRAME = 1.0f / 60.0f;

// Slots are centred on x = 0, with the first row at y = 0 and later rows below it. Index 0 lands
// at (10, 0, 0); index 7 is column 2 of row 1 and lands at (0, -4, 0).
Vec3 SlotOf(int index)
{
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    // The camera looks along -Z, so the columns run toward -X to read left to right.
    return {((COLUMNS - 1) * 0.5f - static_cast<float>(column)) * SPACING_X,
            -static_cast<float>(row) * SPACING_Y, 0.0f};
}

// Sums the red, green and blue gaps and leaves alpha out, so equal colours give 0 and black
// against white gives 3 for channels from 0 to 1.
float Difference(engine::Color a, engine::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
} // namespace

TEST(WallContactSheet, EveryWallKindRendersAndStandsOutFromTheBackground)
{
    const char* dir = std::getenv("QD_SCREENSHOT_DIR");
    // An unset variable and an empty one both end as an empty folder, which picks the small sheet
    // that is not written.
    const std::string folder = dir ? dir : "";
    const engine::IVec2 size = folder.empty() ? engine::IVec2(270, 480) : engine::IVec2(1080, 1920);
    auto window = engine::Window::Create({.width = size.x, .height = size.y, .title = "walls"});
    ASSERT_NE(window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    window->MakeCurrent();

    DayWorld day;
    engine::RendererDesc desc;
    desc.msaaSamples = folder.empty() ? 0 : 4;
    auto renderer = engine::Renderer::Create(day.world, *window, desc);
    ASSERT_NE(renderer, nullptr);

    const auto& designs = content::WallTemplates::Designs();
    std::vector<Vec3> centres;
    for (std::size_t i = 0; i < designs.size(); ++i)
    {
        game::Wall& wall = day.MakeWall(designs[i].type);
        wall.Owner().GetTransform().SetPosition(SlotOf(static_cast<int>(i)));
        wall.Activate();
        // Kept in step with designs, since the checks below use one index for both. The point is
        // 1.6 up from the slot and 0.5 toward the camera.
        centres.push_back(SlotOf(static_cast<int>(i)) + Vec3{0.0f, 1.6f, 0.5f});
    }
    // Rounds up so that a part-filled last row counts: 12 designs give (12 + 4) / 5 = 3 rows,
    // which puts the middle at y = -2.4.
    const float rows = static_cast<float>((designs.size() + COLUMNS - 1) / COLUMNS);
    const Vec3 middle{0.0f, -(rows - 1.0f) * SPACING_Y * 0.5f + 1.6f, 0.0f};
    engine::GameObject& eye = day.world.CreateObject("Camera");
    eye.GetTransform().SetPosition(middle + Vec3{0.0f, 4.0f, 58.0f});
    eye.GetTransform().LookAt(middle);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(46.0f);
    camera.SetClipPlanes(0.5f, 200.0f);
    day.world.RunFrame(FRAME);
    day.world.RunFrame(FRAME);
    const engine::Image frame = engine::Screenshot::ReadFrame(window->DrawableSize());
    ASSERT_FALSE(frame.Empty());
    if (!folder.empty())
    {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/walls_contact_sheet.png", frame));
    }

    std::set<int> looks;
    for (std::size_t i = 0; i < centres.size(); ++i)
    {
        SCOPED_TRACE(game::EnumToString(designs[i].type));
        const Vec3 onWall = camera.WorldToScreenPoint(centres[i] + Vec3{0.6f, 0.4f, 0.0f});
        // The gap point is 2.1 above the centre, so 3.7 above the slot and just short of the next
        // row at 4. The -0.5 cancels the centre's offset toward the camera, which leaves z at 0.
        const Vec3 inGap = camera.WorldToScreenPoint(centres[i] + Vec3{0.0f, SPACING_Y * 0.5f + 0.1f, -0.5f});
        const engine::Color wallColour =
            frame.PixelAt(static_cast<int>(onWall.x), static_cast<int>(onWall.y));
        const engine::Color gapColour = frame.PixelAt(static_cast<int>(inGap.x), static_cast<int>(inGap.y));
        EXPECT_GT(Difference(wallColour, gapColour), 0.05f);
        // Each channel is cut to eighths and takes one decimal digit, so close shades tend to
        // share a key: (0.5, 0.25, 1.0) becomes 428. A full channel gives 8, which still fits its
        // digit.
        looks.insert(static_cast<int>(wallColour.r * 8) * 100 + static_cast<int>(wallColour.g * 8) * 10 +
                     static_cast<int>(wallColour.b * 8));
    }
    // The kinds read apart: many different colours across the sheet.
    EXPECT_GE(looks.size(), 12u);
}
