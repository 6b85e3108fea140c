// The whole game drawn offscreen the way a phone shows it, from the loading screen through the
// tutorial day to a desert and a winter day: the screens and views people look at to judge the
// game's look. With QD_SCREENSHOT_DIR set, each is written there as a 1080 x 1920 PNG; without it
// the frames are drawn small and only checked for what must show in each.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/boot/GameRoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/tween/TweenManager.h"
#include "game/drilling/Wall.h"
#include "game/economy/Conveyor.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/progress/User.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/UISystem.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
using engine::Vec2;
using engine::Vec3;

constexpr float FRAME = 1.0f / 60.0f;

std::string ShotFolder()
{
    const char* dir = std::getenv("QD_SCREENSHOT_DIR");
    return dir ? dir : "";
}

std::unique_ptr<engine::Window> MakeWindow()
{
    auto window = engine::Window::Create({.width = 1080, .height = 1920, .title = "game screens"});
    if (window)
        window->MakeCurrent();
    return window;
}

// One run of the game on an offscreen phone screen, with every engine system the executable has.
struct GameScreens
{
    std::string folder = ShotFolder();
    std::unique_ptr<engine::Window> window = folder.empty() ? nullptr : MakeWindow();
    testsupport::ScratchFolder device;
    engine::World world;
    engine::TweenManager tweens{world};
    engine::ui::CanvasSystem canvases{world};
    engine::input::InputSystem input{world};
    engine::PhysicsWorld physics{world};
    engine::FractureSystem fracture{world};
    engine::AudioSystem audio{world, {.openDevice = false}};
    std::unique_ptr<engine::Renderer> renderer;
    engine::ui::CanvasRenderer canvasRenderer;
    std::unique_ptr<GameRoot> root;
    bool fullFrame = false;

    // Draws only when the pictures are wanted: drawing every frame of a whole run is too slow
    // for the test suite, which checks the run's screens without it.
    bool Drawing() const { return !folder.empty(); }

    bool Boot()
    {
        canvases.SetScreenSize({1080.0f, 1920.0f});
        if (Drawing())
        {
            if (!window)
                return false;
            engine::RendererDesc desc;
            desc.msaaSamples = 4;
            // Between pictures the frames are drawn tiny: only the frame of a picture is full size.
            renderer = engine::Renderer::Create(
                world, [this] { return fullFrame ? window->DrawableSize() : engine::IVec2(9, 16); }, desc);
            if (!renderer || !canvasRenderer.Initialize())
                return false;
            canvases.SetScreenSize(Vec2(window->DrawableSize()));
        }
        root = std::make_unique<GameRoot>(world, GameBootOptions{device.Path(), "", ""});
        root->Boot();
        return true;
    }
    ~GameScreens()
    {
        // The game's objects go while the project's services they were given still exist.
        world.DestroyAll();
        if (window && Drawing())
        {
            window->MakeCurrent();
            canvasRenderer.Shutdown();
        }
    }

    Vec2 Screen() const { return canvases.ScreenSize(); }
    game::UISystem* Ui() { return world.FindObjectOfType<game::UISystem>(true); }
    game::LevelFlowController& Flow() { return root->Container().Resolve<game::LevelFlowController>(); }
    game::User& Player() { return root->Container().Resolve<game::User>(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            world.RunFrame(FRAME);
            if (Drawing() && fullFrame)
                canvasRenderer.Render(canvases, window->DrawableSize());
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds)
    {
        for (float t = 0.0f; t < maxSeconds; t += FRAME)
        {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    template <class W> bool Showing()
    {
        game::UISystem* ui = Ui();
        return ui && ui->CurrentWindow() && dynamic_cast<W*>(ui->CurrentWindow()) != nullptr;
    }

    // One more frame drawn full size, written to the folder; empty when not drawing.
    engine::Image Shot(const char* name)
    {
        if (!Drawing())
            return {};
        fullFrame = true;
        Frames(1);
        fullFrame = false;
        engine::Image frame = engine::Screenshot::ReadFrame(window->DrawableSize());
        EXPECT_FALSE(frame.Empty()) << name;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/" + name, frame));
        return frame;
    }

    // Loads the day of `levelIndex` and waits for its main window.
    bool LoadDay(int levelIndex, const char* levelScene)
    {
        Player().SetLevelIndex(levelIndex);
        Flow().Load().Forget();
        return RunUntil([&] { return world.Scenes().IsLoaded(levelScene) && Showing<game::MainWindow>(); },
                        10.0f);
    }
    // The first touch on the main window starts the day.
    void Tap()
    {
        const Vec2 finger = Screen() * Vec2(0.5f, 0.6f);
        input.InjectPointerDown(finger);
        Frames(1);
        input.InjectPointerUp(finger);
        Frames(30);
    }
    // Starts the day; holding and pulling drives the loader for a while.
    void StartAndDrive(Vec2 pull, float seconds)
    {
        Tap();
        const Vec2 finger = Screen() * Vec2(0.5f, 0.6f);
        input.InjectPointerDown(finger);
        Frames(1);
        for (int i = 1; i <= 4; ++i)
        {
            input.InjectPointerMove(finger + pull * Screen().y * (static_cast<float>(i) / 4.0f));
            Frames(1);
        }
        Seconds(seconds);
        input.InjectPointerUp(finger + pull * Screen().y);
        Seconds(1.2f); // the camera settles behind the loader
    }

    // A fixed camera of our own in place of the game's, for the close-ups.
    engine::Camera& CloseUp(Vec3 eye, Vec3 lookAt, float fieldOfView)
    {
        if (auto* controller = world.FindObjectOfType<game::CameraController>())
            controller->Camera()->SetEnabled(false);
        engine::GameObject& object = world.CreateObject("CloseUpCamera");
        object.GetTransform().SetPosition(eye);
        object.GetTransform().LookAt(lookAt);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetFieldOfView(fieldOfView);
        camera.SetClipPlanes(0.3f, 300.0f);
        return camera;
    }
    void EndCloseUp(engine::Camera& camera)
    {
        world.DestroyImmediate(camera.Owner());
        if (auto* controller = world.FindObjectOfType<game::CameraController>())
            controller->Camera()->SetEnabled(true);
    }
};

float Brightness(engine::Color c)
{
    return c.r + c.g + c.b;
}

// A lit 3D site fills the lower half of the frame: neither black nor the sky.
void ExpectSiteBelow(const engine::Image& frame)
{
    if (frame.Empty())
        return; // not drawing
    float brightness = 0.0f;
    float red = 0.0f;
    float blue = 0.0f;
    constexpr int SAMPLES = 9;
    for (int i = 0; i < SAMPLES; ++i)
    {
        const engine::Color c = frame.PixelAt(frame.width * (i + 1) / (SAMPLES + 1), frame.height * 4 / 5);
        brightness += Brightness(c) / SAMPLES;
        red += c.r / SAMPLES;
        blue += c.b / SAMPLES;
    }
    EXPECT_GT(brightness, 0.7f);
    EXPECT_GT(red + 0.05f, blue * 0.6f) << "expected the site, not the sky";
}

// How far the loader has gone from where it stood.
float LoaderMoved(engine::World& world, Vec3 from)
{
    auto* player = world.FindObjectOfType<game::PlayerController>();
    return player ? glm::length(player->GetTransform().Position() - from) : 0.0f;
}

Vec3 LoaderAt(engine::World& world)
{
    auto* player = world.FindObjectOfType<game::PlayerController>();
    return player ? player->GetTransform().Position() : Vec3{0.0f};
}

TEST(GameScreens, FromTheLoadingScreenThroughTheTutorialToADesertAndAWinterDay)
{
    GameScreens game;
    ASSERT_TRUE(game.Boot()) << "no GL context: run with SDL_VIDEODRIVER=offscreen";

    // The loading screen covers everything while the first day loads behind it.
    game.Frames(3);
    {
        const engine::Image frame = game.Shot("loading.png");
        if (!frame.Empty())
        {
            const engine::Color sky = frame.PixelAt(frame.width / 2, frame.height - 10);
            EXPECT_GT(sky.b, sky.r + 0.2f) << "the loading screen's sky is on top";
        }
    }

    // The tutorial day's main window over its site, once the loading screen has faded.
    ASSERT_TRUE(game.RunUntil([&] { return game.Showing<game::MainWindow>(); }, 10.0f));
    game.Seconds(4.0f); // the fade, then the day markers pop in
    ExpectSiteBelow(game.Shot("main_window_tutorial.png"));

    // The day's result.
    game.Tap();
    game.Seconds(1.5f); // the switch to the game window is over
    ASSERT_TRUE(game.Flow().IsStarted());
    ASSERT_TRUE(game.Showing<game::GameWindow>());
    game.Player().ClaimReward(game::RewardItem(game::RewardType::Coin, 180));
    game.Flow().Complete();
    game.Seconds(1.0f);
    // Rock still lies about on the tutorial's site: past the window that offers it, to the result.
    if (game.Showing<game::LeftResourcesWindow>())
        game.Ui()->ShowWindow<game::ResultWindow>();
    game.Seconds(1.0f);
    if (!game.Showing<game::ResultWindow>())
        game.Ui()->ReturnToPreviousWindow(); // the rate-us popup over the first result
    const bool result = game.RunUntil([&] { return game.Showing<game::ResultWindow>(); }, 5.0f);
    ASSERT_TRUE(result) << (game.Ui()->CurrentWindow() ? game.Ui()->CurrentWindow()->Owner().Name() : "none");
    game.Seconds(1.5f);
    game.Shot("result_window.png");

    // A desert day from the driving camera, the drill at the wall row, the converter's belt.
    ASSERT_TRUE(game.LoadDay(1, "Level_Desert"));
    const Vec3 desertStart = LoaderAt(game.world);
    game.StartAndDrive({0.0f, 0.1f}, 0.8f);
    EXPECT_TRUE(game.Showing<game::GameWindow>());
    EXPECT_GT(LoaderMoved(game.world, desertStart), 1.0f) << "the loader drives under the finger";
    ExpectSiteBelow(game.Shot("desert_driving.png"));

    engine::Camera& drill = game.CloseUp({4.5f, 7.5f, 1.5f}, {0.0f, 1.2f, 10.5f}, 46.0f);
    game.Frames(2);
    ExpectSiteBelow(game.Shot("desert_drill.png"));

    // The first wall comes down in a cloud of dust.
    auto* firstWall = game.root->Container().Resolve<game::InGameDataContainer>().ActiveWall().Value();
    ASSERT_NE(firstWall, nullptr);
    firstWall->OnWallDestroy();
    game.Seconds(0.6f);
    ExpectSiteBelow(game.Shot("desert_wall_collapse.png"));
    game.EndCloseUp(drill);

    auto* conveyor = game.world.FindObjectOfType<game::Conveyor>();
    ASSERT_NE(conveyor, nullptr);
    ASSERT_FALSE(conveyor->Path().empty());
    const Vec3 belt = conveyor->Path().front();
    // A few coins and a gem on their way down the belt, the first of them on the tray.
    for (int i = 0; i < 5; ++i)
    {
        conveyor->Transfer(game::ExtractiveResourceType::Granite_1,
                           i == 2 ? game::RewardType::Gem : game::RewardType::Coin);
        game.Seconds(0.25f);
    }
    engine::Camera& converter =
        game.CloseUp(belt + Vec3{5.0f, 9.5f, -9.0f}, belt + Vec3{0.5f, 0.5f, 0.5f}, 45.0f);
    game.Frames(2);
    ExpectSiteBelow(game.Shot("desert_converter.png"));
    game.EndCloseUp(converter);

    // A winter day from the driving camera.
    ASSERT_TRUE(game.LoadDay(2, "Level_Winter"));
    const Vec3 winterStart = LoaderAt(game.world);
    game.StartAndDrive({0.0f, 0.1f}, 0.5f);
    EXPECT_GT(LoaderMoved(game.world, winterStart), 1.0f);
    ExpectSiteBelow(game.Shot("winter_driving.png"));
}
} // namespace
} // namespace content
