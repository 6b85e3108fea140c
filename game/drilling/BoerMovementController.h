#pragma once
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "game/infrastructure/SubscriptionContainer.h"

namespace engine
{
class Transform;
}

namespace game
{
class BoerController;
class BoerSettings;
class ILevelData;
class InGameDataContainer;
class Wall;
class WallContainer;

// Moves the drilling machine itself: slides its body up to the wall when it is manned and back
// when it is left, advances the whole machine one wall spacing after each fallen wall, and drives
// it away along its finishing path once the last wall is down.
class BoerMovementController
{
public:
    BoerMovementController(engine::Transform& transform, BoerController& boerController,
                           std::vector<engine::Vec3> finishPath);

    // The day's wall row is a scene object: it is found through the blackboard.
    void Construct(ILevelData& levelData, BoerSettings& boerSettings,
                   InGameDataContainer& inGameDataContainer);
    void Init();

    bool IsFinishing() const { return _isFinishing; }

private:
    void OnActiveChanged(bool isActive);
    void OnWallDestroyed(Wall& wall);
    void MoveBody(engine::Vec3 target);
    void StartFinish();

    SubscriptionContainer _container;
    std::vector<std::pair<const Wall*, engine::Subscription>> _wallSubscriptions;
    engine::Vec3 _initialPosition{0.0f};
    std::vector<engine::Vec3> _finishPath;
    engine::Transform& _transform;
    BoerController& _boerController;
    ILevelData* _levelData = nullptr;
    BoerSettings* _boerSettings = nullptr;
    WallContainer* _wallContainer = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    bool _isFinishing = false;
};
} // namespace game
