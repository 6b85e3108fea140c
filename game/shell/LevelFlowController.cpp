/*
 * Runs one day from loading to its result. Load brings in the scenes and shows the main window,
 * Start opens the day and shows the game window, and Complete advances the saved progress and
 * picks the closing window. The _isStarted flag ties them together: Start acts only while it is
 * false and Complete only while it is true. Events are raised before the optional callbacks, and
 * the windows come last.
 */
#include "game/shell/LevelFlowController.h"

#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelController.h"
#include "game/shell/ResourceController.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/UISystem.h"

namespace game
{
void LevelFlowController::Construct(engine::World& world, LevelSettings& levelSettings, UISystem* uiSystem,
                                    IProgressData* progressData, ILevelData* levelData,
                                    IAnalyticsService* analyticsService, InGameDataContainer* dataContainer,
                                    IRemoteConfigService* remoteConfigService)
{
    _world = &world;
    _levelSettings = &levelSettings;
    _uiSystem = uiSystem;
    _progressData = progressData;
    _levelData = levelData;
    _analyticsService = analyticsService;
    _dataContainer = dataContainer;
    _remoteConfigService = remoteConfigService;
}

engine::Task<> LevelFlowController::Load(std::function<void()> callback)
{
    PreLoaded.Raise();
    if (!_world || !_levelSettings)
        throw std::logic_error("level flow: loading a day before the level flow was set up");
    const LevelConfig& config = _levelSettings->GetLevelConfig();
    // Copies: the lookups' records may be replaced by a remote table while the scenes load.
    const LevelSceneConfig sceneConfig = _levelSettings->GetSceneConfig(config.LevelEnvironmentType);
    // Single mode replaces the scenes of the previous day, so the static scene has to come first;
    // the additive load then keeps it.
    co_await LoadScene(sceneConfig.StaticSceneName, engine::LoadSceneMode::Single);
    co_await LoadScene(sceneConfig.SceneName, engine::LoadSceneMode::Additive);
    Loaded.Raise();
    if (callback)
        callback();
    if (_uiSystem)
        _uiSystem->ShowWindow<MainWindow>();
    _isStarted = false;
}

// The name is held by reference across the wait. That works because Load awaits this task while
// its own copy of the scene record stays alive.
engine::Task<> LevelFlowController::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode)
{
    std::shared_ptr<engine::SceneLoadOperation> operation = _world->Scenes().LoadAsync(sceneName, mode);
    // The lambda holds its own shared pointer, which keeps the operation alive while the task
    // polls it.
    auto loaded = [operation] { return operation->IsDone(); };
    co_await _world->Tasks().WaitUntil(loaded);
    // IsDone also ends the wait for a failed load, so the result is checked separately.
    if (operation->Failed())
        throw std::runtime_error("level flow: the scene \"" + sceneName +
                                 "\" did not load: " + operation->Error());
}

void LevelFlowController::Start(std::function<void()> callback)
{
    if (_isStarted)
        return;
    // Set before the event, so an observer that calls Start again is turned away.
    _isStarted = true;
    Started.Raise();
    if (callback)
        callback();
    if (_remoteConfigService && _remoteConfigService->AD_BANNER())
        AdvertisingAccess::ShowBanner(_advertisingService);
    if (_uiSystem)
        _uiSystem->ShowWindow<GameWindow>();
}

void LevelFlowController::Complete(const std::unordered_map<std::string, std::any>& data,
                                   std::function<void()> callback)
{
    if (!_isStarted)
        return;
    _isStarted = false;
    Finished.Raise(true);
    if (_progressData)
    {
        // Finished has already been raised, so its observers ran with the old index. From index 3
        // this writes 4, and the checkpoint is named after the index read back.
        _progressData->SetLevelIndex(_progressData->LevelIndex() + 1);
        if (_analyticsService)
            _analyticsService->TrackCheckpointEvent(std::to_string(_progressData->LevelIndex()));
    }
    if (_levelData)
        _levelData->Reset();
    if (callback)
        callback();
    if (!_uiSystem)
        return;
    // If any link is missing, no leftovers can be found and the result window is shown.
    LevelController* level = _dataContainer ? _dataContainer->LevelController() : nullptr;
    ResourceController* resources = level ? level->GetResourceController() : nullptr;
    if (resources && resources->IsResourcesLeft())
        _uiSystem->ShowWindow<LeftResourcesWindow>();
    else
        _uiSystem->ShowWindow<ResultWindow>(data);
}
} // namespace game
