/*
 * Rebuilds a distance label from the number of destroyed walls, on Start and again whenever a wall
 * leaves the row. Once the row is empty it deactivates its own object. Construct has to run before
 * OnEnable, otherwise there is no row to subscribe to.
 */
#include "game/drilling/BoerDistanceController.h"

#include "engine/core/GameObject.h"
#include "game/drilling/WallContainer.h"
#include "game/progress/ILevelData.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/TextFormat.h"

namespace game
{
void BoerDistanceController::Construct(ILevelData& levelData, InGameDataContainer& inGameDataContainer)
{
    _levelData = &levelData;
    _inGameDataContainer = &inGameDataContainer;
}

// Does not rebuild the label, so new values show only after the next Refresh.
void BoerDistanceController::SetValues(int initialValue, int valuePerDestroyedWall)
{
    _initialValue = initialValue;
    _valuePerDestroyedWall = valuePerDestroyedWall;
}

void BoerDistanceController::OnEnable()
{
    WallContainer* walls = _inGameDataContainer ? _inGameDataContainer->WallContainer() : nullptr;
    if (walls)
        _container.Subscribe(walls->Walls().ObserveRemove(),
                             [this](const engine::CollectionRemoveEvent<Wall*>&) { Refresh(); });
}

void BoerDistanceController::OnDisable()
{
    _container.FreeAllSubscribers();
}

void BoerDistanceController::Start()
{
    Refresh();
}

void BoerDistanceController::Refresh()
{
    const int destroyed = _levelData ? _levelData->DestroyedWallCount().Value() : 0;
    // With the defaults 120 and 40, three destroyed walls give 120 + 3 * 40 = 240.
    _wayDistanceLabel =
        TextFormat::Format(_distanceFormat, _initialValue + destroyed * _valuePerDestroyedWall);
    WallContainer* walls = _inGameDataContainer ? _inGameDataContainer->WallContainer() : nullptr;
    // A missing row leaves the board active; only an existing, empty one hides it.
    if (walls && walls->Walls().Count() == 0)
        Owner().SetActive(false);
}
} // namespace game
