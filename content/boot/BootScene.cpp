/*
 * Builds the loading screen in code and registers it as the scene that starts the boot. Register
 * only stores the builder; loading the scene runs it, which makes the canvas, its two layers and
 * the StartupManager that receives the bar and the fade groups. The two RegisterMissing functions
 * add empty scenes for names that nothing has registered. They must therefore run after the real
 * scenes are registered and before the boot scene is loaded.
 */
#include "content/boot/BootScene.h"

#include "content/ui/UiLook.h"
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

// Designer values of the loading screen (canvas units on the 1080 x 1920 design screen): a bright
// sky over warm sand, the game's name in gold, and a rounded gold bar low on the screen.
const engine::Vec2 DESIGN_RESOLUTION{1080.0f, 1920.0f};
constexpr int SORTING_ORDER = 100; // above the interface, which is up before the loading screen fades
const engine::Color SKY_TOP = engine::Color::FromHex(0x59B7F0);
const engine::Color SKY_LOW = engine::Color::FromHex(0xBFE6FA);
const engine::Color SAND_TOP = engine::Color::FromHex(0xF2C98A);
const engine::Color SAND_LOW = engine::Color::FromHex(0xE0A85E);
const engine::Color TRACK_COLOR = engine::Color::FromHex(0x7A5336);
const engine::Color FILL_COLOR = engine::Color::FromHex(0xFFC93C); // warm coin gold
const engine::Color TITLE_COLOR = engine::Color::FromHex(0xFFD75A);
const engine::Vec2 BAR_SIZE{720.0f, 56.0f};
const engine::Vec2 BAR_POSITION{0.0f, 420.0f}; // above the bottom edge
constexpr float BAR_INSET = 8.0f;              // the gold sits inside the track

// Each layer fills its parent and has its own CanvasGroup, so everything placed on it can fade as
// one.
engine::GameObject& Layer(engine::World& world, engine::Transform& parent, const char* name)
{
    engine::GameObject& layer = world.CreateObject(name, &parent);
    layer.AddComponent<RectTransform>().Stretch();
    layer.AddComponent<CanvasGroup>();
    return layer;
}

// Sky down to the horizon, sand below it, each a soft vertical gradient.
void Backdrop(UiLook& look, engine::GameObject& layer)
{
    // Sky and sand are 1100 and 830 units high, together 10 more than the 1920 of the design
    // screen, so they overlap at the horizon instead of leaving a gap.
    Image& sky = look.Panel("Sky", layer, {0.5f, 1.0f}, {0.0f, 0.0f}, {DESIGN_RESOLUTION.x, 1100.0f}, SKY_LOW,
                            0.0f, false);
    sky.SetGradientTop(SKY_TOP);
    Image& sand = look.Panel("Sand", layer, {0.5f, 0.0f}, {0.0f, 0.0f}, {DESIGN_RESOLUTION.x, 830.0f},
                             SAND_LOW, 0.0f, false);
    sand.SetGradientTop(SAND_TOP);
}

void Title(UiLook& look, engine::GameObject& layer)
{
    look.Icon("Coin", layer, {0.5f, 0.5f}, {-170.0f, 430.0f}, 190.0f, engine::ui::IconType::Coin);
    look.Icon("Gem", layer, {0.5f, 0.5f}, {170.0f, 430.0f}, 170.0f, engine::ui::IconType::Gem);
    look.Text("Title", layer, {0.5f, 0.5f}, {0.0f, 220.0f}, {960.0f, 200.0f}, "采石的一天", 150.0f,
              TITLE_COLOR);
    look.Text("Tagline", layer, {0.5f, 0.5f}, {0.0f, 90.0f}, {900.0f, 80.0f}, "挖矿 · 运石 · 换金币", 54.0f,
              engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// Returns the fill image so that Build can hand it to the StartupManager; the track and the text
// need no further access.
Image& ProgressBar(UiLook& look, engine::GameObject& layer)
{
    look.Panel("Track", layer, {0.5f, 0.0f}, BAR_POSITION, BAR_SIZE, TRACK_COLOR, BAR_SIZE.y * 0.5f);
    // The inset comes off both sides, so the corner radius is (56 - 16) / 2 = 20 against the
    // track's 28, and the rounded ends stay parallel.
    Image& fill =
        look.Panel("Fill", layer, {0.5f, 0.0f}, BAR_POSITION, BAR_SIZE - engine::Vec2{2.0f * BAR_INSET},
                   FILL_COLOR, (BAR_SIZE.y - 2.0f * BAR_INSET) * 0.5f, false);
    fill.SetGradientTop(engine::Color::FromHex(0xFFE58A));
    // The image keeps its full size and only the filled share of its width is drawn. It starts at
    // 0, so the bar is empty until the amount is raised.
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    look.Text("Loading", layer, {0.5f, 0.0f}, BAR_POSITION + engine::Vec2{0.0f, -90.0f}, {600.0f, 70.0f},
              "加载中…", 48.0f, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    return fill;
}

void Build(engine::SceneContext& context)
{
    engine::World& world = context.world;
    UiLook look(world);
    engine::GameObject& screen = world.CreateObject("LoadingScreen");
    screen.AddComponent<RectTransform>();
    screen.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    auto& scaler = screen.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetReferenceResolution(DESIGN_RESOLUTION);

    // Two layers fade one after the other: first the bar, then the backdrop that hides the day.
    engine::GameObject& backdrop = Layer(world, screen.GetTransform(), "Backdrop");
    // The title sits on the backdrop layer, so it stays visible while the bar fades and goes
    // together with the sky and sand.
    Backdrop(look, backdrop);
    Title(look, backdrop);
    engine::GameObject& bar = Layer(world, screen.GetTransform(), "ProgressBar");
    Image& fill = ProgressBar(look, bar);

    // Added last because it needs the finished fill and both groups. The list order is the fade
    // order, bar first; swapping the two would uncover the day while the bar still showed. The
    // pointers lead to components on this screen or its children, so they must not be used after
    // the screen is destroyed.
    auto& startup = screen.AddComponent<game::StartupManager>();
    startup.SetLoadingScreen(&fill, {bar.GetComponent<CanvasGroup>(), backdrop.GetComponent<CanvasGroup>()},
                             &scaler);
}
} // namespace

void BootScene::Register(engine::World& world)
{
    world.Scenes().Register(NAME, &Build);
}

// Goes through both scene names of each environment for the first two days. The check with Has
// skips scenes that content has made, and also a name met earlier in the loop, so a scene shared
// by two environments is registered and warned about once. If this ran before
// SiteScenes::Register, the scenes made there would look missing.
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
                // An empty name means the table gives no scene for that slot, so there is nothing
                // to stand in for.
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
