/*
 * Breaks a rock chunk by releasing its nuggets one at a time instead of wearing down health. Once
 * OnDestroyed runs, the chunk raises the inherited event, waits, shrinks and is deactivated.
 */
#include "game/drilling/DestructibleMine.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureShard.h"
#include "game/drilling/AttachableResource.h"
#include "game/infrastructure/TaskExtensions.h"

namespace game
{
namespace
{
// Holds references across its awaits, so the caller passes the chunk's own destroy token as the
// lifetime.
engine::Task<> Hide(engine::World& world, engine::GameObject& chunk, engine::CancellationToken lifetime)
{
    co_await world.Tasks().Delay(DestructibleMine::HIDE_DELAY, lifetime);
    engine::Transform& transform = chunk.GetTransform();
    auto shrink = [&transform](float p) { transform.SetLocalScale(engine::Vec3{1.0f - std::min(p, 1.0f)}); };
    engine::Task<> scaling =
        TaskExtensions::Lerp(world, shrink, DestructibleMine::HIDE_TIME, nullptr, lifetime);
    co_await scaling;
    chunk.SetActive(false);
}
} // namespace

// Ignores the damage amount. With two nuggets the first hit returns false, the second returns
// true, and a third finds the list empty and calls OnDestroyed.
bool DestructibleMine::TryDestroy(int)
{
    if (_mineResources.empty())
    {
        OnDestroyed();
        return true;
    }
    MineResource* nugget = _mineResources.front();
    // Taken off the list before TryExtract, so code reached from that call no longer sees this
    // nugget.
    _mineResources.erase(_mineResources.begin());
    nugget->TryExtract();
    return _mineResources.empty();
}

void DestructibleMine::OnDestroyed()
{
    DestructibleExtractiveResource::OnDestroyed();
    Hide(GetWorld(), Owner(), DestroyToken()).Forget();
}

void DestructibleMine::Wall_Destroyed(Wall&)
{
    OnDestroyed();
}

void DestructibleMine::OnShardActivated(engine::FractureShard& shard, engine::FractureRoot&)
{
    if (!_mineResources.empty() && _rigidbody && shard.GetRigidBody() == _rigidbody)
        OnDestroyed();
}
} // namespace game
