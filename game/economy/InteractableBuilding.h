#pragma once
// [SECTION] InteractableBuilding<T>: a building or area with a trigger volume that reacts to bodies
// carrying a T (a carrier, or the player). Every collider of the body that crosses the volume
// makes its own call.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game
{
template <class T> class InteractableBuilding : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        if (T* component = other.Owner().template GetComponent<T>())
            OnInteract(*component);
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        if (T* component = other.Owner().template GetComponent<T>())
            OnExit(*component);
    }

protected:
    virtual void OnInteract(T& component) = 0;
    virtual void OnExit(T& component) = 0;
};
} // namespace game
