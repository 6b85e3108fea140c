#pragma once
// One finger anywhere on the screen: Clicked on touch down, Dragged with each pixel step of the
// drag, Released on lift, and two values read each physics step, a smoothed unit direction and a
// speed of 0..1 measured from where the finger went down.
#include "engine/canvas/PointerHandler.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "game/ui/UISystem.h"

namespace engine::ui
{
class Canvas;
}

namespace game
{
class JoystickController : public engine::ui::PointerHandler
{
public:
    engine::Event<> Clicked;
    engine::Event<engine::Vec2> Dragged; // the drag step in screen pixels
    engine::Event<> Released;

    // Viewport units (the screen spans 0..1 on each axis).
    float _minRad = 0.0f;
    float _maxRad = 1.0f;
    float _lerpPower = 1.0f;

    void Construct(UISystem& uiSystem);

    bool IsHolding() const { return _isHolding; }
    float Speed() const { return _speed; }
    engine::Vec2 InputDirection() const { return _inputDirection; }

    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void OnDrag(const engine::ui::PointerEventData& event) override;
    void OnPointerUp(const engine::ui::PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec2 ToViewport(engine::Vec2 screen) const;

    bool _isCameOut = true;
    float _speed = 0.0f;
    engine::Vec2 _currentPos{0.0f};
    engine::Vec2 _prevPos{0.0f};
    engine::Vec2 _resultDirection{0.0f};
    engine::Vec2 _inputDirection{0.0f};
    engine::ui::Canvas* _uiCamera = nullptr;
    bool _isHolding = false;
};
} // namespace game
