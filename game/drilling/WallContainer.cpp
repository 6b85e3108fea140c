/*
 * Lays out the day's walls, publishes the active one in InGameDataContainer and reports progress.
 * Construct must come first, since Awake builds the row from what it stores; OnEnable then
 * subscribes to the built walls and pieces, and Start activates the first walls. After that events
 * drive the work: a destroyed wall can bring a later one into play, and the last one clears the
 * current boer. Broken parts and destroyed walls are counted per boer and sent as one analytics
 * event when the boer is cleared.
 */
#include "game/drilling/WallContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/drilling/IDestructible.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/drilling/Wall.h"
#include "game/museum/ExhibitController.h"
#include "game/transit/ICollectable.h"

namespace game
{
void WallContainer::Construct(IProgressData& progressData, ILevelData& levelData,
                              LevelFlowController& levelFlowController, IAnalyticsService* analyticsService,
                              InGameDataContainer& inGameDataContainer, WallSettings& wallSettings,
                              ExhibitController* exhibitController, LevelSettings& levelSettings)
{
    _progressData = &progressData;
    _levelData = &levelData;
    _levelFlowController = &levelFlowController;
    _analyticsService = analyticsService;
    _inGameDataContainer = &inGameDataContainer;
    _wallSettings = &wallSettings;
    _exhibitController = exhibitController;
    _levelSettings = &levelSettings;
}

void WallContainer::Awake()
{
    _inGameDataContainer->SetWallContainer(this);
    BuildRow();
}

void WallContainer::BuildRow()
{
    const LevelConfig& config = _levelSettings->GetLevelConfig();
    // The full configured count, with earlier destroyed walls included, so it can exceed the
    // number built here.
    _initialWallCount = static_cast<int>(config.WallConfigs.size());
    // Walls destroyed earlier in the same day are not rebuilt; the others keep their places.
    for (int i = std::max(0, _levelData->DestroyedWallCount().Value()); i < _initialWallCount; ++i)
    {
        const LevelWallConfig& wallConfig = config.WallConfigs[static_cast<std::size_t>(i)];
        engine::GameObject* object =
            GetWorld().Templates().Instantiate(_wallSettings->GetWall(wallConfig.WallType), &GetTransform());
        Wall* wall = object ? object->GetComponentInChildren<Wall>(true) : nullptr;
        // A wall that can't be made is skipped and leaves a gap; later walls don't move up.
        if (!wall)
            continue;
        wall->Setup(wallConfig.CanSpawnFossil);
        // The place comes from the wall's number in the config. With 5 configs, 2 walls already
        // destroyed and the default step of 6 along z, walls 2, 3 and 4 stand at z = 12, 18 and
        // 24.
        object->GetTransform().SetLocalPosition(BoerMovementDirection * static_cast<float>(i));
    }
    // Indices count from 0 over the walls found under this object, so the three walls of that
    // example get 0, 1 and 2.
    int n = 0;
    for (Wall* wall : Owner().GetComponentsInChildren<Wall>(true))
    {
        for (IExtractiveResource* piece : wall->Owner().GetComponentsInChildren<IExtractiveResource>(true))
            _extractiveResource.push_back(piece);
        _walls.Add(wall);
        _builtWalls.push_back(wall);
        wall->Setup(n++);
    }
    // Fossil parts are hidden in the fossil walls once the museum's model provides them.
}

void WallContainer::OnEnable()
{
    for (Wall* wall : _walls)
    {
        _destroyedHandlers.emplace_back(
            wall, wall->Destroyed.Subscribe([this](Wall& destroyed) { OnWallDestroyed(destroyed); }));
        _brokeHandlers.push_back(
            wall->BrokeStarted.Subscribe([this](Wall&, IDestructible&) { ++_destroyedWallPartCount; }));
    }
    for (IExtractiveResource* piece : _extractiveResource)
        _collectedHandlers.push_back(piece->Collectable().Collected().Subscribe(
            [this](ICollectable& collected) { OnCollected(collected); }));
    _boerChanged = _inGameDataContainer->CurrentBoer().Subscribe([this](BoerController* const& boer)
                                                                 { OnBoerChanged(boer); });
}

void WallContainer::OnDisable()
{
    _destroyedHandlers.clear();
    _brokeHandlers.clear();
    _collectedHandlers.clear();
    _boerChanged.Dispose();
}

void WallContainer::Start()
{
    // Clamped at both ends: 3 walls with ActiveWallCount 5 activate 3, and a negative setting
    // activates none.
    const int count = std::min(_walls.Count(), std::max(0, _wallSettings->ActiveWallCount));
    for (int i = 0; i < count; ++i)
        ActivateWall(*_walls[i]);
}

void WallContainer::OnDestroy()
{
    Wall* active = _inGameDataContainer->ActiveWall().Value();
    // _builtWalls never shrinks, so a wall already dropped from _walls is still recognised. Only
    // addresses are compared, so the wall itself is not touched.
    if (active && std::find(_builtWalls.begin(), _builtWalls.end(), active) != _builtWalls.end())
        _inGameDataContainer->SetWall(nullptr);
    // Cleared only while it still points here, so a container registered later keeps its place.
    if (_inGameDataContainer->WallContainer() == this)
        _inGameDataContainer->SetWallContainer(nullptr);
}

void WallContainer::ActivateWall(Wall& wall)
{
    if (_analyticsService)
        _analyticsService->TrackStart(wall.Index());
    wall.Activate();
    _inGameDataContainer->SetWall(&wall);
}

void WallContainer::OnCollected(ICollectable& collectable)
{
    // The event hands over an ICollectable, so the piece is found by comparing the address of its
    // collectable part.
    auto it = std::find_if(_extractiveResource.begin(), _extractiveResource.end(),
                           [&collectable](IExtractiveResource* piece)
                           { return &piece->Collectable() == &collectable; });
    if (it != _extractiveResource.end())
        _extractiveResource.erase(it);
}

void WallContainer::OnBoerChanged(BoerController* boer)
{
    // A new boer starts a new session with both counts at zero. Clearing the boer reports the
    // session, but only once the level has started.
    if (boer)
    {
        _destroyedWallPartCount = 0;
        _destroyedWallCount = 0;
        _progressData->IncrementBoeringSession();
    }
    else if (_levelFlowController->IsStarted() && _analyticsService)
    {
        _analyticsService->TrackBoeringSessionEvent(_progressData->BoeringSession().Value(),
                                                    _destroyedWallPartCount, _destroyedWallCount);
    }
}

void WallContainer::OnWallDestroyed(Wall& wall)
{
    // Counted before anything else, so a session report set off by clearing the boer below
    // includes this wall.
    ++_destroyedWallCount;
    if (_analyticsService)
        _analyticsService->TrackFinish();
    const auto& items = _walls.Items();
    auto found = std::find(items.begin(), items.end(), &wall);
    Wall* next = nullptr;
    if (found != items.end())
    {
        // The position must be read before Remove shifts the row. With ActiveWallCount 1 and walls
        // A, B, C, destroying A gives p = 0, so B is next and the row becomes B, C.
        const int p = static_cast<int>(found - items.begin());
        if (p + _wallSettings->ActiveWallCount < _walls.Count())
            next = _walls[p + _wallSettings->ActiveWallCount];
    }
    _levelData->DestroyWall();
    if (next)
        ActivateWall(*next);
    // ActivateWall has already published a next wall; this call matters when there is none, as it
    // stops the container pointing at the destroyed wall.
    _inGameDataContainer->SetWall(next);
    _walls.Remove(&wall);
    auto handler = std::find_if(_destroyedHandlers.begin(), _destroyedHandlers.end(),
                                [&wall](const auto& entry) { return entry.first == &wall; });
    if (handler != _destroyedHandlers.end())
        _destroyedHandlers.erase(handler);
    if (_walls.Count() == 0)
        _inGameDataContainer->SetBoer(nullptr);
}
} // namespace game
