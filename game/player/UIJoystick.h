#pragma once
// The visible stick: it jumps under the finger when it goes down, trails a finger that pulls past
// its ring, returns to its rest place on lift, and shows only on the game window. Purely visual:
// the vehicles read the JoystickController.
#include "engine/canvas/OnScreenJoystick.h"
#include "engine/reactive/Subscription.h"

namespace game
{
class Window;

class UIJoystick : public engine::ui::OnScreenJoystick
{
public:
    bool _isFollowing = true;
    float _moveThreshold = 1.0f;
    float _transitionTime = 0.2f;
    float _activeAlpha = 1.0f;
    float _disabledAlpha = 0.35f;

    bool CanProcess() const { return _canProcess; }
    float CurrentAlpha() const;

    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void OnPointerUp(const engine::ui::PointerEventData& event) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius) override;

private:
    void OnWindowShown(Window& window);
    void FadeTo(float alpha);
    void SetAlpha(float alpha);

    bool _canProcess = true;
    bool _isPressed = false;
    engine::Vec2 _defaultPosition{0.0f};
    float _fadeStart = 0.0f;
    float _fadeTarget = 0.0f;
    float _fadeElapsed = 0.0f;
    bool _fading = false;
    engine::Subscription _shown;
};
} // namespace game
