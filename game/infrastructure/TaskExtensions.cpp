/*
 * Runs timed sequences as coroutines that wait one physics step or one frame at a time. Lerp feeds
 * a growing progress value to a callback, MoveToPoint drives a transform along a straight line,
 * and MoveByPath chains such moves. WaitOne chooses the kind of wait from the timing argument. The
 * world and the transform are held by reference, so they must outlive the tasks.
 */
#include "game/infrastructure/TaskExtensions.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/AnimationCurve.h"

namespace game
{
namespace
{
// A normalised linear blend along the shorter arc, t clamped to 0..1.
engine::Quat BlendRotation(engine::Quat from, engine::Quat to, float t)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // A quaternion and its negation are the same rotation, so flipping the sign when the dot
    // product is negative changes only the way round: the blend then takes the shorter arc.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

// Compared with a squared length, so it stands for a distance of 0.00001 units.
constexpr float ARRIVED_SQUARED_DISTANCE = 1e-10f;
} // namespace

engine::TaskScheduler::Awaiter TaskExtensions::WaitOne(engine::World& world, engine::Timing timing,
                                                       engine::CancellationToken token)
{
    return timing == engine::Timing::Step ? world.Tasks().NextStep(std::move(token))
                                          : world.Tasks().NextFrame(std::move(token));
}

float TaskExtensions::GetLoopUpdateTime(const engine::World& world, engine::Timing timing)
{
    return timing == engine::Timing::Step ? world.GetTime().FixedDeltaTime() : world.GetTime().DeltaTime();
}

engine::Task<> TaskExtensions::Lerp(engine::World& world, std::function<void(float)> action,
                                    float executionTime, const engine::AnimationCurve* curve,
                                    engine::CancellationToken token, engine::Timing timing)
{
    float elapsed = 0.0f;
    // With a time of 0.05 and steps of 0.02 the callback gets 0.4, 0.8 and 1.2, so it has to cope
    // with values above 1. The condition also keeps a time of 0 from reaching the division.
    while (elapsed < executionTime)
    {
        co_await WaitOne(world, timing, token);
        elapsed += GetLoopUpdateTime(world, timing);
        float p = elapsed / executionTime;
        if (curve)
            p = curve->Evaluate(p);
        action(p);
    }
}

engine::Task<> TaskExtensions::MoveByPath(engine::World& world, engine::Transform& transform,
                                          std::vector<engine::Vec3> path, float movementSpeed,
                                          float rotationSpeed, engine::CancellationToken token,
                                          engine::Timing timing, bool isRevertedMovement)
{
    // The path is a by-value parameter and lives in the coroutine's frame, which keeps this
    // reference valid while each move is awaited.
    for (const engine::Vec3& point : path)
        co_await MoveToPoint(world, transform, point, movementSpeed, rotationSpeed, token, timing,
                             isRevertedMovement);
}

engine::Task<> TaskExtensions::MoveToPoint(engine::World& world, engine::Transform& transform,
                                           engine::Vec3 endPosition, float movementSpeed, float rotationSpeed,
                                           engine::CancellationToken token, engine::Timing timing,
                                           bool isRevertedMovement)
{
    const engine::Vec3 start = transform.Position();
    const engine::Vec3 offset = endPosition - start;
    const float squaredDistance = glm::dot(offset, offset);
    // Leaving here also keeps the progress formula from dividing by a distance of zero. The
    // rotation is left as it was.
    if (squaredDistance < ARRIVED_SQUARED_DISTANCE)
        co_return;
    const float distance = std::sqrt(squaredDistance);
    bool stopped = false;
    try
    {
        float progress = 0.0f;
        while (progress < 1.0f)
        {
            const float dt = world.GetTime().DeltaTime();
            // Progress is the covered share of the whole distance: at speed 2 over 4 units, a dt
            // of 0.02 adds 0.01, so the move takes about 100 steps.
            progress += dt * movementSpeed / distance;
            const engine::Vec3 current = transform.Position();
            const engine::Vec3 facing = isRevertedMovement ? current - endPosition : endPosition - current;
            // Turned before the position is written: the last step puts the object on the end
            // point, from where the facing vector would have no length.
            transform.SetRotation(
                BlendRotation(transform.Rotation(), engine::math::LookRotation(facing), dt * rotationSpeed));
            // Computed from the start point and not added to the current position, so rounding
            // errors don't build up.
            transform.SetPosition(start +
                                  offset * (progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress)));
            // The wait comes after the step, so the first movement happens as soon as the task
            // runs, unlike in Lerp.
            co_await WaitOne(world, timing, token);
        }
    }
    catch (...)
    {
        // The object stays where the last step left it; the move counts as done.
        stopped = true;
    }
    // Removes the rounding left by start plus offset. It is skipped after an interruption, or the
    // object would jump to the end.
    if (!stopped)
        transform.SetPosition(endPosition);
}

void TaskExtensions::InvokeWithDelay(engine::World& world, float delay, std::function<void()> callback,
                                     engine::CancellationToken token)
{
    // The lambda captures nothing and takes all it needs as parameters. Those are copied into the
    // coroutine's frame, while captures would die with the lambda object when this function
    // returns, before the delay is over.
    auto run = [](engine::World& w, float seconds, std::function<void()> fn,
                  engine::CancellationToken t) -> engine::Task<>
    {
        co_await w.Tasks().Delay(seconds, t, engine::Timing::Frame);
        if (fn)
            fn();
    };
    run(world, delay, std::move(callback), std::move(token)).Forget();
}
} // namespace game
