/*
 * Flies a pooled token to a target along a straight line with a height curve on top, then reports
 * the arrival and frees the token. Construct must come before Run, since the flight reads its
 * curve and duration from the settings. The target is held by reference and must outlive the
 * flight.
 */
#include "game/infrastructure/PooledCurrency.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/infrastructure/PooledCurrencySettings.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"

namespace game
{
void PooledCurrency::Construct(PooledCurrencySettings& pooledCurrencySettings)
{
    _pooledCurrencySettings = &pooledCurrencySettings;
}

void PooledCurrency::Run(engine::Transform& target, std::function<void()> callback)
{
    // The flight ends with a new flight, a return to the pool, or the token's destruction.
    engine::CancellationToken token =
        engine::CancellationSource::Linked(TaskUtil::RefreshToken(_token), DestroyToken()).Token();
    MoveAsync(target, std::move(callback), token).Forget();
}

void PooledCurrency::BeforeReturnToPool()
{
    PooledBehaviour::BeforeReturnToPool();
    TaskUtil::CancelToken(_token);
}

engine::Task<> PooledCurrency::MoveAsync(engine::Transform& target, std::function<void()> callback,
                                         engine::CancellationToken token)
{
    engine::Transform& self = GetTransform();
    const engine::Vec3 start = self.Position();
    const engine::Quat startRotation = self.Rotation();
    const PooledCurrencySettings& settings = *_pooledCurrencySettings;
    // The target is read anew at each step, so a moving one is followed. From height 0 to a target
    // at 2, p = 0.5 gives 1 on the line, and a curve value of 1.5 lifts it to 2.5.
    auto step = [&self, &target, &settings, start, startRotation](float p)
    {
        const float t = std::clamp(p, 0.0f, 1.0f);
        engine::Vec3 position = start + t * (target.Position() - start);
        position.y += settings.Curve.Evaluate(p);
        self.SetPositionAndRotation(position, engine::math::Nlerp(startRotation, target.Rotation(), t));
    };
    engine::Task<> flight = TaskExtensions::Lerp(GetWorld(), step, settings.FlyTime, nullptr, token);
    co_await flight;
    // The callback runs before Free, while the token is still out of the pool and cannot be handed
    // to another request.
    if (callback)
        callback();
    Free();
}
} // namespace game
