#include "game/museum/ExhibitController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerController.h"
#include "game/shell/LevelFlowController.h"
#include "game/transit/IFossilBackpack.h"

namespace game
{
void ExhibitController::Construct(engine::World& world, LevelFlowController& levelFlowController,
                                  IProgressData& progressData, ExhibitSettings* exhibitSettings,
                                  InGameDataContainer* dataContainer,
                                  IRemoteConfigService* remoteConfigService, MuseumSettings* museumSettings)
{
    _world = &world;
    _levelFlowController = &levelFlowController;
    _progressData = &progressData;
    _exhibitSettings = exhibitSettings;
    _dataContainer = dataContainer;
    _remoteConfigService = remoteConfigService;
    _museumSettings = museumSettings;
}

void ExhibitController::Initialize()
{
    if (!_levelFlowController)
        return;
    _preLoaded = _levelFlowController->PreLoaded.Subscribe([this] { RebuildLockedFossils(); });
    _finished = _levelFlowController->Finished.Subscribe([this](bool) { DeliverCollectedFossils(); });
}

void ExhibitController::Dispose()
{
    _preLoaded.Dispose();
    _finished.Dispose();
}

// [Exhibits]

bool ExhibitController::IsMuseumUnlocked() const
{
    if (!_progressData)
        return false;
    const int unlockLevelIndex = _remoteConfigService ? _remoteConfigService->MuseumUnlockLevelIndex()
                                 : _museumSettings    ? _museumSettings->UnlockLevelIndex
                                                      : MuseumSettings().UnlockLevelIndex;
    return _progressData->LevelIndex() >= unlockLevelIndex;
}

ExhibitType ExhibitController::CurrentExhibitType() const
{
    const ExhibitPreset* last = nullptr;
    if (_exhibitSettings)
    {
        for (const ExhibitGroupPreset& group : _exhibitSettings->ExhibitGroupPresets)
        {
            for (const ExhibitPreset& exhibit : group.ExhibitPresets)
            {
                if (!IsExhibitFullyAssembled(exhibit.Type))
                    return exhibit.Type;
                last = &exhibit;
            }
        }
    }
    return last ? last->Type : ExhibitType::Mammoth;
}

bool ExhibitController::IsExhibitFullyAssembled(ExhibitType type) const
{
    if (!_progressData || !_exhibitSettings || !_exhibitSettings->GetExhibitPreset(type))
        return false;
    return _progressData->DeliveredFossils().ContainsKey(type) &&
           DeliveredFossilCount(type) == MaxFossilCount(type);
}

bool ExhibitController::IsExhibitFullyCollected(ExhibitType type) const
{
    return DeliveredFossilCount(type) + CollectedFossilCount(type) == MaxFossilCount(type);
}

bool ExhibitController::IsExhibitUnlocked(ExhibitType type) const
{
    return CurrentExhibitType() == type || IsExhibitFullyAssembled(type);
}

bool ExhibitController::IsFossilDelivered(ExhibitType type, FossilPartType part) const
{
    return _progressData && SetHas(_progressData->DeliveredFossils(), type, part);
}

bool ExhibitController::IsFossilCollected(ExhibitType type, FossilPartType part) const
{
    return _progressData && SetHas(_progressData->CollectedFossils(), type, part);
}

bool ExhibitController::IsGiftAvailable(ExhibitType type) const
{
    if (!_progressData)
        return false;
    const std::vector<ExhibitType>& gifts = _progressData->AvailableExhibitGifts().Items();
    return std::find(gifts.begin(), gifts.end(), type) != gifts.end();
}

int ExhibitController::CollectedFossilCount(ExhibitType type) const
{
    return _progressData ? SetSize(_progressData->CollectedFossils(), type) : 0;
}

int ExhibitController::DeliveredFossilCount(ExhibitType type) const
{
    return _progressData ? SetSize(_progressData->DeliveredFossils(), type) : 0;
}

int ExhibitController::MaxFossilCount(ExhibitType type) const
{
    const ExhibitPreset* exhibit = _exhibitSettings ? _exhibitSettings->GetExhibitPreset(type) : nullptr;
    return exhibit ? static_cast<int>(exhibit->FossilPresets.size()) : 0;
}

int ExhibitController::CollectedByPlayerFossilCount(ExhibitType type) const
{
    game::PlayerController* player = _dataContainer ? _dataContainer->PlayerController() : nullptr;
    IFossilBackpack* fossils = player ? player->Backpack().FossilContainer() : nullptr;
    if (!fossils)
        return 0;
    const std::vector<IFossilResource*>& carried = fossils->CollectedFossilResources().Items();
    return static_cast<int>(std::count_if(carried.begin(), carried.end(),
                                          [type](const IFossilResource* fossil)
                                          { return fossil && fossil->Type() == type; }));
}

int ExhibitController::SetSize(
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>& sets, ExhibitType type)
{
    const std::set<FossilPartType>* parts = sets.Find(type);
    return parts ? static_cast<int>(parts->size()) : 0;
}

bool ExhibitController::SetHas(
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>& sets, ExhibitType type,
    FossilPartType part)
{
    const std::set<FossilPartType>* parts = sets.Find(type);
    return parts && parts->count(part) != 0;
}

// [Parts in the walls]

void ExhibitController::RebuildLockedFossils()
{
    _lockedFossils.clear();
    if (!_exhibitSettings || !_progressData)
        return;
    for (const ExhibitGroupPreset& group : _exhibitSettings->ExhibitGroupPresets)
    {
        for (const ExhibitPreset& exhibit : group.ExhibitPresets)
        {
            for (const FossilPreset& fossil : exhibit.FossilPresets)
            {
                if (!IsFossilCollected(exhibit.Type, fossil.PartType) &&
                    !IsFossilDelivered(exhibit.Type, fossil.PartType))
                    _lockedFossils.push_back(&fossil);
            }
        }
    }
}

bool ExhibitController::TryPrepareFossil(ExhibitType type, FossilPartType part, IFossilResource*& fossil)
{
    fossil = nullptr;
    const ExhibitPreset* exhibit = _exhibitSettings ? _exhibitSettings->GetExhibitPreset(type) : nullptr;
    if (!exhibit || !_world)
        return false;
    const float roll = _world->GetRandom().Value();
    if (exhibit->SpawnProbability < roll)
        return false;
    fossil = PrepareFossil(type, part);
    return fossil != nullptr;
}

IFossilResource* ExhibitController::PrepareFossil(ExhibitType type, FossilPartType part)
{
    const FossilPreset* preset = _exhibitSettings ? _exhibitSettings->GetFossilPreset(type, part) : nullptr;
    if (!preset || !_world)
    {
        engine::Log::Error("ExhibitController: no fossil preset for " + EnumToString(type) + " " +
                           EnumToString(part));
        return nullptr;
    }
    engine::GameObject* object = _world->Templates().Instantiate(preset->FossilResource);
    IFossilResource* fossil = object ? object->GetComponentInChildren<IFossilResource>(true) : nullptr;
    if (object && !fossil)
    {
        engine::Log::Error("ExhibitController: the template \"" + preset->FossilResource +
                           "\" makes no fossil part");
        _world->DestroyImmediate(*object);
    }
    return fossil;
}

// [End of the day]

void ExhibitController::DeliverCollectedFossils()
{
    // A copy: every delivery changes the collected sets.
    const std::map<ExhibitType, std::set<FossilPartType>> collected =
        _progressData->CollectedFossils().Items();
    for (const auto& [exhibit, parts] : collected)
    {
        for (FossilPartType part : parts)
            _progressData->DeliverFossil(exhibit, part);
    }
}
} // namespace game
