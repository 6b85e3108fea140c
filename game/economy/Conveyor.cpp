/*
 * Puts pooled coins on a fixed path. Awake records the positions of the points once, so moving
 * them later has no effect, and Transfer gives each coin its own copy before starting it.
 */
#include "game/economy/Conveyor.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/economy/CreatedResource.h"

namespace game
{
void Conveyor::Awake()
{
    for (engine::Transform* point : _points)
        _path.push_back(point->Position());
}

void Conveyor::Transfer(ExtractiveResourceType type, RewardType rewardType)
{
    const std::string* visual = _resourceSettings->GetCreatedResourceVisual(rewardType);
    if (!visual)
    {
        engine::Log::Error("Conveyor: no produced item for reward type " +
                           std::to_string(static_cast<int>(rewardType)));
        return;
    }
    // The pose is provisional; Setup moves the coin to the first point of the path.
    auto& coin =
        _poolManager->Get<CreatedResource>(*visual, engine::Vec3{0.0f}, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    coin.Setup(_path, type);
    coin.Run();
}
} // namespace game
