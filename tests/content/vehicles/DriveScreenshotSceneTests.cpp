// Renders the loader and the drill offscreen. With QD_SCREENSHOT_DIR set, 1080 x 1920 pictures are
// written there for people to look at (loader_full_ladle.png, drill_cutting.png, and the booted game's
// drill_low_fuel.png: the drill window's gauge nearly empty while the saw works); without it the
// frames are drawn small and checked to show the vehicle against the ground.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/walls/WallTemplates.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/Fuel.h"
#include "game/transit/BackpackResourceController.h"
#include "game/transit/IFuelBackpack.h"
#include "game/ui/BoerWindow.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/BootedDay.h"
#include "tests/content/vehicles/DriveWorld.h"

namespace
{
using drivetest::DriveWorld;
constexpr engine::Vec2 FINGER{540.0f, 700.0f};

struct Shot
{
    std::string folder;
    engine::IVec2 size;
    std::unique_ptr<engine::Window> window;

    Shot()
    {
        const char* dir = std::getenv("QD_SCREENSHOT_DIR");
        folder = dir ? dir : "";
        size = folder.empty() ? engine::IVec2(270, 480) : engine::IVec2(1080, 1920);
        window = engine::Window::Create({.width = size.x, .height = size.y, .title = "drive"});
        if (window)
            window->MakeCurrent();
    }
    std::unique_ptr<engine::Renderer> RendererFor(engine::World& world)
    {
        engine::RendererDesc desc;
        desc.msaaSamples = folder.empty() ? 0 : 4;
        return engine::Renderer::Create(world, *window, desc);
    }
    engine::Image Take(const char* name)
    {
        engine::Image frame = engine::Screenshot::ReadFrame(window->DrawableSize());
        if (!folder.empty() && !frame.Empty())
        {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(engine::Screenshot::WritePng(folder + "/" + name, frame));
        }
        return frame;
    }
};

float Difference(engine::Color a, engine::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The vehicle at `point` stands out from the ground beside it.
void ExpectStandsOut(const engine::Image& frame, engine::Camera& camera, engine::Vec3 point,
                     engine::Vec3 ground)
{
    const engine::Vec3 a = camera.WorldToScreenPoint(point);
    const engine::Vec3 b = camera.WorldToScreenPoint(ground);
    const engine::Color vehicle = frame.PixelAt(static_cast<int>(a.x), static_cast<int>(a.y));
    const engine::Color floor = frame.PixelAt(static_cast<int>(b.x), static_cast<int>(b.y));
    EXPECT_GT(Difference(vehicle, floor), 0.05f);
}

engine::Camera& GameCamera(DriveWorld& day)
{
    engine::GameObject& rig = day.Spawn(content::GameCameraTemplate::NAME, {0.0f, 12.0f, -12.0f});
    return *rig.GetComponent<engine::Camera>();
}
} // namespace

TEST(DriveScreenshots, TheLoaderDrivingWithAFullLadle)
{
    Shot shot;
    ASSERT_NE(shot.window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    DriveWorld day;
    // Two barrels bought: both ride on the engine deck.
    day.user->Upgrade(game::UpgradePerkType::TruckBarrelCapacity);
    engine::GameObject& truck = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, -6.0f});
    for (int i = 0; i < 2; ++i)
    {
        engine::GameObject* barrel = day.world.Templates().Instantiate(
            content::RefuelingBuildingTemplate::BARREL, nullptr, &day.container);
        truck.GetComponent<game::PlayerController>()->FuelContainer()->TryCollect(
            *barrel->GetComponent<game::Fuel>());
    }
    engine::Camera& camera = GameCamera(day);
    for (int i = 0; i < 48; ++i)
        day.LooseRock(
            {-0.45f + 0.3f * static_cast<float>(i % 4), 0.2f, -2.0f + 0.35f * static_cast<float>(i / 4)});
    day.Seconds(0.5f);
    day.PressAndPull(FINGER, FINGER + engine::Vec2{0.0f, 300.0f});
    day.Seconds(2.6f);
    day.PressAndPull(FINGER, FINGER + engine::Vec2{120.0f, 300.0f});
    day.Seconds(0.6f);
    auto* player = truck.GetComponent<game::PlayerController>();
    EXPECT_GE(player->ResourceContainer()->ResourcesCount().Value(), 30);
    EXPECT_EQ(player->FuelContainer()->CollectedFuels().Count(), 2);
    // Only the last frame is drawn: the scene is ready, the picture needs no warm-up.
    auto renderer = shot.RendererFor(day.world);
    ASSERT_NE(renderer, nullptr);
    day.Frames(1);
    const engine::Image frame = shot.Take("loader_full_ladle.png");
    ASSERT_FALSE(frame.Empty());
    const engine::Vec3 at = truck.GetTransform().Position();
    ExpectStandsOut(frame, camera, at + engine::Vec3{0.0f, 1.4f, -0.2f}, at + engine::Vec3{3.5f, 0.0f, 0.0f});
    day.Release(FINGER);
}

TEST(DriveScreenshots, TheDrillCuttingAWallWithChipsFlying)
{
    Shot shot;
    ASSERT_NE(shot.window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    DriveWorld day;
    day.user->SetLevelIndex(1);
    content::WallTemplates::Register(day.world, day.wallSettings);
    day.world.BeginBuild();
    engine::GameObject& row = day.world.CreateObject("Walls");
    row.GetTransform().SetPosition({0.0f, 0.0f, 5.6f});
    row.AddComponent<game::WallContainer>(engine::Vec3{0.0f, 0.0f, 6.0f});
    day.world.EndBuild(&day.container);
    day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, -4.6f});
    engine::Camera& camera = GameCamera(day);
    auto* boer =
        day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f}).GetComponent<game::BoerController>();
    day.Seconds(3.0f);
    ASSERT_TRUE(boer->IsActive().Value());
    day.input.InjectPointerDown(FINGER);
    for (int i = 0; i < 150; ++i)
    {
        day.input.InjectPointerMove(FINGER +
                                    engine::Vec2{150.0f * std::sin(static_cast<float>(i) * 0.05f), 0.0f});
        day.Frames(1);
    }
    auto renderer = shot.RendererFor(day.world);
    ASSERT_NE(renderer, nullptr);
    day.Frames(1);
    const engine::Image frame = shot.Take("drill_cutting.png");
    ASSERT_FALSE(frame.Empty());
    ExpectStandsOut(frame, camera, boer->GetTransform().Position() + engine::Vec3{0.0f, 1.2f, -0.2f},
                    boer->GetTransform().Position() + engine::Vec3{-4.5f, 0.0f, -1.0f});
    day.Release(FINGER);
}

TEST(DriveScreenshots, TheDrillWindowsGaugeAtLowFuelWhileTheSawWorks)
{
    Shot shot;
    ASSERT_NE(shot.window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
    const engine::IVec2 pixels = shot.window->DrawableSize();
    drivetest::BootedDay day{engine::Vec2(pixels)};
    ASSERT_TRUE(day.UntilTheDayWaits());
    auto* boer = day.world.FindObjectOfType<game::BoerController>();
    auto* area = day.world.FindObjectOfType<game::BoerTriggerArea>();
    ASSERT_NE(boer, nullptr);
    ASSERT_NE(area, nullptr);
    // A tank run down to a sixth: enough to board, little enough to light the warning.
    boer->FillFuel(boer->FuelCapacity() / 6.0f - boer->Fuel().Value());
    ASSERT_TRUE(day.SteerInto(area->GetTransform().Position(), 1.0f));
    day.Frames(150); // boarding, the body's slide to the wall and the camera's move
    ASSERT_TRUE(day.Showing<game::BoerWindow>());

    // The finger down on the wall: the saw lifted up the face, above the freed pieces, and swept.
    const engine::Vec2 finger = day.At(FINGER);
    day.input.InjectPointerDown(finger);
    // Half a sweep: out to the right and back to the middle of the wall.
    for (int i = 0; i <= 52; ++i)
    {
        const float up = 90.0f * std::min(1.0f, static_cast<float>(i) / 20.0f);
        day.input.InjectPointerMove(finger + day.At({120.0f * std::sin(static_cast<float>(i) * 0.06f), up}));
        day.Frames(1);
    }
    EXPECT_TRUE(boer->IsWorking().Value());
    EXPECT_GT(boer->Fuel().Value(), 0.0f);
    EXPECT_LE(boer->NormalizedFuelValue(), 0.18f);
    // Only the last frame is drawn: the scene is ready, the picture needs no warm-up.
    auto renderer = shot.RendererFor(day.world);
    ASSERT_NE(renderer, nullptr);
    engine::ui::CanvasRenderer canvasRenderer;
    ASSERT_TRUE(canvasRenderer.Initialize());
    day.Frames(1);
    canvasRenderer.Render(day.canvases, pixels);
    const engine::Image frame = shot.Take("drill_low_fuel.png");
    canvasRenderer.Shutdown();
    ASSERT_FALSE(frame.Empty());
    day.input.InjectPointerUp(finger);
    day.Frames(1);
}
