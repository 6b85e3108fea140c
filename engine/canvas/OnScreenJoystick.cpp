/*
 * Converts pointer positions in screen pixels into a stick input and moves the handle to match.
 * OnDrag does the work: it stores the raw input, lets HandleInput adjust it, then places the
 * handle from the result. Horizontal and Vertical read the stored input, snapping it only on
 * request.
 */
#include "engine/canvas/OnScreenJoystick.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine::ui
{
float OnScreenJoystick::CanvasScaleFactor() const
{
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void OnScreenJoystick::OnPointerDown(const PointerEventData& event)
{
    OnDrag(event);
}

void OnScreenJoystick::OnDrag(const PointerEventData& event)
{
    if (!_background)
        return;
    const float scale = CanvasScaleFactor();
    const Vec2 centre = _background->WorldRect().Center() * scale;
    const Vec2 radius = _background->RectSize() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f)
        return;
    // With a half size of 100 units and a scale of 2, a pointer 100 pixels right of the centre
    // gives 100 / 200 = 0.5.
    Vec2 input = (event.position - centre) / (radius * scale);
    if (_axis == JoystickAxis::Horizontal)
        input.y = 0.0f;
    else if (_axis == JoystickAxis::Vertical)
        input.x = 0.0f;
    const float magnitude = glm::length(input);
    const Vec2 normalised = magnitude > 1e-5f ? input / magnitude : Vec2{0.0f};
    // Stored before HandleInput, which changes it only when needed, and read again afterwards for
    // the handle.
    _input = input;
    HandleInput(magnitude, normalised, radius);
    if (_handle)
        _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void OnScreenJoystick::OnPointerUp(const PointerEventData& event)
{
    (void)event;
    _input = Vec2{0.0f};
    if (_handle)
        _handle->SetAnchoredPosition(Vec2{0.0f});
}

void OnScreenJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius)
{
    (void)radius;
    if (magnitude <= _deadZone)
        _input = Vec2{0.0f};
    else if (magnitude > 1.0f)
        _input = normalised;
}

float OnScreenJoystick::Snap(float value, bool horizontal) const
{
    if (value == 0.0f)
        return 0.0f;
    if (_axis != JoystickAxis::Both)
        return value > 0.0f ? 1.0f : -1.0f;
    // With both axes, an input mostly along the other axis snaps this one to zero.
    const float angle = std::atan2(std::abs(_input.x), _input.y) * 180.0f / math::PI; // 0 = up
    const bool nearVertical = angle < 22.5f || angle > 157.5f;
    const bool nearHorizontal = angle > 67.5f && angle < 112.5f;
    if ((horizontal && nearVertical) || (!horizontal && nearHorizontal))
        return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

float OnScreenJoystick::Horizontal() const
{
    return _snapX ? Snap(_input.x, true) : _input.x;
}

float OnScreenJoystick::Vertical() const
{
    return _snapY ? Snap(_input.y, false) : _input.y;
}
} // namespace engine::ui
