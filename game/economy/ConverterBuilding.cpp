/*
 * Runs two coroutines around one store of units, _collectedResources. OnInteract starts both:
 * TradeAsync moves pieces from the backpack to the hopper and adds their units, while CreateAsync
 * waits, then takes units out batch by batch and sends coins to the conveyor. Each has its own
 * cancellation source, so leaving the building can stop the unloading while the conversion goes
 * on. The end of the level cancels both sources. Construct must run before the component is
 * enabled.
 */
#include "game/economy/ConverterBuilding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/economy/Conveyor.h"
#include "game/infrastructure/AudioHelper.h"
#include "game/infrastructure/PooledAudio.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/transit/ICollectable.h"
#include "game/transit/IResourceBackpack.h"
#include "game/transit/PerkBackpack.h"

namespace game
{
void ConverterBuilding::Construct(ConverterBuildingSettings& converterBuildingSettings,
                                  ResourceSettings& resourceSettings,
                                  HapticFeedbackManager* hapticFeedbackManager, AudioManager* audioManager,
                                  LevelFlowController& levelFlowController,
                                  UIIntermissionController* intermissionController,
                                  IRemoteConfigService* remoteConfigService,
                                  IAnalyticsService* analyticsService,
                                  InGameDataContainer& inGameDataContainer)
{
    _settings = &converterBuildingSettings;
    _resourceSettings = &resourceSettings;
    _hapticFeedbackManager = hapticFeedbackManager;
    _audioManager = audioManager;
    _levelFlowController = &levelFlowController;
    _intermissionController = intermissionController;
    _remoteConfigService = remoteConfigService;
    _analyticsService = analyticsService;
    _inGameDataContainer = &inGameDataContainer;
}

bool ConverterBuilding::IsInstantExile() const
{
    // _interactTime grows only by the waits between pieces. With the default 2.0 s limit and 0.12
    // s delay, 17 waits give 2.04 s, so the 18th piece is the first of the fast phase.
    return _interactTime >= _settings->TimeToInstantExile;
}

void ConverterBuilding::OnEnable()
{
    _finished = _levelFlowController->Finished.Subscribe(
        [this](bool)
        {
            TaskUtil::CancelToken(_createTokenSource);
            TaskUtil::CancelToken(_tradeTokenSource);
        });
}

void ConverterBuilding::OnDisable()
{
    _finished.Dispose();
}

bool ConverterBuilding::IsPlayerCarrier(IBackpack& backpack) const
{
    // The loader is the carrier whose stack is the player's own backpack.
    auto* component = dynamic_cast<engine::Component*>(&backpack);
    // A backpack that is not a component has no owner to search and counts as not the player's.
    return component && component->Owner().GetComponentInChildren<PlayerBackpack>(true) != nullptr;
}

void ConverterBuilding::OnInteract(IBackpack& backpack)
{
    // Reset on every entry, even with nothing to unload, so each visit begins at the slow pace.
    _interactTime = 0.0f;
    BackpackResourceController* controller = backpack.ResourceContainer();
    IResourceBackpack* stack = nullptr;
    if (!controller || !controller->HasResources(stack))
        return;
    // Stays a default token for other carriers, which ties their unloading to no source that
    // OnExit cancels; only the player's carrier gets one from _tradeTokenSource.
    engine::CancellationToken tradeToken;
    if (IsPlayerCarrier(backpack))
    {
        tradeToken = TaskUtil::RefreshToken(_tradeTokenSource);
        if (_analyticsService)
            _analyticsService->TrackResourceEvent(false, "Rock",
                                                  static_cast<float>(controller->ResourcesCount().Value()));
        if (_remoteConfigService && _intermissionController &&
            _remoteConfigService->AD_INTERSTITIAL_CONVERTOR_START())
            _intermissionController->TryShowInterstitial("ad_interstitial_convertor_start", false);
    }
    TradeAsync(backpack, tradeToken).Forget();
    // The token is renewed on each visit with resources, so the conversion starts over with its
    // initial delay; units already stored stay in the map.
    CreateAsync(TaskUtil::RefreshToken(_createTokenSource)).Forget();
}

void ConverterBuilding::OnExit(IBackpack&)
{
    // Felt only by the slow wait in TradeAsync, as the fast phase does not watch this token.
    TaskUtil::CancelToken(_tradeTokenSource);
}

engine::Task<> ConverterBuilding::TradeAsync(IBackpack& backpack, engine::CancellationToken token)
{
    engine::World& world = GetWorld();
    // The unloading ends with the converter or the carrier, whichever goes first.
    auto* carrier = dynamic_cast<engine::Component*>(&backpack);
    // The backpack is held by reference across waits, so its own destruction has to end the loop
    // too.
    engine::CancellationSource lifetime = engine::CancellationSource::Linked(
        DestroyToken(), carrier ? carrier->DestroyToken() : engine::CancellationToken{});
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, lifetime.Token());
    // Switched on here but off at the end of CreateAsync, because the converter still works after
    // the unloading is over.
    _inGameDataContainer->ToggleConverterWorking(true);
    BackpackResourceController& controller = *backpack.ResourceContainer();
    IResourceBackpack* stack = nullptr;
    while (controller.HasResources(stack) && stack)
    {
        IExtractiveResource& piece = stack->Get();
        // Pieces are spread at random over the hopper points; with none set they go to the
        // building itself.
        engine::Transform* hopper =
            _finalPoints.empty() ? &GetTransform()
                                 : _finalPoints[static_cast<std::size_t>(
                                       world.GetRandom().Range(0, static_cast<int>(_finalPoints.size())))];
        // The piece stays out of its pool until the next day's recall.
        piece.Collectable().Collect(hopper, engine::Vec3{0.0f}, SequenceType::Jump,
                                    [](ICollectable& landed)
                                    { landed.Transform().Owner().SetActive(false); });
        // Units count as soon as the piece is sent, without waiting for it to land.
        _collectedResources[piece.Type()] += piece.ResourceCount();
        if (_hapticFeedbackManager)
            _hapticFeedbackManager->Trigger(HapticType::Light);
        // The clamped ratio climbs from 0 to 1 as the unloading nears the fast phase: 1.2 s of a
        // 2.0 s limit gives 0.6.
        if (_audioManager)
            AudioHelper::TryPlay3DSound(*_audioManager, SoundType::LoaderDropRocksConverter,
                                        GetTransform().Position(), _nextRockConverterSoundTime, 1.0f,
                                        std::clamp(_interactTime / _settings->TimeToInstantExile, 0.0f, 1.0f),
                                        1.0f);
        if (IsInstantExile())
        {
            // Once fast, the unloading runs to the end even if the carrier drives away.
            co_await world.Tasks().NextStep(lifetime.Token());
            // Skips the time step below; the limit is already reached, so the pace holds until the
            // next OnInteract.
            continue;
        }
        co_await world.Tasks().Delay(_settings->TradeResourceDelay, bound.Token());
        _interactTime += _settings->TradeResourceDelay;
    }
}

engine::Task<> ConverterBuilding::CreateAsync(engine::CancellationToken token)
{
    engine::World& world = GetWorld();
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    // A run replaced by a newer one can leave its sound playing, so it is released before another
    // starts.
    FreeWorkingAudio();
    if (_audioManager)
    {
        float length = 0.0f;
        _converterWorkingAudio =
            _audioManager->Play3DSound(SoundType::ConverterWorking, GetTransform().Position(), length, true);
    }
    co_await world.Tasks().Delay(_settings->CreateResourceInitialDelay, bound.Token());
    while (!_collectedResources.empty())
    {
        co_await world.Tasks().Delay(_settings->CreateResourceDelay, bound.Token());
        // Checked again after the wait, since begin() of an empty map can't be read. The map is
        // ordered by kind, so the lowest kind is used up first, whatever order the rock came in.
        if (!_collectedResources.empty())
            CreateResource(_collectedResources.begin()->first);
    }
    _inGameDataContainer->ToggleConverterWorking(false);
    FreeWorkingAudio();
}

void ConverterBuilding::CreateResource(ExtractiveResourceType type)
{
    const ResourceConfig* config = _resourceSettings->GetResourceConfig(type);
    if (!config)
    {
        // Without a config the kind can never be converted; left in the map it would keep
        // CreateAsync looping forever.
        _collectedResources.erase(type);
        return;
    }
    if (_conveyor)
        _conveyor->Transfer(config->Type, config->RewardItem.RewardType);
    int& units = _collectedResources[type];
    // At least one unit goes each time, or a ConvertCount of 0 would never empty the entry. With
    // 12 units and a count of 5 the steps are 7, 2 and -3: three coins, the last from a short
    // batch.
    units -= std::max(1, config->ConvertCount);
    if (units <= 0)
        _collectedResources.erase(type);
}

void ConverterBuilding::FreeWorkingAudio()
{
    if (_converterWorkingAudio)
        _converterWorkingAudio->Free();
    _converterWorkingAudio = nullptr;
}
} // namespace game
