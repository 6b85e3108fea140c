/*
 * Scales the listed rects down on a press and springs them back on release. The pressed flag links
 * the two: an accepted press sets it, and whichever of pointer up, exit or disable comes first
 * clears it, so Released is never raised without a press before it.
 */
#include "game/ui/BounceButton.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game
{
void BounceButton::OnPointerDown(const engine::ui::PointerEventData& event)
{
    Button::OnPointerDown(event);
    if (!IsInteractable())
        return;
    _isPressed = true;
    Pressed.Raise();
    ScaleTo(_scaleReference, PRESS_TIME, false);
}

void BounceButton::OnPointerUp(const engine::ui::PointerEventData& event)
{
    Button::OnPointerUp(event);
    Release();
}

void BounceButton::OnPointerExit(const engine::ui::PointerEventData& event)
{
    Button::OnPointerExit(event);
    Release();
}

void BounceButton::OnDisable()
{
    Button::OnDisable();
    Release();
}

void BounceButton::Release()
{
    // Up, exit and disable can all follow one press: only the first one releases.
    if (!_isPressed)
        return;
    // Cleared before the handlers run, so a handler that disables the button does not raise
    // Released a second time.
    _isPressed = false;
    Released.Raise();
    ScaleTo(1.0f, RELEASE_TIME, true);
}

void BounceButton::ScaleTo(float scale, float duration, bool elastic)
{
    auto* tweens = GetWorld().Service<engine::TweenManager>();
    for (engine::ui::RectTransform* rect : _scaleObjects)
    {
        engine::Transform& transform = rect->GetTransform();
        // Without a tween manager the scale jumps straight to its end value.
        if (!tweens)
        {
            transform.SetLocalScale(engine::Vec3{scale});
            continue;
        }
        // A press tween still running would otherwise write the same scale as the new release
        // tween.
        tweens->KillTweensOf(rect->Owner());
        engine::Tween tween =
            tweens->Scale(transform, scale, duration).SetUpdate(engine::TweenUpdate::Unscaled);
        if (elastic)
            tween.SetEase(engine::Ease::OutElastic, RELEASE_AMPLITUDE);
    }
}
} // namespace game
