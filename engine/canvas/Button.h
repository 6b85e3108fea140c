#pragma once
#include "engine/canvas/HandlerList.h"
#include "engine/canvas/PointerHandler.h"

namespace engine::ui
{
class Graphic;

// A pressable element. Raises its events only while interactable (its own flag and every canvas
// group above it); a press darkens its target graphic until released.
class Button : public PointerHandler
{
public:
    HandlerList<const PointerEventData&> PointerDown;
    HandlerList<const PointerEventData&> PointerUp;
    HandlerList<> Clicked;
    HandlerList<const PointerEventData&> PointerEntered;
    HandlerList<const PointerEventData&> PointerExited;
    HandlerList<const PointerEventData&> DragStarted;
    HandlerList<const PointerEventData&> Dragged;
    HandlerList<const PointerEventData&> DragEnded;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the pressed and disabled looks (the object's own by default).
    void SetTargetGraphic(Graphic* graphic) { _target = graphic; }
    Graphic* TargetGraphic() const;
    void SetPressedTint(Color tint) { _pressedTint = tint; }
    void SetDisabledTint(Color tint) { _disabledTint = tint; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

private:
    void ApplyTint();

    Graphic* _target = nullptr;
    Color _pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    Color _disabledTint{0.7f, 0.7f, 0.7f, 0.75f};
    bool _interactable = true;
    bool _pressed = false;
    bool _armed = false; // the down was taken: the up over this button is a click
};
} // namespace engine::ui
