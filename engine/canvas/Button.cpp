/*
 * Turns pointer callbacks into button events, dropping those that arrive while the button or a
 * canvas group above it blocks interaction. A press sets two flags: _pressed drives the tint and
 * ends at the up, while _armed outlives the up so that the click that follows can consume it.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/GameObject.h"

namespace engine::ui
{
void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    // A press under way is forgotten, so its release raises neither PointerUp nor Clicked, even if
    // the button is re-enabled first.
    if (!interactable)
        _pressed = _armed = false;
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Button::TargetGraphic() const
{
    return _target ? _target : Owner().GetComponent<Graphic>();
}

void Button::ApplyTint()
{
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    // Tests only the button's own flag, so a blocking canvas group does not bring the disabled
    // tint.
    if (!_interactable)
        graphic->SetTint(_disabledTint);
    else if (_pressed)
        graphic->SetTint(_pressedTint);
    else
        graphic->SetTint({1.0f, 1.0f, 1.0f, 1.0f});
}

void Button::OnDisable()
{
    _pressed = false;
    _armed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& event)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    _armed = true;
    ApplyTint();
    PointerDown.Raise(event);
}

void Button::OnPointerUp(const PointerEventData& event)
{
    // Kept before clearing, because the tint must reset even when PointerUp may no longer be
    // raised.
    const bool wasPressed = _pressed;
    _pressed = false;
    ApplyTint();
    if (wasPressed && IsInteractable())
        PointerUp.Raise(event);
}

void Button::OnPointerClick(const PointerEventData& event)
{
    (void)event;
    const bool armed = _armed;
    // Disarmed before raising, so each click needs a new accepted down.
    _armed = false;
    if (armed && IsInteractable())
        Clicked.Raise();
}

void Button::OnPointerEnter(const PointerEventData& event)
{
    if (IsInteractable())
        PointerEntered.Raise(event);
}

void Button::OnPointerExit(const PointerEventData& event)
{
    if (IsInteractable())
        PointerExited.Raise(event);
}

void Button::OnBeginDrag(const PointerEventData& event)
{
    if (IsInteractable())
        DragStarted.Raise(event);
}

void Button::OnDrag(const PointerEventData& event)
{
    if (IsInteractable())
        Dragged.Raise(event);
}

void Button::OnEndDrag(const PointerEventData& event)
{
    if (IsInteractable())
        DragEnded.Raise(event);
}
} // namespace engine::ui
