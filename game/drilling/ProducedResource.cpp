/*
 * Sends a mined piece along two conveyor paths in turn. Setup places it at the start and launches
 * Ride, which moves it at a separate speed on each part and then runs the callback.
 */
#include "game/drilling/ProducedResource.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"

namespace game
{
void ProducedResource::Awake()
{
    ExtractiveResource::Awake();
    // Read once here, so the settings must be injected before Awake; otherwise the count stays at
    // 1.
    if (_mineSettings)
        _resourceCount = _mineSettings->ResourceCountInSingleModel;
}

void ProducedResource::SpawnFromPool()
{
    ExtractiveResource::SpawnFromPool();
    // The ride writes the transform directly, so gravity and collisions are kept off from the
    // moment of spawning.
    TogglePhysics(false);
}

void ProducedResource::Setup(ExtractiveResourceType resourceType, std::vector<engine::Vec3> path,
                             std::vector<engine::Vec3> secondPartPath, std::function<void()> callback)
{
    _resourceType = resourceType;
    // Two points are needed for a direction: a path from (0,0,0) to (0,0,2) turns the piece along
    // +Z. A single point sets only the position.
    if (path.size() >= 2)
        GetTransform().SetPositionAndRotation(path[0], engine::math::LookRotation(path[1] - path[0]));
    else if (!path.empty())
        GetTransform().SetPosition(path[0]);
    // A pooled piece can be set up again, so the token of its previous ride is replaced first.
    engine::CancellationToken token = TaskUtil::RefreshToken(_rideToken);
    Ride(std::move(path), std::move(secondPartPath), std::move(callback), token).Forget();
}

engine::Task<> ProducedResource::Ride(std::vector<engine::Vec3> path,
                                      std::vector<engine::Vec3> secondPartPath,
                                      std::function<void()> callback, engine::CancellationToken token)
{
    // Lives in the coroutine's frame, so the reference below stays valid across the awaits.
    const MineSettings defaults;
    const MineSettings& settings = _mineSettings ? *_mineSettings : defaults;
    // Either a new Setup or the destruction of the piece cancels this token.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    engine::Task<> first = TaskExtensions::MoveByPath(GetWorld(), GetTransform(), std::move(path),
                                                      settings.ConveyorMovementSpeed,
                                                      settings.ConveyorRotationSpeed, bound.Token());
    co_await first;
    engine::Task<> second = TaskExtensions::MoveByPath(GetWorld(), GetTransform(), std::move(secondPartPath),
                                                       settings.ConveyorSecondPartMovementSpeed,
                                                       settings.ConveyorRotationSpeed, bound.Token());
    co_await second;
    // Keeps the callback from running for a ride that was cancelled.
    bound.Token().ThrowIfCancelled();
    if (callback)
        callback();
}
} // namespace game
