/*
 * Turns pointer positions into calls on handlers. Each Inject call updates the state kept per
 * pointer id, hit-tests the position with FindTarget, reports hover changes and passes the event
 * to Send. The target found on the press is remembered and gets the drags and the release wherever
 * the pointer goes, while hover follows the pointer on its own. Handlers may call back into this
 * class while an event is being sent, so state is changed before sending and targets are kept as
 * object handles that Send looks up again.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/World.h"
#include "engine/platform/WindowEvent.h"

namespace engine::input
{
InputSystem::InputSystem(World& world) : _world(world)
{
    _world.SetService<InputSystem>(this);
}

InputSystem::~InputSystem()
{
    // Another system may have registered itself since; its registration must stay.
    if (_world.Service<InputSystem>() == this)
        _world.SetService<InputSystem>(nullptr);
}

InputSystem::Pointer* InputSystem::FindPointer(int id)
{
    for (Pointer& p : _pointers)
    {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

InputSystem::Pointer& InputSystem::PointerFor(int id)
{
    for (Pointer& p : _pointers)
    {
        if (p.id == id)
            return p;
    }
    _pointers.push_back(Pointer{});
    _pointers.back().id = id;
    return _pointers.back();
}

bool InputSystem::IsPointerDown(int pointerId) const
{
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [pointerId](const Pointer& p) { return p.id == pointerId && p.down; });
}

// Any hit element counts, with or without a handler, which matches FindTarget: such an element
// keeps the press from the world listeners.
bool InputSystem::IsOverUi(Vec2 position) const
{
    ui::CanvasSystem* canvases = _world.Service<ui::CanvasSystem>();
    return canvases && canvases->Raycast(position) != nullptr;
}

// Has three outcomes: the world listeners when nothing is hit or there is no canvas system, an
// object with an active handler, or an empty target when the hit element has no handler up to its
// canvas.
InputSystem::Target InputSystem::FindTarget(Vec2 position) const
{
    ui::CanvasSystem* canvases = _world.Service<ui::CanvasSystem>();
    ui::Graphic* hit = canvases ? canvases->Raycast(position) : nullptr;
    if (!hit)
        return Target{{}, true};
    // The first object from the hit element up to its canvas with a pointer handler takes the
    // press; an element with none above it still swallows the press.
    for (Transform* t = &hit->GetTransform(); t; t = t->Parent())
    {
        GameObject& object = t->Owner();
        for (const auto& component : object.Components())
        {
            auto* handler = dynamic_cast<ui::PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled())
                return Target{object.Handle(), false};
        }
        // Tested after the object's own components, so a handler on the canvas itself still counts
        // but nothing above it does.
        if (object.GetComponent<ui::Canvas>())
            break;
    }
    return Target{};
}

void InputSystem::Send(const Target& target, Call call, const ui::PointerEventData& event)
{
    if (target.world)
    {
        // Copy: a listener may add or remove listeners while it handles the event.
        const std::vector<Listener> listeners = _worldListeners;
        for (const Listener& l : listeners)
        {
            // The handle is looked up before the raw handler pointer is touched, so the order of
            // these two conditions matters.
            if (_world.Find(l.object) && l.handler->IsActiveAndEnabled())
                (l.handler->*call)(event);
        }
        return;
    }
    GameObject* object = _world.Find(target.object);
    if (!object || object->IsDestroyed())
        return;
    // Every enabled handler on the object gets the event, not just the one FindTarget stopped at.
    // They are gathered into a local list first, so the loop does not walk the object's components
    // while handlers run.
    std::vector<ui::PointerHandler*> handlers;
    object->GetComponents(handlers);
    for (ui::PointerHandler* handler : handlers)
    {
        // A handler can destroy its object; stop once that happened.
        if (!_world.Find(target.object))
            return;
        if (handler->IsActiveAndEnabled())
            (handler->*call)(event);
    }
}

// The caller passes overUi because for drags and releases it depends on where the press began, not
// on what lies under the pointer now.
ui::PointerEventData InputSystem::MakeEvent(const Pointer& pointer, Vec2 delta, bool overUi) const
{
    ui::PointerEventData event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.delta = delta;
    event.pressPosition = pointer.pressPosition;
    event.dragging = pointer.dragging;
    event.overUi = overUi;
    return event;
}

void InputSystem::UpdateHover(Pointer& pointer, const Target& now, Vec2 delta)
{
    if (now == pointer.hover)
        return;
    // The new hover is stored before anything is sent, so input injected by a handler compares
    // against the current target and does not repeat the exit. Moving from a button to the open
    // world sends an exit and no enter.
    const Target old = pointer.hover;
    pointer.hover = now;
    if (!old.IsNone() && !old.world)
        Send(old, &ui::PointerHandler::OnPointerExit, MakeEvent(pointer, delta, true));
    if (!now.IsNone() && !now.world)
        Send(now, &ui::PointerHandler::OnPointerEnter, MakeEvent(pointer, delta, true));
}

void InputSystem::InjectPointerDown(Vec2 position, int pointerId)
{
    Pointer& pointer = PointerFor(pointerId);
    if (pointer.down)
        InjectPointerUp(pointer.position, pointerId); // a lost release: finish the old press first
    // Looked up again because InjectPointerUp erases the pointer's entry, which leaves the earlier
    // reference dangling.
    Pointer& p = PointerFor(pointerId);
    const Vec2 delta{0.0f}; // a press starts a new stroke
    p.position = position;
    p.pressPosition = position;
    p.down = true;
    p.dragging = false;
    const Target target = FindTarget(position);
    // Hover goes first, so an element touched by a finger hears of the enter before the press.
    UpdateHover(p, target, delta);
    p.press = target;
    // Sent last, with the event already built: a handler may release this pointer and so erase its
    // entry.
    Send(target, &ui::PointerHandler::OnPointerDown, MakeEvent(p, delta, !target.world));
}

void InputSystem::InjectPointerMove(Vec2 position, int pointerId)
{
    Pointer& p = PointerFor(pointerId);
    const Vec2 delta = position - p.position;
    p.position = position;
    if (!p.down)
    {
        UpdateHover(p, FindTarget(position), delta);
        return;
    }
    UpdateHover(p, FindTarget(position), delta);
    // The press landed on an element without a handler, so its moves are swallowed too.
    if (p.press.IsNone())
        return;
    const bool overUi = !p.press.world;
    if (!p.dragging)
    {
        // Measured from the press point, not from the last move, so slow movement adds up. With a
        // threshold of 10, going from (100,100) to (106,108) is exactly 10 and does not start a
        // drag yet.
        if (glm::length(position - p.pressPosition) <= _dragThreshold)
            return;
        p.dragging = true;
        Send(p.press, &ui::PointerHandler::OnBeginDrag, MakeEvent(p, delta, overUi));
    }
    // The move that begins a drag also sends its first OnDrag, with the same delta.
    Send(p.press, &ui::PointerHandler::OnDrag, MakeEvent(p, delta, overUi));
}

void InputSystem::InjectPointerUp(Vec2 position, int pointerId)
{
    Pointer* found = FindPointer(pointerId);
    // A release without a press is ignored, so a repeated one sends nothing.
    if (!found || !found->down)
        return;
    Pointer& p = *found;
    const Vec2 delta = position - p.position;
    p.position = position;
    // Cleared before any event goes out, so a handler that releases the same pointer again stops
    // at the check above.
    p.down = false;
    const Target press = p.press;
    const bool overUi = !press.world;
    const Target under = FindTarget(position);
    Send(press, &ui::PointerHandler::OnPointerUp, MakeEvent(p, delta, overUi));
    // A click needs the release to land on the target that took the press. For the world that
    // means both ends missed the interface. A drag that ends on its own target still clicks, and
    // OnEndDrag follows the click.
    if (!press.IsNone() && press == under)
        Send(press, &ui::PointerHandler::OnPointerClick, MakeEvent(p, delta, overUi));
    if (p.dragging)
    {
        p.dragging = false;
        Send(press, &ui::PointerHandler::OnEndDrag, MakeEvent(p, delta, overUi));
    }
    p.press = Target{};
    // A lifted finger hovers nothing, and its state goes: phones number every touch afresh.
    UpdateHover(p, Target{}, delta);
    std::erase_if(_pointers, [pointerId](const Pointer& q) { return q.id == pointerId && !q.down; });
}

void InputSystem::InjectBack()
{
    BackPressed.Raise();
}

void InputSystem::HandleWindowEvent(const WindowEvent& event)
{
    switch (event.type)
    {
    case WindowEventType::PointerDown:
        InjectPointerDown(event.position, event.pointerId);
        break;
    case WindowEventType::PointerMove:
        InjectPointerMove(event.position, event.pointerId);
        break;
    case WindowEventType::PointerUp:
        InjectPointerUp(event.position, event.pointerId);
        break;
    case WindowEventType::Back:
        InjectBack();
        break;
    case WindowEventType::Resize:
        // Hit tests depend on the canvases, so they learn the new screen size here.
        if (ui::CanvasSystem* canvases = _world.Service<ui::CanvasSystem>())
            canvases->SetScreenSize(Vec2{event.size});
        break;
    default:
        break;
    }
}

void InputSystem::AddWorldListener(ui::PointerHandler& listener)
{
    // Keeps each listener in the list once; adding it again moves it to the end of the calling
    // order.
    RemoveWorldListener(listener);
    _worldListeners.push_back({listener.Owner().Handle(), &listener});
}

// Matches by address and does nothing when the listener is not in the list.
void InputSystem::RemoveWorldListener(ui::PointerHandler& listener)
{
    std::erase_if(_worldListeners, [&listener](const Listener& l) { return l.handler == &listener; });
}
} // namespace engine::input
