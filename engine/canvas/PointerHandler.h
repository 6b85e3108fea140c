#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui
{
// One pointer event, in screen pixels (origin bottom-left, y up).
struct PointerEventData
{
    int pointerId = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};         // since this pointer's previous event
    Vec2 pressPosition{0.0f}; // where the pointer went down
    bool dragging = false;
    bool overUi = false; // the press landed on an interface element
};

// A component that takes pointer events. The input system sends a press to the first object,
// from the element under the pointer up through its parents, that has a pointer handler; every
// enabled handler on that object receives the press and what follows it (drag, up, click).
// World listeners receive the presses that hit no interface element.
class PointerHandler : public Component
{
public:
    virtual void OnPointerDown(const PointerEventData& event) { (void)event; }
    virtual void OnPointerUp(const PointerEventData& event) { (void)event; }
    // Up over the element that took the down.
    virtual void OnPointerClick(const PointerEventData& event) { (void)event; }
    virtual void OnPointerEnter(const PointerEventData& event) { (void)event; }
    virtual void OnPointerExit(const PointerEventData& event) { (void)event; }
    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnDrag(const PointerEventData& event) { (void)event; }
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
};
} // namespace engine::ui
