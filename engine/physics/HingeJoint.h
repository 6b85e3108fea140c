#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine
{
class PhysicsWorld;
class RigidBody;

namespace detail
{
struct JointState;
}

// Joins the body on this object to `ConnectedBody` (or to the world when none) so that they only
// turn about one axis through a shared anchor (the truck's tow hitch).
class HingeJoint : public Component
{
public:
    HingeJoint() = default;
    ~HingeJoint() override;

    // Null when none was set or its object is gone (the joint then holds nothing).
    RigidBody* ConnectedBody() const;
    void SetConnectedBody(RigidBody* body);
    // Anchor and axis in this object's space, captured against the other body when the joint forms.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);
    Vec3 Axis() const { return _axis; }
    void SetAxis(Vec3 axis);
    // Turning range in degrees; off by default.
    void SetLimits(float minDegrees, float maxDegrees);
    void ClearLimits();
    bool UseLimits() const { return _useLimits; }

    // True while both bodies are simulated and the joint holds them.
    bool IsConnected() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Refresh();

    PhysicsWorld* _world = nullptr;
    detail::JointState* _state = nullptr; // owned by the physics world
    RigidBody* _connectedBody = nullptr;
    Vec3 _anchor{0.0f};
    Vec3 _axis{1.0f, 0.0f, 0.0f};
    float _minDegrees = 0.0f;
    float _maxDegrees = 0.0f;
    bool _useLimits = false;
    ObjectHandle _connectedObject; // tells when the connected body's object is gone
};
} // namespace engine
