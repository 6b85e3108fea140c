/*
 * Ties a collider's enabled life to its registration with the physics world: enabling registers
 * it, disabling or destruction removes it, and shape changes in between rebuild it. `_state` is
 * set only while registered, so edits made before that are just stored and read at registration.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{
Collider::~Collider()
{
    // A collider destroyed without OnDisable (its world torn down first) must not stay registered.
    if (_world && _state)
        _world->RemoveCollider(*this);
}

void Collider::SetTrigger(bool isTrigger)
{
    if (_isTrigger == isTrigger)
        return;
    if (_world && _state)
    {
        // AddCollider picks a trigger or solid object from the flag, so it must flip between the
        // two calls. Removal also delivers exits for open trigger pairs.
        _world->RemoveCollider(*this);
        _isTrigger = isTrigger;
        _world->AddCollider(*this);
        return;
    }
    _isTrigger = isTrigger;
}

void Collider::SetCenter(Vec3 center)
{
    _center = center;
    ShapeChanged();
}

Vec3 Collider::WorldCenter() const
{
    return GetTransform().TransformPoint(_center);
}

void Collider::OnEnable()
{
    _world = GetWorld().Service<PhysicsWorld>();
    if (_world)
        _world->AddCollider(*this);
}

void Collider::OnDisable()
{
    if (_world && _state)
        _world->RemoveCollider(*this);
}

void Collider::ShapeChanged()
{
    if (_world && _state)
        _world->RebuildCollider(*this);
}
} // namespace engine
