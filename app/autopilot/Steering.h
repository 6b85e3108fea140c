#pragma once
// Drives the loader with the finger as a player does: press on open ground and slide the finger
// the way the loader should go (the stick's horizontal axis is the world's x, its vertical axis the
// world's z). Slows down near the goal, lifts on arrival, and backs off sideways when the loader
// stops getting closer (a building or the drill in the way).
#include <optional>

#include "app/autopilot/Finger.h"
#include "app/autopilot/ScreenProbe.h"
#include "engine/core/Math.h"

namespace app::autopilot
{
struct SiteView;

class Steering
{
public:
    // How far the finger slides from its press, in viewport units (the screen spans 0..1), at
    // full speed and when creeping up on the goal.
    static constexpr float FULL_REACH = 0.11f;
    static constexpr float CREEP_REACH = 0.035f;
    static constexpr float SLOW_DOWN_DISTANCE = 4.0f; // metres
    // Frames without getting 0.3 m closer before backing off, and how long a detour lasts.
    static constexpr int STALL_FRAMES = 75;
    static constexpr int DETOUR_FRAMES = 40;

    Steering(Finger& finger, const ScreenProbe& probe) : _finger(finger), _probe(probe) {}

    // Steers toward `goal`; true (and the finger up) once within `radius` of it. A stop on the way
    // (`passing`) is driven through at full speed.
    bool DriveTo(engine::Vec3 truck, engine::Vec3 goal, float radius, bool passing = false);
    void Stop();

    // Where the finger goes relative to its press to drive along `ground` (x, z) at `reach`.
    static engine::Vec2 FingerOffset(engine::Vec2 ground, engine::Vec2 screenSize, float reach);

private:
    Finger& _finger;
    const ScreenProbe& _probe;
    std::optional<engine::Vec3> _goal;
    float _bestDistance = 0.0f;
    int _framesSinceCloser = 0;
    int _detourFrames = 0;
    float _detourSide = 1.0f;
};
} // namespace app::autopilot
