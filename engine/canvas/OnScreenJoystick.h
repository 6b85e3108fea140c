#pragma once
#include "engine/canvas/PointerHandler.h"

namespace engine::ui
{
class Canvas;
class RectTransform;

enum class JoystickAxis
{
    Both,
    Horizontal,
    Vertical
};

// A visible stick: a background ring and a handle that follows the finger inside it. A press is
// handled as a drag; each drag measures the pointer from the background's centre in units of the
// background's half size, passes it through HandleInput (dead zone, clamp to length 1) and puts
// the handle at input x radius x handle range. Releasing returns the input and the handle to zero.
// Derived sticks hook in through HandleInput and the pointer overrides (calling the base).
class OnScreenJoystick : public PointerHandler
{
public:
    void SetBackground(RectTransform* background) { _background = background; }
    void SetHandle(RectTransform* handle) { _handle = handle; }
    RectTransform* Background() const { return _background; }
    RectTransform* Handle() const { return _handle; }
    void SetHandleRange(float range) { _handleRange = range; }
    void SetDeadZone(float deadZone) { _deadZone = deadZone; }
    void SetAxis(JoystickAxis axis) { _axis = axis; }
    void SetSnap(bool x, bool y)
    {
        _snapX = x;
        _snapY = y;
    }

    Vec2 Input() const { return _input; }
    // Snapped per axis when asked.
    float Horizontal() const;
    float Vertical() const;

    // Screen pixels per canvas unit of the canvas the stick is on (1 off any canvas).
    float CanvasScaleFactor() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    // `magnitude` and `normalised` describe the raw input; `radius` is the background's half size
    // in canvas units. The base zeroes the input inside the dead zone and clamps it to length 1.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
    void SetInputValue(Vec2 input) { _input = input; }

private:
    float Snap(float value, bool horizontal) const;

    RectTransform* _background = nullptr;
    RectTransform* _handle = nullptr;
    float _handleRange = 1.0f;
    float _deadZone = 0.0f;
    JoystickAxis _axis = JoystickAxis::Both;
    bool _snapX = false;
    bool _snapY = false;
    Vec2 _input{0.0f};
};
} // namespace engine::ui
