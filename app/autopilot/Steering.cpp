/*
 * Turns a goal on the ground into finger movement on the stick, one step per call. DriveTo is
 * meant to be called each frame: it keeps the best distance reached so far and starts a timed
 * sidestep when that stops improving. A goal that moves noticeably starts this bookkeeping anew.
 */
#include "app/autopilot/Steering.h"

#include <algorithm>

#include "app/autopilot/SiteView.h"

namespace app::autopilot
{
// Only the direction of `ground` counts, not its length. For (3, 4) at reach 0.11 on a 1080 by
// 1920 screen the offset is about (71, 169) pixels.
engine::Vec2 Steering::FingerOffset(engine::Vec2 ground, engine::Vec2 screenSize, float reach)
{
    const float length = engine::math::Length(engine::Vec3(ground.x, ground.y, 0.0f));
    if (length < 1e-5f)
        return engine::Vec2(0.0f);
    // The stick measures in viewport units, so each axis scales with its own screen side.
    return ground / length * reach * screenSize;
}

void Steering::Stop()
{
    _goal.reset();
    _finger.Lift();
}

bool Steering::DriveTo(engine::Vec3 truck, engine::Vec3 goal, float radius, bool passing)
{
    const float distance = SiteView::GroundDistance(truck, goal);
    // Small shifts of the goal keep the stall count running; otherwise a jittering goal would
    // reset it forever.
    if (!_goal || SiteView::GroundDistance(*_goal, goal) > 0.5f)
    {
        _goal = goal;
        _bestDistance = distance;
        _framesSinceCloser = 0;
        _detourFrames = 0;
    }
    if (distance <= radius && !passing)
    {
        _finger.Lift();
        return true;
    }
    if (distance < _bestDistance - 0.3f)
    {
        _bestDistance = distance;
        _framesSinceCloser = 0;
    }
    else if (++_framesSinceCloser > STALL_FRAMES && _detourFrames == 0)
    {
        _detourFrames = DETOUR_FRAMES;
        _detourSide = -_detourSide; // the other way round each time
        _framesSinceCloser = 0;
    }

    engine::Vec2 ground(goal.x - truck.x, goal.z - truck.z);
    if (_detourFrames > 0)
    {
        --_detourFrames;
        // A quarter turn of the direction to the goal, mirrored by the side.
        ground = engine::Vec2(-ground.y, ground.x) * _detourSide; // sideways round what blocks
    }
    // At 2 m from the goal t is 0.5 and the reach 0.0725.
    const float t = passing ? 1.0f : std::clamp(distance / SLOW_DOWN_DISTANCE, 0.0f, 1.0f);
    const float reach = CREEP_REACH + (FULL_REACH - CREEP_REACH) * t;
    if (!_finger.IsDown())
    {
        const auto press = _probe.OpenGround();
        if (!press)
            return false;
        _finger.Press(*press);
        if (!_finger.IsDown())
            return false;
    }
    const engine::Vec2 screen = _probe.ScreenSize();
    engine::Vec2 point = _finger.PressPosition() + FingerOffset(ground, screen, reach);
    // Keeps the finger a pixel inside the screen edges.
    point = glm::clamp(point, engine::Vec2(1.0f), screen - engine::Vec2(1.0f));
    _finger.MoveTo(point);
    return false;
}
} // namespace app::autopilot
