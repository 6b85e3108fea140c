#pragma once
// The autopilot's one finger on the glass: presses, drags and lifts sent through the same input
// path a person's touches take (the InputSystem, in screen pixels, origin bottom-left). At most one
// press or lift per frame, so every touch is seen by the game as a real one across frames.
#include "engine/core/Math.h"

namespace engine::input
{
class InputSystem;
}

namespace app::autopilot
{
class Finger
{
public:
    static constexpr int POINTER_ID = 0;

    explicit Finger(engine::input::InputSystem& input) : _input(input) {}

    bool IsDown() const { return _down; }
    engine::Vec2 Position() const { return _position; }
    engine::Vec2 PressPosition() const { return _pressPosition; }
    // Frames since the finger last went down or up.
    int FramesInState() const { return _framesInState; }

    // Puts the finger down at `point`; a finger already down is lifted first (this frame) and
    // pressed on a later frame.
    void Press(engine::Vec2 point);
    // Slides a pressed finger to `point` (a drag once past the drag threshold).
    void MoveTo(engine::Vec2 point);
    void Lift();
    // Down now, up on the next frame: a click on whatever lies under `point`.
    void Tap(engine::Vec2 point);

    // Runs the lift a tap left for this frame; call once at the start of every frame.
    void BeginFrame();

private:
    engine::input::InputSystem& _input;
    engine::Vec2 _position{0.0f};
    engine::Vec2 _pressPosition{0.0f};
    bool _down = false;
    bool _liftPending = false;
    bool _actedThisFrame = false;
    int _framesInState = 0;
};
} // namespace app::autopilot
