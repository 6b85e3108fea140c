/*
 * Moves collectables along a local slide, a chase or an arc. The slide is a tween sequence, or an
 * immediate snap when there is no tween manager or no positive time. The chase and the two arcs
 * build a step function from progress to position and pass it to Fly, which runs it under a linked
 * cancellation token and calls back at the end. The arcs also start a separate scale change beside
 * the flight. Step functions and callbacks hold references, so the collectable and any target must
 * outlive the movement.
 */
#include "game/transit/CollectableHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/transit/BezierHelper.h"

namespace game
{
namespace
{
constexpr float MIN_NORMAL_LENGTH = 1e-5f;

const engine::AnimationCurve* CurveOrLinear(const engine::AnimationCurve& curve)
{
    // Returns the address of the caller's curve, so that curve must live as long as the pointer is
    // used; null stands for no curve.
    return curve.IsEmpty() ? nullptr : &curve;
}

engine::World& WorldOf(ICollectable& collectable)
{
    return collectable.Transform().Owner().GetWorld();
}

// Runs one flight: a lerp on the physics step, bound to the flight token and to the object's life.
engine::Task<> Fly(engine::World& world, ICollectable& collectable, std::function<void(float)> step,
                   float time, const engine::AnimationCurve* curve, engine::CancellationToken token,
                   ICollectable::Callback callback)
{
    // Either source ends the flight, so the step doesn't go on writing to a transform whose owner
    // is destroyed.
    engine::CancellationSource bound =
        engine::CancellationSource::Linked(token, collectable.Transform().Owner().DestroyToken());
    engine::Task<> lerp = TaskExtensions::Lerp(world, std::move(step), time, curve, bound.Token());
    co_await lerp;
    if (callback)
        callback(collectable);
}

// Runs beside the flight and reports to nobody; without a tween manager or a positive time it sets
// the end scale at once.
void ScaleAlong(engine::World& world, engine::Transform& transform, engine::Vec3 to, float time,
                const engine::AnimationCurve& curve)
{
    auto* tweens = world.Service<engine::TweenManager>();
    if (!tweens || time <= 0.0f)
    {
        transform.SetLocalScale(to);
        return;
    }
    engine::Tween scale = tweens->Scale(transform, to, time);
    if (!curve.IsEmpty())
        scale.SetEase(curve);
    scale.SetLink(transform.Owner());
}
} // namespace

// The cross product shrinks to zero when d and r are parallel or d is zero, and dividing by that
// length would give no usable direction. For d = (2, 0, 0) and r = (0, 1, 0), n is (0, 0, 2) and
// the result (0, 0, 1).
engine::Vec3 CollectableHelper::BulgeNormal(engine::Vec3 d, engine::Vec3 r)
{
    const engine::Vec3 n = glm::cross(d, r);
    const float length = glm::length(n);
    return length > MIN_NORMAL_LENGTH ? n / length : engine::Vec3{0.0f};
}

engine::Vec3 CollectableHelper::RandomOnUnitSphere(engine::Random& random)
{
    // Uniform on the sphere: a uniform height and a uniform angle around it.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 6.2831853f);
    // Radius of the circle at height z: 0.6 gives 0.8. The max keeps a rounding error from putting
    // a negative number under the root.
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

void CollectableHelper::SetupLocalMove(ICollectable& collectable, engine::Vec3 position, SequenceType type,
                                       const CollectableMovementSettings& movementSettings,
                                       ICollectable::Callback callback)
{
    engine::Transform& transform = collectable.Transform();
    engine::Vec3 scale{1.0f};
    bool resetRotation = true;
    switch (type)
    {
    case SequenceType::LocalMove:
        scale = movementSettings.LocalCollectFinalScale;
        // This kind keeps the rotation and takes its end scale from the settings; the other two
        // turn to identity and end at scale 1 or 0.
        resetRotation = false;
        break;
    case SequenceType::LocalMoveWithResetRotationAndScale:
        break;
    case SequenceType::LocalMoveWithResetRotationAndZeroScale:
        scale = engine::Vec3{0.0f};
        break;
    default:
        // Nothing to move: the empty sequence completes at once.
        if (callback)
            callback(collectable);
        return;
    }
    auto* tweens = WorldOf(collectable).Service<engine::TweenManager>();
    const float time = movementSettings.LocalMoveTime;
    // On this path the callback runs before the method returns, so callers can't count on it
    // coming later.
    if (!tweens || time <= 0.0f)
    {
        transform.SetLocalPosition(position);
        transform.SetLocalScale(scale);
        if (resetRotation)
            transform.SetLocalRotation(engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        if (callback)
            callback(collectable);
        return;
    }
    engine::Sequence sequence = tweens->CreateSequence();
    sequence.Append(tweens->LocalMove(transform, position, time));
    sequence.Join(tweens->Scale(transform, scale, time));
    if (resetRotation)
        sequence.Join(tweens->LocalRotate(transform, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f}, time));
    if (!movementSettings.LocalMoveCurve.IsEmpty())
        sequence.SetEase(movementSettings.LocalMoveCurve);
    sequence.SetUpdate(engine::TweenUpdate::Step);
    // The link ties the sequence to the owner's life, which matters because the completion lambda
    // keeps only a reference to the collectable.
    sequence.SetLink(transform.Owner());
    if (callback)
        sequence.OnComplete([&collectable, callback] { callback(collectable); });
}

void CollectableHelper::SetupGlobalMove(ICollectable& collectable, engine::Transform& finalPoint,
                                        const CollectableMovementSettings& movementSettings,
                                        engine::CancellationToken token, ICollectable::Callback callback)
{
    engine::Transform& transform = collectable.Transform();
    const engine::Vec3 finalScale = movementSettings.FinalScale;
    // A chase: each step blends from where the object is now, so it closes in on a moving target.
    auto step = [&transform, &finalPoint, finalScale](float p)
    {
        // The clamp stops a curve that overshoots from carrying the object past the target or the
        // scale past its end value.
        const float t = std::clamp(p, 0.0f, 1.0f);
        const engine::Vec3 current = transform.Position();
        // At t = 0.5 the object covers half of the distance that is left, not of the original one;
        // at 1 it lands on the target.
        transform.SetPosition(current + t * (finalPoint.Position() - current));
        // Blended from 1 and not from the current scale: with an end scale of 0.3, t = 0.5 gives
        // 0.65.
        transform.SetLocalScale(engine::Vec3{1.0f} + t * (finalScale - engine::Vec3{1.0f}));
    };
    Fly(WorldOf(collectable), collectable, step, movementSettings.CollectTime,
        CurveOrLinear(movementSettings.CollectCurve), std::move(token), std::move(callback))
        .Forget();
}

void CollectableHelper::SetupBezierMove(ICollectable& collectable, engine::Vec3 position,
                                        const CollectableMovementSettings& movementSettings,
                                        engine::CancellationToken token, ICollectable::Callback callback)
{
    engine::World& world = WorldOf(collectable);
    engine::Transform& transform = collectable.Transform();
    const engine::Vec3 p0 = transform.LocalPosition();
    const engine::Vec3 d = position - p0;
    const engine::Vec3 n = BulgeNormal(d, RandomOnUnitSphere(world.GetRandom()));
    const float coef = movementSettings.JumpRandomCoef;
    // The control point is the middle of the chord, raised and pushed sideways. Only x and z of n
    // are used, so the lift doesn't depend on the random direction. With the default 0.6 and 2.0
    // it lies 1.2 up, and since the curve takes half of the control point's offset at p = 0.5, the
    // arc passes 0.6 above the chord's middle.
    const engine::Vec3 p1 =
        p0 + 0.5f * d + engine::Vec3{n.x * coef, movementSettings.DropResourceHigh * coef, n.z * coef};
    ScaleAlong(world, transform, movementSettings.JumpFinalScale, movementSettings.JumpDuration,
               movementSettings.JumpCurve);
    auto step = [&transform, p0, p1, position](float p)
    { transform.SetLocalPosition(BezierHelper::CalculateBezierPoint(p, p0, p1, position)); };
    Fly(world, collectable, step, movementSettings.JumpDuration, CurveOrLinear(movementSettings.JumpCurve),
        std::move(token), std::move(callback))
        .Forget();
}

void CollectableHelper::SetupGlobalBezierMove(ICollectable& collectable, engine::Vec3 position,
                                              engine::Transform& target,
                                              const CollectableMovementSettings& movementSettings,
                                              engine::CancellationToken token,
                                              ICollectable::Callback callback)
{
    engine::World& world = WorldOf(collectable);
    engine::Transform& transform = collectable.Transform();
    const engine::Vec3 p0 = transform.Position();
    const engine::Vec3 offset = position - target.Position();
    const engine::Vec3 n = BulgeNormal(offset - p0, RandomOnUnitSphere(world.GetRandom()));
    const float coef = movementSettings.JumpRandomCoef;
    // The start and this control point stay fixed in world space, so a moving target shifts the
    // end of the arc and not its beginning.
    const engine::Vec3 p1 = p0 + 0.5f * (position - p0) +
                            engine::Vec3{n.x * coef, movementSettings.DropResourceHigh * coef, n.z * coef};
    ScaleAlong(world, transform, movementSettings.JumpFinalScale, movementSettings.JumpDuration,
               movementSettings.JumpCurve);
    // The end point rides with the target, keeping the offset it had when the flight began.
    auto step = [&transform, &target, p0, p1, offset](float p)
    { transform.SetPosition(BezierHelper::CalculateBezierPoint(p, p0, p1, target.Position() + offset)); };
    Fly(world, collectable, step, movementSettings.JumpDuration, CurveOrLinear(movementSettings.JumpCurve),
        std::move(token), std::move(callback))
        .Forget();
}
} // namespace game
