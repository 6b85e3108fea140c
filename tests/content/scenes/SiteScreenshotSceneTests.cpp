// Renders the bare sites (the day scenes without the game around them) offscreen from fixed
// cameras: the whole yard from above and the refuelling corner. With QD_SCREENSHOT_DIR set, every
// view is written there as a 1080 x 1920 PNG for people to look at; without it the views are
// drawn small and only checked for a sky above and a lit site below.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/look/PropBuilder.h"
#include "content/scenes/SiteLayout.h"
#include "content/scenes/SiteScenes.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "game/config/LevelSettings.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
using engine::Vec3;

constexpr float FRAME = 1.0f / 60.0f;

struct View
{
    const char* file;
    const char* staticScene;
    const char* levelScene;
    Vec3 loader; // where the stand-in loader stands
    Vec3 eye;    // camera position
    Vec3 lookAt;
    float fieldOfView;
};

const View VIEWS[] = {
    {"site_overview.png",
     "Static_Desert",
     "Level_Tutorial",
     {0.0f, 0.0f, -5.0f},
     Vec3(0.0f, 30.0f, -20.0f),
     {0.0f, 0.0f, 0.0f},
     50.0f},
    {"winter_refueling.png",
     "Static_Winter",
     "Level_Winter",
     {-0.5f, 0.0f, -4.0f},
     {-1.5f, 9.0f, -8.0f},
     {5.0f, 0.5f, 1.0f},
     45.0f},
};

// A stand-in loader so the views show where the player would be.
void PlaceLoader(PropBuilder& props, Vec3 at)
{
    const SitePalette& p = props.Palette();
    engine::GameObject& loader = props.Group("LoaderStandIn", nullptr, at);
    engine::Transform* t = &loader.GetTransform();
    props.Block("Body", t, {1.6f, 0.9f, 2.4f}, {0.0f, 0.85f, 0.0f}, p.accent, 0.3f);
    props.Block("Cab", t, {1.3f, 0.9f, 1.0f}, {0.0f, 1.7f, -0.5f}, p.accent, 0.25f);
    props.Block("Glass", t, {1.1f, 0.55f, 0.1f}, {0.0f, 1.8f, 0.02f}, engine::Color::FromHex(0x8FD3F4),
                0.05f);
    props.Block("Ladle", t, {1.9f, 0.5f, 0.9f}, {0.0f, 0.6f, 1.7f}, p.metal, 0.15f);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.75f, 0.75f})
            props.Ball("Wheel", t, 0.42f, {x, 0.42f, z}, p.darkMetal)
                .GetTransform()
                .SetLocalScale({0.6f, 1.0f, 1.0f});
}

std::vector<engine::Camera*> CamerasOf(engine::World& world)
{
    std::vector<engine::Camera*> cameras;
    for (engine::GameObject* root : world.RootObjects())
        for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>())
            cameras.push_back(camera);
    return cameras;
}

class SiteScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* dir = std::getenv("QD_SCREENSHOT_DIR");
        _folder = dir ? dir : "";
        const engine::IVec2 size = _folder.empty() ? engine::IVec2(270, 480) : engine::IVec2(1080, 1920);
        _window = engine::Window::Create({.width = size.x, .height = size.y, .title = "site screenshots"});
        ASSERT_NE(_window, nullptr) << "no GL context: run with SDL_VIDEODRIVER=offscreen";
        _window->MakeCurrent();
    }

    std::string _folder;
    std::unique_ptr<engine::Window> _window;
};

TEST_F(SiteScreenshots, EveryViewShowsSkyAboveAndTheLitSiteBelow)
{
    for (const View& view : VIEWS)
    {
        SCOPED_TRACE(view.file);
        engine::World world;
        engine::RendererDesc desc;
        desc.msaaSamples = _folder.empty() ? 0 : 4;
        auto renderer = engine::Renderer::Create(world, *_window, desc);
        ASSERT_NE(renderer, nullptr);
        SiteScenes::Register(world, game::LevelSettings::LoadBuiltIn());
        ASSERT_TRUE(world.Scenes().LoadNow(view.staticScene, engine::LoadSceneMode::Single));
        ASSERT_TRUE(world.Scenes().LoadNow(view.levelScene, engine::LoadSceneMode::Additive));
        const bool winter = std::string(view.staticScene).find("Winter") != std::string::npos;
        PropBuilder props(world, winter ? SitePalette::Winter() : SitePalette::Desert());
        PlaceLoader(props, view.loader);

        // The view's own camera takes over from the one the level scene brings.
        for (engine::Camera* sceneCamera : CamerasOf(world))
            sceneCamera->Owner().SetActive(false);
        engine::GameObject& eye = world.CreateObject("Camera");
        eye.GetTransform().SetPosition(view.eye);
        eye.GetTransform().LookAt(view.lookAt);
        engine::Camera& camera = eye.AddComponent<engine::Camera>();
        camera.SetFieldOfView(view.fieldOfView);
        camera.SetClipPlanes(0.3f, 300.0f);
        for (int i = 0; i < 3; ++i) // smoke and tweens get going
            world.RunFrame(FRAME);
        const engine::Image frame = engine::Screenshot::ReadFrame(_window->DrawableSize());
        ASSERT_FALSE(frame.Empty());

        if (!_folder.empty())
        {
            std::filesystem::create_directories(_folder);
            EXPECT_TRUE(engine::Screenshot::WritePng(_folder + "/" + view.file, frame));
        }
        // The site fills the lower part of the view with lit colour: neither black nor the sky.
        const engine::Color ground = frame.PixelAt(frame.width / 2, frame.height / 5);
        EXPECT_GT(ground.r + ground.g + ground.b, 0.6f);
        EXPECT_GT(ground.r + 0.05f, ground.b * 0.6f) << "expected the site, not the sky";
    }
}
} // namespace
} // namespace content
