/*
 * Turns one finger into events and a smoothed direction with a speed. The pointer handlers raise
 * the events and store positions; Update then measures the distance from the touch-down point each
 * frame.
 */
#include "game/player/JoystickController.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"

namespace game
{
void JoystickController::Construct(UISystem& uiSystem)
{
    _uiCamera = uiSystem.Camera();
}

void JoystickController::Awake()
{
    SetTicking(engine::Tick::Frame);
}

engine::Vec2 JoystickController::ToViewport(engine::Vec2 screen) const
{
    if (_uiCamera)
        return _uiCamera->ScreenToViewport(screen);
    engine::Vec2 size{1080.0f, 1920.0f};
    if (auto* canvases = GetWorld().Service<engine::ui::CanvasSystem>())
        size = canvases->ScreenSize();
    // On a 1080 by 1920 screen, (540, 480) becomes (0.5, 0.25).
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f};
}

void JoystickController::OnPointerDown(const engine::ui::PointerEventData& event)
{
    _prevPos = ToViewport(event.position);
    _isHolding = true;
    _currentPos = event.position;
    Clicked.Raise();
}

void JoystickController::OnDrag(const engine::ui::PointerEventData& event)
{
    _currentPos = event.position;
    Dragged.Raise(event.delta);
}

void JoystickController::OnPointerUp(const engine::ui::PointerEventData& event)
{
    (void)event;
    // Listeners still see IsHolding as true during this event.
    Released.Raise();
    _isHolding = false;
}

void JoystickController::Update()
{
    engine::Vec2 p{0.0f};
    if (_isHolding)
    {
        engine::Vec2 v = ToViewport(_currentPos) - _prevPos;
        const float d = std::hypot(v.x, v.y);
        // The dead zone holds only until the finger first leaves it; coming back inside keeps the
        // minimum speed.
        if (d < _minRad && !_isCameOut)
        {
            _speed = 0.0f;
            v = engine::Vec2{0.0f};
        }
        else
        {
            // With radii 0.1 and 0.3, a distance of 0.2 gives 0.5. Equal radii would divide by
            // zero, so they give 0.
            const float t =
                _minRad == _maxRad ? 0.0f : std::clamp((d - _minRad) / (_maxRad - _minRad), 0.0f, 1.0f);
            _isCameOut = true;
            _speed = std::max(t, 0.1f);
        }
        const float length = std::hypot(v.x, v.y);
        p = length > 1e-5f ? v / length : engine::Vec2{0.0f};
    }
    else
    {
        _speed = 0.0f;
        _isCameOut = false;
    }
    const float squared = p.x * p.x + p.y * p.y;
    _resultDirection = squared > 0.01f ? p / std::sqrt(squared) : engine::Vec2{0.0f};
    // Capped at 1 so a long frame cannot overshoot the target.
    const float blend = std::clamp(_lerpPower * GetWorld().GetTime().DeltaTime(), 0.0f, 1.0f);
    _inputDirection = _inputDirection + (_resultDirection - _inputDirection) * blend;
}
} // namespace game
