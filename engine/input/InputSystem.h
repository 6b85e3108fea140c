#pragma once
// Pointer and back-key input for the world: pointer events in screen pixels (origin bottom-left)
// hit-tested through the canvases and sent to the pointer handlers of the element they land on;
// presses that land on no element go to the world listeners (the joystick's touch area). Fed by
// the app from window events, and by tests through the Inject calls.
#include <list>
#include <vector>

#include "engine/canvas/HandlerList.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/core/GameObject.h"

namespace engine
{
class World;
struct WindowEvent;
} // namespace engine

namespace engine::input
{
class InputSystem
{
public:
    explicit InputSystem(World& world); // registers itself as the world's service
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void InjectPointerDown(Vec2 position, int pointerId = 0);
    void InjectPointerMove(Vec2 position, int pointerId = 0);
    void InjectPointerUp(Vec2 position, int pointerId = 0);
    void InjectBack();
    // Pointer, back and resize events from the window; others are not input.
    void HandleWindowEvent(const WindowEvent& event);

    // Escape on desktop, the system back key on phones.
    ui::HandlerList<> BackPressed;

    // Receives presses that hit no interface element, with their drags and releases.
    void AddWorldListener(ui::PointerHandler& listener);
    void RemoveWorldListener(ui::PointerHandler& listener);

    // A press starts dragging once it has moved further than this many pixels.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    bool IsPointerDown(int pointerId = 0) const;
    // Pointers with state kept (pressed ones, and a hovering mouse).
    std::size_t TrackedPointers() const { return _pointers.size(); }
    // Whether an interface element under this screen point takes presses.
    bool IsOverUi(Vec2 position) const;

private:
    struct Target
    {
        ObjectHandle object; // the object whose handlers take the events
        bool world = false;  // the world listeners take them
        bool operator==(const Target&) const = default;
        bool IsNone() const { return !world && object == ObjectHandle{}; }
    };

    struct Pointer
    {
        int id = 0;
        bool down = false;
        bool dragging = false;
        Vec2 position{0.0f};
        Vec2 pressPosition{0.0f};
        Target press;
        Target hover;
    };

    using Call = void (ui::PointerHandler::*)(const ui::PointerEventData&);

    Pointer& PointerFor(int id); // made when missing
    Pointer* FindPointer(int id);
    Target FindTarget(Vec2 position) const;
    void Send(const Target& target, Call call, const ui::PointerEventData& event);
    ui::PointerEventData MakeEvent(const Pointer& pointer, Vec2 delta, bool overUi) const;
    void UpdateHover(Pointer& pointer, const Target& now, Vec2 delta);

    World& _world;
    std::list<Pointer> _pointers; // a list: handlers may press other pointers while one is handled
    struct Listener
    {
        ObjectHandle object;
        ui::PointerHandler* handler;
    };
    std::vector<Listener> _worldListeners;
    float _dragThreshold = 0.0f;
};
} // namespace engine::input
