/*
 * Declares the component that owns the bookkeeping for the row, while the wall objects themselves
 * live under its transform. Construct stores the services and must run before Awake, which
 * dereferences several of them. The private handlers keep the lists and counters in step with
 * events, and the public getters give read-only views of that state.
 */
#pragma once
// [SECTION] WallContainer: the day's row of walls. Builds the walls the day still has, keeps the
// standing ones, decides which is active, and reports each destroyed wall.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/Subscription.h"
#include "game/config/LevelSettings.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/services/IAnalyticsService.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"

namespace game
{
class ExhibitController;
class ICollectable;
class IDestructible;
class IExtractiveResource;
class TNTController;
class Wall;

class WallContainer : public engine::Component
{
public:
    explicit WallContainer(engine::Vec3 boerMovementDirection = {0.0f, 0.0f, 6.0f})
        : BoerMovementDirection(boerMovementDirection)
    {
    }

    void Construct(IProgressData& progressData, ILevelData& levelData,
                   LevelFlowController& levelFlowController, IAnalyticsService* analyticsService,
                   InGameDataContainer& inGameDataContainer, WallSettings& wallSettings,
                   ExhibitController* exhibitController, LevelSettings& levelSettings);

    // Standing walls only; each one leaves when it is destroyed, so positions here shift during
    // the day and are not wall indices.
    const engine::IReadOnlyReactiveCollection<Wall*>& Walls() const { return _walls; }
    // Pieces of the built walls not yet collected; the reference shows later removals.
    const std::vector<IExtractiveResource*>& ExtractiveResources() const { return _extractiveResource; }
    int InitialWallCount() const { return _initialWallCount; }
    // Both destroyed counts restart when a new boer is set, so they cover one session and not the
    // whole day.
    int DestroyedWallPartCount() const { return _destroyedWallPartCount; }
    int DestroyedWallCount() const { return _destroyedWallCount; }

    TNTController* Tnt = nullptr;
    // Offset from one wall to the next. BuildRow multiplies it by the wall's number, so its length
    // is the spacing as well as its direction.
    engine::Vec3 BoerMovementDirection;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The day's blackboard must not keep pointing at walls that are gone.
    void OnDestroy() override;

private:
    void BuildRow();
    void ActivateWall(Wall& wall);
    void OnWallDestroyed(Wall& wall);
    void OnCollected(ICollectable& collectable);
    void OnBoerChanged(BoerController* boer);

    engine::ReactiveCollection<Wall*> _walls;
    int _destroyedWallPartCount = 0;
    int _destroyedWallCount = 0;
    int _initialWallCount = 0;
    std::vector<IExtractiveResource*> _extractiveResource;
    // Every wall registered by BuildRow, destroyed or not. Entries may outlive their walls, so
    // compare them but don't dereference them.
    std::vector<Wall*> _builtWalls;
    // Subscriptions end safely when a wall or a carried piece goes first.
    std::vector<std::pair<Wall*, engine::Subscription>> _destroyedHandlers;
    // Held only to keep the subscriptions alive; OnDisable clears them and OnEnable makes them
    // again.
    std::vector<engine::Subscription> _brokeHandlers;
    std::vector<engine::Subscription> _collectedHandlers;
    engine::Subscription _boerChanged;

    IProgressData* _progressData = nullptr;
    ILevelData* _levelData = nullptr;
    LevelFlowController* _levelFlowController = nullptr;
    // May be null, unlike the services Construct takes by reference; check it before each use.
    IAnalyticsService* _analyticsService = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    WallSettings* _wallSettings = nullptr;
    ExhibitController* _exhibitController = nullptr;
    LevelSettings* _levelSettings = nullptr;
};
} // namespace game
