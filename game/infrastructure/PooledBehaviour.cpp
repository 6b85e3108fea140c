/*
 * Moves an object between use and its pool by switching its active state and its free flag. A
 * return can come from a direct Free, from the timer or from a fall below the height limit, and
 * all three end in Free unless a subclass overrides the fall handler.
 */
#include "game/infrastructure/PooledBehaviour.h"

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/infrastructure/TaskUtil.h"

namespace game
{
namespace
{
engine::Task<> ReturnAfter(engine::World& world, PooledBehaviour& pooled, float seconds,
                           engine::CancellationToken token)
{
    co_await world.Tasks().Delay(seconds, token);
    pooled.Free();
}
} // namespace

void PooledBehaviour::Prepare(engine::Transform& defaultParent, PooledObjectType pooledType)
{
    _defaultParent = &defaultParent;
    _type = pooledType;
}

void PooledBehaviour::SpawnFromPool()
{
    Owner().SetActive(true);
    _isFree = false;
    // Comes after the activation, because StartTimedReturn does nothing on an inactive object. A
    // timeout stored while the object was parked starts to count here.
    if (_freeTimeout > 0.0f)
        StartTimedReturn();
}

void PooledBehaviour::BeforeReturnToPool()
{
    if (_defaultParent)
        GetTransform().SetParent(_defaultParent, true);
}

void PooledBehaviour::ReturnToPool()
{
    Owner().SetActive(false);
}

void PooledBehaviour::Free()
{
    // The hook runs while the object can still be active; the deactivation that follows brings
    // OnDisable, which cancels a pending timed return.
    BeforeReturnToPool();
    ReturnToPool();
    _isFree = true;
}

void PooledBehaviour::SetFreeTimeout(float seconds)
{
    _freeTimeout = seconds;
    if (seconds > 0.0f)
        StartTimedReturn();
}

void PooledBehaviour::OnDisable()
{
    // A parked object must not free itself later, when it may already be in use again.
    TaskUtil::CancelToken(_timedReturn);
}

void PooledBehaviour::FixedUpdate()
{
    // A height of -100.5 triggers the return, exactly -100 does not. The free flag keeps a parked
    // object from being returned again.
    if (!_isFree && GetTransform().Position().y < FALL_LIMIT)
        OnFellOffSite();
}

void PooledBehaviour::StartTimedReturn()
{
    if (!Owner().IsActiveInHierarchy())
        return;
    engine::CancellationToken own = TaskUtil::RefreshToken(_timedReturn);
    ReturnAfter(GetWorld(), *this, _freeTimeout, own).Forget();
}
} // namespace game
