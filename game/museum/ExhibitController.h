#pragma once
// [SECTION] ExhibitController: the run's fossil rules. Which exhibit is on display, which of its parts
// are still hidden in the walls (rebuilt before each day), and the parts freed during a day that
// count as handed to the museum when the day ends.
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/museum/IFossilResource.h"
// Complete types for the container's injection of Construct.
#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/museum/ExhibitSettings.h"
#include "game/progress/IProgressData.h"
#include "game/settings/MuseumSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
class LevelFlowController;

class ExhibitController
{
public:
    // Without the remote service the museum's opening day comes from its settings.
    void Construct(engine::World& world, LevelFlowController& levelFlowController,
                   IProgressData& progressData, ExhibitSettings* exhibitSettings,
                   InGameDataContainer* dataContainer, IRemoteConfigService* remoteConfigService,
                   MuseumSettings* museumSettings);
    // Both do nothing on an object the container has not injected.
    void Initialize();
    void Dispose();

    bool IsMuseumUnlocked() const;
    // The first exhibit not fully assembled, in display order; the last one once all are.
    ExhibitType CurrentExhibitType() const;
    // Parts neither collected nor delivered, earlier exhibits first; the day's walls take them from
    // the front.
    const std::vector<const FossilPreset*>& LockedFossils() const { return _lockedFossils; }
    std::vector<const FossilPreset*>& LockedFossils() { return _lockedFossils; }

    bool IsExhibitFullyAssembled(ExhibitType type) const;
    bool IsExhibitFullyCollected(ExhibitType type) const;
    bool IsExhibitUnlocked(ExhibitType type) const;
    bool IsFossilDelivered(ExhibitType type, FossilPartType part) const;
    bool IsFossilCollected(ExhibitType type, FossilPartType part) const;
    bool IsGiftAvailable(ExhibitType type) const;
    int CollectedFossilCount(ExhibitType type) const;
    int DeliveredFossilCount(ExhibitType type) const;
    int MaxFossilCount(ExhibitType type) const;
    // Parts of the exhibit riding in the loader's fossil container right now.
    int CollectedByPlayerFossilCount(ExhibitType type) const;

    // Rolls the exhibit's spawn chance; on success `fossil` is a new part object.
    bool TryPrepareFossil(ExhibitType type, FossilPartType part, IFossilResource*& fossil);
    // Makes the part from its template through the project container; null, with a logged error,
    // when the part has no preset or its template makes no fossil part.
    IFossilResource* PrepareFossil(ExhibitType type, FossilPartType part);

    // Run before each day (the level flow's PreLoaded); public for the day's own checks.
    void RebuildLockedFossils();

private:
    void DeliverCollectedFossils();
    static int SetSize(const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>& sets,
                       ExhibitType type);
    static bool SetHas(const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>& sets,
                       ExhibitType type, FossilPartType part);

    engine::World* _world = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    IProgressData* _progressData = nullptr;
    ExhibitSettings* _exhibitSettings = nullptr;
    InGameDataContainer* _dataContainer = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    MuseumSettings* _museumSettings = nullptr;
    std::vector<const FossilPreset*> _lockedFossils;
    engine::Subscription _preLoaded;
    engine::Subscription _finished;
};
} // namespace game
