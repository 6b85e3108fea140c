#pragma once
// The day cycle: loads a day's two scenes, starts the day at the player's first touch, completes
// it when the player asks for the next day, and announces each moment to the rest of the game.
#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/core/SceneManager.h"
#include "engine/reactive/Event.h"
// Complete types for the container's injection of Construct.
#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/UISystem.h"

namespace game
{
class IAdvertisingService;

class LevelFlowController
{
public:
    engine::Event<> GameLoaded;
    engine::Event<> PreLoaded;
    engine::Event<> Loaded;
    engine::Event<> Started;
    engine::Event<bool> Finished;

    void Construct(engine::World& world, LevelSettings& levelSettings, UISystem* uiSystem,
                   IProgressData* progressData, ILevelData* levelData, IAnalyticsService* analyticsService,
                   InGameDataContainer* dataContainer, IRemoteConfigService* remoteConfigService);
    // Handed over once the advertising service exists (its interface is still being written).
    void SetAdvertisingService(IAdvertisingService* advertisingService)
    {
        _advertisingService = advertisingService;
    }

    bool IsStarted() const { return _isStarted; }

    // Loads the day of the current level index: the static scene alone, then the level scene
    // added to it; ends on the main window. Fails when a scene does not exist.
    engine::Task<> Load(std::function<void()> callback = {});
    // The first touch of the day; ignored while the day runs.
    void Start(std::function<void()> callback = {});
    // The next-day button; ignored outside a running day. `data` goes on to the result window.
    void Complete(const std::unordered_map<std::string, std::any>& data = {},
                  std::function<void()> callback = {});
    void OnGameLoaded() { GameLoaded.Raise(); }

private:
    engine::Task<> LoadScene(const std::string& sceneName, engine::LoadSceneMode mode);

    engine::World* _world = nullptr;
    LevelSettings* _levelSettings = nullptr;
    UISystem* _uiSystem = nullptr;
    IProgressData* _progressData = nullptr;
    ILevelData* _levelData = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    bool _isStarted = false;
};
} // namespace game
