#include "content/boot/BootScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/LevelSettings.h"
#include "game/shared/LevelEnvironmentType.h"
#include "game/shell/StartupManager.h"

namespace content
{
namespace
{
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;

// Designer values of the loading screen (canvas units on the 1080 x 1920 design screen).
const engine::Vec2 DESIGN_RESOLUTION{1080.0f, 1920.0f};
const engine::Color BACKDROP_COLOR = engine::Color::FromHex(0x2B1E16); // dark quarry brown
const engine::Color TRACK_COLOR = engine::Color::FromHex(0x5A4334);
const engine::Color FILL_COLOR = engine::Color::FromHex(0xF2B640); // warm coin gold
const engine::Vec2 BAR_SIZE{720.0f, 44.0f};
const engine::Vec2 BAR_POSITION{0.0f, -620.0f}; // below the screen's centre

engine::GameObject& Layer(engine::World& world, engine::Transform& parent, const char* name)
{
    engine::GameObject& layer = world.CreateObject(name, &parent);
    layer.AddComponent<RectTransform>().Stretch();
    layer.AddComponent<CanvasGroup>();
    return layer;
}

Image& Bar(engine::World& world, engine::Transform& parent, const char* name, engine::Color color)
{
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(BAR_SIZE);
    rect.SetAnchoredPosition(BAR_POSITION);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void Build(engine::SceneContext& context)
{
    engine::World& world = context.world;
    engine::GameObject& screen = world.CreateObject("LoadingScreen");
    screen.AddComponent<RectTransform>();
    screen.AddComponent<engine::ui::Canvas>();
    auto& scaler = screen.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetReferenceResolution(DESIGN_RESOLUTION);

    // Two layers fade one after the other: first the bar, then the backdrop that hides the day.
    engine::GameObject& backdrop = Layer(world, screen.GetTransform(), "Backdrop");
    Image& backdropImage = backdrop.AddComponent<Image>();
    backdropImage.SetColor(BACKDROP_COLOR);
    engine::GameObject& bar = Layer(world, screen.GetTransform(), "ProgressBar");
    Bar(world, bar.GetTransform(), "Track", TRACK_COLOR);
    Image& fill = Bar(world, bar.GetTransform(), "Fill", FILL_COLOR);
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);

    auto& startup = screen.AddComponent<game::StartupManager>();
    startup.SetLoadingScreen(&fill, {bar.GetComponent<CanvasGroup>(), backdrop.GetComponent<CanvasGroup>()},
                             &scaler);
}
} // namespace

void BootScene::Register(engine::World& world)
{
    world.Scenes().Register(NAME, &Build);
}

void BootScene::RegisterMissingDayScenes(engine::World& world, const game::LevelSettings& levelSettings)
{
    constexpr int FIRST_DAYS = 2; // the tutorial day and the first main day
    for (int levelIndex = 0; levelIndex < FIRST_DAYS; ++levelIndex)
    {
        for (const auto& [environment, name] : game::EnumTraits<game::LevelEnvironmentType>::VALUES)
        {
            const game::LevelSceneConfig& scenes = levelSettings.GetSceneConfigAt(levelIndex, environment);
            for (const std::string& sceneName : {scenes.StaticSceneName, scenes.SceneName})
            {
                if (sceneName.empty() || world.Scenes().Has(sceneName))
                    continue;
                engine::Log::Warning("boot: the scene \"" + sceneName +
                                     "\" is not made yet; an empty one stands in");
                world.Scenes().Register(sceneName, [](engine::SceneContext&) {});
            }
        }
    }
}

void BootScene::RegisterMissingInterfaceScene(engine::World& world)
{
    if (!world.Scenes().Has(game::StartupManager::MainUI))
        world.Scenes().Register(game::StartupManager::MainUI, [](engine::SceneContext&) {});
}
} // namespace content
