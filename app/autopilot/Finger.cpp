/*
 * Turns presses, drags and taps into injected pointer events; a press or lift sets
 * _actedThisFrame, which blocks another until BeginFrame clears it.
 */
#include "app/autopilot/Finger.h"

#include "engine/input/InputSystem.h"

namespace app::autopilot
{
void Finger::BeginFrame()
{
    // Must be cleared before the pending lift, which Lift() would otherwise refuse, leaving the
    // finger down.
    _actedThisFrame = false;
    ++_framesInState;
    if (_liftPending && _down)
        Lift();
    _liftPending = false;
}

void Finger::Press(engine::Vec2 point)
{
    if (_actedThisFrame)
        return;
    if (_down)
    {
        Lift(); // the new press waits for a later frame
        return;
    }
    _position = point;
    _pressPosition = point;
    _down = true;
    _actedThisFrame = true;
    _framesInState = 0;
    _input.InjectPointerDown(point, POINTER_ID);
}

void Finger::MoveTo(engine::Vec2 point)
{
    if (!_down || point == _position)
        return;
    _position = point;
    _input.InjectPointerMove(point, POINTER_ID);
}

void Finger::Lift()
{
    if (!_down || _actedThisFrame)
        return;
    _down = false;
    _actedThisFrame = true;
    _framesInState = 0;
    _input.InjectPointerUp(_position, POINTER_ID);
}

void Finger::Tap(engine::Vec2 point)
{
    if (_down)
    {
        Lift();
        return;
    }
    Press(point);
    // If a lift already went out this frame, Press() does nothing, _down stays false and no lift
    // is queued.
    _liftPending = _down;
}
} // namespace app::autopilot
