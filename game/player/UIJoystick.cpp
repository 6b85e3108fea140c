/*
 * Moves the stick's ring with the finger and fades ring and knob together. Pointer events set a
 * target through FadeTo, and Update carries the alpha there, ticking only while a fade runs. The
 * window subscription decides whether touches may show the stick; the press is remembered either
 * way, so a held stick can reappear when the game window returns.
 */
#include "game/player/UIJoystick.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/GameWindow.h"
#include "game/ui/Window.h"

namespace game
{
namespace
{
engine::ui::Graphic* GraphicOf(engine::ui::RectTransform* rect)
{
    return rect ? rect->Owner().GetComponent<engine::ui::Graphic>() : nullptr;
}
} // namespace

void UIJoystick::Start()
{
    // The rest place must be read before a touch moves the ring, since OnPointerUp puts it back
    // there.
    if (Background())
        _defaultPosition = Background()->AnchoredPosition();
    SetAlpha(0.0f);
}

void UIJoystick::OnEnable()
{
    _shown = Window::Shown.Subscribe([this](Window& window) { OnWindowShown(window); });
}

void UIJoystick::OnDisable()
{
    _shown = {};
}

void UIJoystick::OnWindowShown(Window& window)
{
    _canProcess = dynamic_cast<GameWindow*>(&window) != nullptr;
    if (!_canProcess)
        FadeTo(0.0f);
    else if (_isPressed)
        FadeTo(_activeAlpha);
}

void UIJoystick::OnPointerDown(const engine::ui::PointerEventData& event)
{
    OnScreenJoystick::OnPointerDown(event);
    if (Background())
    {
        // Pointer positions are in screen pixels: at a scale factor of 2, pixel 600 becomes canvas
        // unit 300.
        Background()->SetAnchoredPosition(event.position / CanvasScaleFactor());
        if (Handle())
            Handle()->SetAnchoredPosition(engine::Vec2{0.0f});
    }
    if (_canProcess)
        FadeTo(_activeAlpha);
    _isPressed = true;
}

void UIJoystick::OnPointerUp(const engine::ui::PointerEventData& event)
{
    OnScreenJoystick::OnPointerUp(event);
    if (Background())
        Background()->SetAnchoredPosition(_defaultPosition);
    if (_canProcess)
        FadeTo(_disabledAlpha);
    _isPressed = false;
}

void UIJoystick::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius)
{
    if (magnitude > _moveThreshold && _isFollowing && Background())
    {
        // Only the pull beyond the threshold moves the ring: magnitude 1.5 with threshold 1 and
        // radius 100 shifts it by 50 units along the finger's direction.
        const engine::Vec2 step = radius * normalised * (magnitude - _moveThreshold);
        Background()->SetAnchoredPosition(Background()->AnchoredPosition() + step);
    }
    OnScreenJoystick::HandleInput(magnitude, normalised, radius);
}

float UIJoystick::CurrentAlpha() const
{
    engine::ui::Graphic* background = GraphicOf(Background());
    return background ? background->GetColor().a : 0.0f;
}

void UIJoystick::FadeTo(float alpha)
{
    // Starting from the alpha on screen lets a fade reverse midway without a jump.
    _fadeStart = CurrentAlpha();
    _fadeTarget = alpha;
    _fadeElapsed = 0.0f;
    _fading = true;
    SetTicking(engine::Tick::Frame);
}

void UIJoystick::Update()
{
    if (!_fading)
        return;
    _fadeElapsed += GetWorld().GetTime().DeltaTime();
    // A transition time of zero would divide by zero, so it counts as finished at once. With 0.2
    // seconds, t is 0.25 after 0.05 seconds.
    const float t = _transitionTime > 0.0f ? std::clamp(_fadeElapsed / _transitionTime, 0.0f, 1.0f) : 1.0f;
    SetAlpha(_fadeStart + t * (_fadeTarget - _fadeStart));
    if (_fadeElapsed >= _transitionTime)
    {
        _fading = false;
        SetTicking(engine::Tick::None);
    }
}

void UIJoystick::SetAlpha(float alpha)
{
    for (engine::ui::Graphic* graphic : {GraphicOf(Background()), GraphicOf(Handle())})
    {
        if (graphic)
            graphic->SetAlpha(alpha);
    }
}
} // namespace game
