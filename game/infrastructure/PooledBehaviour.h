#pragma once
// [SECTION] PooledBehaviour: base of every short-lived object of a day (pieces, coins, sound
// emitters). The pool makes it once and hands it out again and again: Free() parks it inactive
// under the pool, SpawnFromPool() brings it back.
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "game/shared/PooledObjectType.h"

namespace engine
{
class Transform;
}

namespace game
{
class PooledBehaviour : public engine::Component
{
public:
    // Nothing of a site lies this low: an object below it has fallen off the site for good.
    static constexpr float FALL_LIMIT = -100.0f;

    // Every pooled object watches its height while it is out of the pool.
    PooledBehaviour() { SetTicking(engine::Tick::Step); }

    PooledObjectType Type() const { return _type; }
    float FreeTimeout() const { return _freeTimeout; }
    bool IsFree() const { return _isFree; }

    virtual void Prepare(engine::Transform& defaultParent, PooledObjectType pooledType);
    virtual void SpawnFromPool();
    virtual void BeforeReturnToPool();
    virtual void ReturnToPool();
    virtual void Init() {}
    virtual void Free();

protected:
    // A value above 0 starts a timed return of that length at once.
    void SetFreeTimeout(float seconds);
    // Sets the timeout without starting anything (a reset).
    void ResetFreeTimeout() { _freeTimeout = 0.0f; }
    void SetIsFree(bool isFree) { _isFree = isFree; }
    engine::Transform* DefaultParent() const { return _defaultParent; }

    void OnDisable() override;
    void FixedUpdate() override;
    // Once, when the object has fallen below FALL_LIMIT: it goes back to its pool.
    virtual void OnFellOffSite() { Free(); }

    PooledObjectType _type = PooledObjectType::FreeOnBattleEnd;
    float _freeTimeout = 0.0f;

private:
    void StartTimedReturn();

    engine::Transform* _defaultParent = nullptr;
    bool _isFree = false;
    std::optional<engine::CancellationSource> _timedReturn;
};
} // namespace game
