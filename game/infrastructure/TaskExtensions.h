#pragma once
// Timed, cancellable sequences on the frame loop. Every caller in the game steps them on the
// physics step, which keeps their motion independent of the frame rate.
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace engine
{
class AnimationCurve;
class Transform;
class World;
} // namespace engine

namespace game
{
class TaskExtensions
{
public:
    // Calls action(p) once per step with p = elapsed / executionTime (through `curve` when given),
    // first one step after the start, last with p >= 1 unclamped. No call at all for a time of 0
    // or less. Cancellation ends it with OperationCanceled at the next step. `curve` must outlive
    // the task.
    static engine::Task<> Lerp(engine::World& world, std::function<void(float)> action, float executionTime,
                               const engine::AnimationCurve* curve = nullptr,
                               engine::CancellationToken token = {},
                               engine::Timing timing = engine::Timing::Step);

    // Moves to each point in order, turning toward the travel direction (away from it when
    // reverted). Never fails: an error or cancellation leaves the object where it is.
    static engine::Task<> MoveByPath(engine::World& world, engine::Transform& transform,
                                     std::vector<engine::Vec3> path, float movementSpeed, float rotationSpeed,
                                     engine::CancellationToken token = {},
                                     engine::Timing timing = engine::Timing::Step,
                                     bool isRevertedMovement = false);
    static engine::Task<> MoveToPoint(engine::World& world, engine::Transform& transform,
                                      engine::Vec3 endPosition, float movementSpeed, float rotationSpeed,
                                      engine::CancellationToken token, engine::Timing timing,
                                      bool isRevertedMovement);

    // Starts and forgets: calls `callback` after `delay` seconds of game time, checked each frame.
    // A cancelled token skips the callback silently.
    static void InvokeWithDelay(engine::World& world, float delay, std::function<void()> callback,
                                engine::CancellationToken token);

    // The time one wait of `timing` advances: the fixed step, or the frame's delta time.
    static float GetLoopUpdateTime(const engine::World& world, engine::Timing timing);

private:
    static engine::TaskScheduler::Awaiter WaitOne(engine::World& world, engine::Timing timing,
                                                  engine::CancellationToken token);
};
} // namespace game
