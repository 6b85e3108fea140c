#pragma once
#include <cstdint>

#include "engine/async/Cancellation.h"

namespace engine
{
class GameObject;
class Transform;
class World;
class Collider;

namespace di
{
class Container;
}

// Which per-frame work a component takes part in. Ticking is opt-in: a component without flags
// costs nothing per frame.
enum class Tick : std::uint8_t
{
    None = 0,
    Frame = 1,  // Update()
    Step = 2,   // FixedUpdate()
    Late = 4,   // LateUpdate()
};
constexpr Tick operator|(Tick a, Tick b)
{
    return static_cast<Tick>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasTick(Tick set, Tick flag)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

// A behaviour attached to a GameObject. Life cycle, in order: Awake (at creation, once the object
// is first active), OnEnable, Start (before its first update or step), Update / FixedUpdate /
// LateUpdate (when ticking), OnTriggerEnter / OnTriggerExit, OnDisable, OnDestroy.
class Component
{
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable delivered.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsStarted() const { return _started; }

    // Cancelled when the owning object is destroyed: bind tasks to it so they never outlive it.
    CancellationToken DestroyToken() const;

    template <class T>
    T* GetComponent() const;

    // Trigger notifications from the physics engine (delivered after the step).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    void SetTicking(Tick ticks);
    Tick Ticking() const { return _ticks; }

private:
    friend class World;
    friend class GameObject;

    GameObject* _owner = nullptr;
    void (*_inject)(Component&, di::Container&) = nullptr; // set by AddComponent<T>
    Tick _ticks = Tick::None;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;        // OnEnable delivered, OnDisable not yet
    bool _startQueued = false;
    bool _destroyed = false;
    int _tickIndex[3] = {-1, -1, -1}; // slots in the World's tick lists
};
} // namespace engine
