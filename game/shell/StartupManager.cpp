/*
 * Runs the boot as one coroutine launched from Start, with Awake only fitting the canvas scaler to
 * the screen. BootAsync awaits LoadScene and then FadeAsync, so the event, the music and the fade
 * follow in strict order. Construct must have supplied its three objects before Start, while the
 * progress image may be absent. The bar shows elapsed time, not the real progress of the loads.
 */
#include "game/shell/StartupManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/settings/LoadingSettings.h"
#include "game/shell/LevelFlowController.h"

namespace game
{
namespace
{
constexpr int TWEEN_CAPACITY = 500;
constexpr int SEQUENCE_CAPACITY = 50;
constexpr float WIDE_SCREEN_RATIO = 1.5f; // height / width below which the screen counts as wide
} // namespace

void StartupManager::Construct(LoadingSettings& loadingSettings, LevelFlowController& levelFlowController,
                               AudioManager& audioManager)
{
    _audioManager = &audioManager;
    _loadingSettings = &loadingSettings;
    _levelFlowController = &levelFlowController;
}

void StartupManager::SetLoadingScreen(engine::ui::Image* loadingProgress,
                                      std::vector<engine::ui::CanvasGroup*> canvasGroups,
                                      engine::ui::CanvasScaler* canvasScaler)
{
    _loadingProgress = loadingProgress;
    _canvasGroups = std::move(canvasGroups);
    _canvasScaler = canvasScaler;
}

float StartupManager::GetMatchWidthOrHeight(float screenWidth, float screenHeight)
{
    // A 1536x2048 screen gives 1.33 and so 1; 1080x1920 gives 1.78 and so 0. Exactly 1.5 also
    // gives 0, as does a width of zero, which the first test keeps out of the division.
    return screenWidth > 0.0f && screenHeight / screenWidth < WIDE_SCREEN_RATIO ? 1.0f : 0.0f;
}

void StartupManager::Awake()
{
    if (!_canvasScaler)
        return;
    const engine::ui::CanvasSystem* canvases = GetWorld().Service<engine::ui::CanvasSystem>();
    if (canvases)
        _canvasScaler->SetMatchWidthOrHeight(
            GetMatchWidthOrHeight(canvases->ScreenSize().x, canvases->ScreenSize().y));
}

void StartupManager::Start()
{
    BootAsync().Forget();
}

engine::Task<> StartupManager::BootAsync()
{
    QD_ASSERT(_loadingSettings && _levelFlowController && _audioManager, "the boot was not injected");
    GetWorld().MarkPersistent(Owner()); // the loading screen outlives the boot scene
    SetupProjectSettings();
    co_await LoadScene();
    // Raised while the screen still covers the game, so the event goes out before the fade begins.
    _levelFlowController->GameLoaded.Raise();
    // Only plays when the player has music on.
    _audioManager->PlayMusic(SoundType::MusicSceneAmbient);
    co_await FadeAsync();
    _finished = true;
    GetWorld().Destroy(Owner());
}

void StartupManager::SetupProjectSettings()
{
    // The frame loop runs at 60 frames per second without vertical sync, in portrait; the tween
    // engine is given its whole capacity when it is made, so that play never grows its pools.
    const engine::TweenManager* tweens = GetWorld().Service<engine::TweenManager>();
    // Falling short on either capacity only logs a warning and the boot goes on; with no tween
    // service nothing is checked.
    if (tweens &&
        (tweens->TweenCapacity() < TWEEN_CAPACITY || tweens->SequenceCapacity() < SEQUENCE_CAPACITY))
        engine::Log::Warning("boot: the tween engine holds fewer tweens than the game plans for");
}

engine::Task<> StartupManager::LoadScene()
{
    engine::World& world = GetWorld();
    const float loadingTime = _loadingSettings->LoadingTime;
    // Shared by both loops, so the scene load counts toward LoadingTime: with 3 seconds set and 1
    // spent on the scene, the level loop runs for at least 2 more.
    float elapsed = 0.0f;
    auto scene = world.Scenes().LoadAsync(MainUI, engine::LoadSceneMode::Single);
    // The load reports 1 only once the scene is active.
    while (scene->Progress() < 1.0f && !scene->IsDone())
    {
        SetProgress(loadingTime > 0.0f ? elapsed / loadingTime : 1.0f);
        co_await world.Tasks().NextFrame();
        elapsed += world.GetTime().DeltaTime();
    }
    engine::Task<> level = _levelFlowController->Load();
    while (!level.IsCompleted() || elapsed < loadingTime)
    {
        SetProgress(loadingTime > 0.0f ? elapsed / loadingTime : 1.0f);
        co_await world.Tasks().NextFrame();
        elapsed += world.GetTime().DeltaTime();
    }
    SetProgress(1.0f);
}

engine::Task<> StartupManager::FadeAsync()
{
    for (engine::ui::CanvasGroup* group : _canvasGroups)
    {
        // Awaited inside the loop, so fade times add up: three groups at 0.5 seconds take about
        // 1.5. The list must not be replaced meanwhile, since the loop's iterators live across the
        // waits.
        co_await TaskExtensions::Lerp(
            GetWorld(), [group](float p) { group->SetAlpha(1.0f - p); }, _loadingSettings->FadeTime,
            &_loadingSettings->FadeCurve);
    }
}

void StartupManager::SetProgress(float fill)
{
    if (_loadingProgress)
        _loadingProgress->SetFillAmount(fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill));
}
} // namespace game
