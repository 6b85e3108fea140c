// Screens of the day drawn offscreen: every element of the interface lies inside the screen at
// the design size and at a smaller phone's size, and every text fits its place and is drawn by
// the interface font. With QD_UI_SCREENSHOTS set to a folder, the frames are also written there
// as PNG files (main, game with coins, drill, money left on the site, rate us, result, settings).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "game/ui/BoerWindow.h"
#include "game/ui/SettingsPopup.h"
#include "tests/content/ui/DayCycleRun.h"
#include "tests/content/ui/ShownTexts.h"

namespace content
{
namespace
{
struct ScreenSize
{
    int width;
    int height;
};

// A sandy backdrop under the interface, standing in for the site the 3D pass would draw.
void Backdrop(engine::World& world)
{
    engine::GameObject& root = world.CreateObject("Backdrop");
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(-10);
    world.MarkPersistent(root); // it stays through the day loads, like the interface
    engine::GameObject& sky = world.CreateObject("Sky", &root.GetTransform());
    sky.AddComponent<engine::ui::RectTransform>().Stretch();
    sky.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromHex(0x9FD3EE));
    engine::GameObject& sand = world.CreateObject("Sand", &root.GetTransform());
    auto& rect = sand.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.62f});
    rect.SetSizeDelta({0.0f, 0.0f});
    sand.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromHex(0xE2B878));
}

// Names of the drawn elements of the interface that reach outside the screen.
std::vector<std::string> OutsideTheScreen(engine::ui::Canvas& canvas)
{
    canvas.Refresh();
    const engine::Vec2 size = canvas.Size();
    std::vector<std::string> outside;
    for (const engine::ui::Canvas::Item& item : canvas.Items())
    {
        if (item.alpha <= 0.01f)
            continue;
        const engine::ui::Rect& r = item.rect;
        constexpr float SHADOW = 2.0f;
        if (r.min.x < -SHADOW || r.min.y < -SHADOW || r.max.x > size.x + SHADOW || r.max.y > size.y + SHADOW)
            outside.push_back(item.graphic->Owner().Name());
    }
    return outside;
}

class UiScreens : public testing::TestWithParam<ScreenSize>
{
};

TEST_P(UiScreens, EveryElementOfTheDaysScreensIsInsideTheScreen)
{
    const ScreenSize screen = GetParam();
    std::unique_ptr<engine::Window> window = engine::Window::Create(
        {.width = screen.width, .height = screen.height, .title = "interface screens", .highDpi = false});
    ASSERT_NE(window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    window->MakeCurrent();
    const engine::IVec2 pixels = window->DrawableSize();
    engine::ui::CanvasRenderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    {
        DayCycleRun run{engine::Vec2(pixels)};
        ASSERT_NE(run.ui, nullptr);
        Backdrop(run.world);
        engine::ui::Canvas& canvas = *run.ui->Camera();
        const char* folder = std::getenv("QD_UI_SCREENSHOTS");
        auto shoot = [&](const std::string& name)
        {
            EXPECT_EQ(OutsideTheScreen(canvas), std::vector<std::string>{}) << name;
            EXPECT_EQ(TextsThatDoNotFit(canvas), std::vector<std::string>{}) << name;
            EXPECT_EQ(CharactersWithoutGlyph(canvas, run.canvases.GetFont()), std::vector<std::string>{})
                << name;
            renderer.Render(run.canvases, pixels);
            const engine::Image frame = engine::Screenshot::ReadFrame(pixels);
            EXPECT_FALSE(frame.Empty()) << name;
            if (folder && *folder)
                engine::Screenshot::WritePng(std::string(folder) + "/" + name + "_" +
                                                 std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                                                 ".png",
                                             frame);
        };

        run.LoadDay();
        run.Advance(3.6f); // the day markers pop in a few seconds after the window opens
        shoot("main");

        run.Tap({pixels.x * 0.5f, pixels.y * 0.5f});
        run.user->ClaimReward(game::RewardItem(game::RewardType::Coin, 12450));
        run.user->ClaimReward(game::RewardItem(game::RewardType::Gem, 37));
        run.Advance(2.0f); // no walls in the bare level: the next-day button comes up
        shoot("game");

        run.user->CompleteTutorial(game::TutorialType::Initial); // the drill's back button shows
        run.ui->ShowWindow<game::BoerWindow>();
        run.Advance(0.6f);
        shoot("drill");

        run.ui->ShowWindow<game::GameWindow>();
        run.Advance(0.6f);
        int coin = 0; // money still lying on the site when the day ends
        run.Resources().OnResourceSpawned(&coin, game::RewardItem(game::RewardType::Coin, 25));
        run.flow->Complete();
        run.Advance(0.6f);
        shoot("left_resources");

        run.TapButton(run.Named<game::LeftResourcesWindow>("CloseButton"));
        run.Advance(1.5f); // the result comes up with the rate-us popup popping in over it
        shoot("rate_us");  // over the first result
        run.ui->ReturnToPreviousWindow();
        run.Advance(0.6f);
        shoot("result");

        run.ui->ShowWindow<game::SettingsPopup>();
        run.Advance(0.6f);
        shoot("settings");
    }
    renderer.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Phones, UiScreens, testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const testing::TestParamInfo<ScreenSize>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });
} // namespace
} // namespace content
