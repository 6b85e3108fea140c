/*
 * Registers a hinge with the physics world while enabled and re-forms it whenever its settings
 * change. The world owns the constraint behind `_state`; this class holds only the settings it is
 * built from.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine
{
HingeJoint::~HingeJoint()
{
    if (_world && _state)
        _world->RemoveJoint(*this);
}

void HingeJoint::OnEnable()
{
    _world = GetWorld().Service<PhysicsWorld>();
    if (_world)
        _world->AddJoint(*this);
}

void HingeJoint::OnDisable()
{
    if (_world && _state)
        _world->RemoveJoint(*this);
}

RigidBody* HingeJoint::ConnectedBody() const
{
    if (!_connectedBody)
        return nullptr;
    // The stored pointer may dangle once its object is gone, so it is only compared with the body
    // the handle's object has now, never dereferenced.
    GameObject* object = GetWorld().Find(_connectedObject);
    return object && !object->IsDestroyed() && object->GetComponent<RigidBody>() == _connectedBody
               ? _connectedBody
               : nullptr;
}

void HingeJoint::SetConnectedBody(RigidBody* body)
{
    _connectedBody = body;
    _connectedObject = body ? body->Owner().Handle() : ObjectHandle{};
    Refresh();
}

void HingeJoint::SetAnchor(Vec3 anchor)
{
    _anchor = anchor;
    Refresh();
}

void HingeJoint::SetAxis(Vec3 axis)
{
    // A zero axis gives no direction to turn about, so the old one stays.
    if (axis == Vec3{0.0f})
        return;
    _axis = axis;
    Refresh();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees)
{
    // Reversed limits are put in order: SetLimits(30, -10) stores -10 and 30.
    _minDegrees = minDegrees < maxDegrees ? minDegrees : maxDegrees;
    _maxDegrees = minDegrees < maxDegrees ? maxDegrees : minDegrees;
    _useLimits = true;
    Refresh();
}

void HingeJoint::ClearLimits()
{
    _useLimits = false;
    Refresh();
}

bool HingeJoint::IsConnected() const
{
    // A registered joint can still lack a constraint, for example while one body is not simulated.
    return _world && _state && _world->IsJointConnected(*this);
}

void HingeJoint::Refresh()
{
    // Re-form the joint against the bodies' current poses.
    if (_world && _state)
    {
        // Removal must come first: AddJoint returns at once while `_state` is set.
        _world->RemoveJoint(*this);
        _world->AddJoint(*this);
    }
}
} // namespace engine
