/*
 * Declares the building's two entry points and the state its coroutines share. OnInteract and
 * OnExit come from carriers, TradeAsync fills _collectedResources and CreateAsync drains it. Both
 * coroutines outlive the call that starts them, so what they use must stay valid or be covered by
 * a cancellation token.
 */
#pragma once
// [SECTION] ConverterBuilding: turns carried rock into money. A carrier in its volume unloads piece
// by piece into the hopper (faster once it has stayed long enough); on a steady beat the
// converter takes one batch of a kind's units and sends one coin down its conveyor.
#include <map>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "game/config/IRemoteConfigService.h"
#include "game/config/ResourceSettings.h"
#include "game/economy/ConverterBuildingSettings.h"
#include "game/economy/InteractableBuilding.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/HapticFeedbackManager.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/UIIntermissionController.h"
#include "game/transit/IBackpack.h"

namespace game
{
class Conveyor;
class PooledAudio;

class ConverterBuilding : public InteractableBuilding<IBackpack>
{
public:
    // Both arguments may be left out: without points the building itself is the hopper, and
    // without a conveyor units are used up but no coin is sent.
    ConverterBuilding(std::vector<engine::Transform*> finalPoints = {}, Conveyor* conveyor = nullptr)
        : _finalPoints(std::move(finalPoints)), _conveyor(conveyor)
    {
    }

    void Construct(ConverterBuildingSettings& converterBuildingSettings, ResourceSettings& resourceSettings,
                   HapticFeedbackManager* hapticFeedbackManager, AudioManager* audioManager,
                   LevelFlowController& levelFlowController, UIIntermissionController* intermissionController,
                   IRemoteConfigService* remoteConfigService, IAnalyticsService* analyticsService,
                   InGameDataContainer& inGameDataContainer);

    // Units waiting for conversion, by kind; an entry is erased once its units reach zero or less.
    const std::map<ExtractiveResourceType, int>& CollectedResources() const { return _collectedResources; }
    bool IsInstantExile() const;

    void OnInteract(IBackpack& backpack) override;
    void OnExit(IBackpack& backpack) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Needs a backpack whose resource container is not null; OnInteract checks that before the
    // call.
    engine::Task<> TradeAsync(IBackpack& backpack, engine::CancellationToken token);
    engine::Task<> CreateAsync(engine::CancellationToken token);
    // Takes the kind by value, so erasing the map entry it came from does no harm.
    void CreateResource(ExtractiveResourceType type);
    void FreeWorkingAudio();
    bool IsPlayerCarrier(IBackpack& backpack) const;

    std::map<ExtractiveResourceType, int> _collectedResources;
    std::vector<engine::Transform*> _finalPoints;
    Conveyor* _conveyor;
    // Seconds of slow unloading since the last OnInteract. One value serves the whole building,
    // whichever carrier is unloading.
    float _interactTime = 0.0f;
    float _nextRockConverterSoundTime = 0.0f;
    // Separate sources let the unloading stop without stopping the conversion. Both are empty
    // until first needed.
    std::optional<engine::CancellationSource> _createTokenSource;
    std::optional<engine::CancellationSource> _tradeTokenSource;
    // Borrowed from the audio manager and given back with Free; null while nothing is held, so
    // releasing twice is harmless.
    PooledAudio* _converterWorkingAudio = nullptr;
    engine::Subscription _finished;

    ConverterBuildingSettings* _settings = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
    // The services held from pointer arguments may be null and are checked at each use; those
    // taken by reference are not.
    HapticFeedbackManager* _hapticFeedbackManager = nullptr;
    AudioManager* _audioManager = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    UIIntermissionController* _intermissionController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
};
} // namespace game
