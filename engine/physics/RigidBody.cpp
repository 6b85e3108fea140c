/*
 * Keeps a body's settings in `_desc` and mirrors them into a Bullet body, reached through `_state`
 * while the component is registered with a PhysicsWorld. Setters store the value first and touch
 * Bullet only if `_state` is set, so a setting made without a live body is kept. Pose and velocity
 * getters read the live body when there is one and otherwise fall back to the transform or the
 * last velocity set. A settled body may be frozen, so calls that push it, wake it or change its
 * gravity go through Thaw first.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsStates.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{
using detail::FromBt;
using detail::ToBt;

namespace
{
// A single NaN or infinity in a velocity or force would spread through the solver to touching
// bodies.
bool Finite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

RigidBody::RigidBody(RigidBodyDesc desc) : _desc(desc)
{
    // Written as a negated comparison so NaN fails it too; infinity needs the second test.
    if (!(_desc.mass > 0.0f) || !std::isfinite(_desc.mass))
        _desc.mass = 1.0f;
}

RigidBody::~RigidBody()
{
    // Registered only while the world lives (it clears _state when it goes first).
    if (_world && _state)
        _world->RemoveBody(*this);
}

void RigidBody::OnEnable()
{
    _world = GetWorld().Service<PhysicsWorld>();
    // Without a physics service the body stays unregistered and merely stores its settings.
    if (_world)
        _world->AddBody(*this);
}

void RigidBody::OnDisable()
{
    if (_world && _state)
        _world->RemoveBody(*this);
}

void RigidBody::SetMass(float mass)
{
    // Unlike the constructor, a bad value keeps the current mass instead of falling back to 1.
    if (!(mass > 0.0f) || !std::isfinite(mass))
        return;
    _desc.mass = mass;
    if (_state)
        _world->RefreshBody(*this);
}

void RigidBody::SetDrag(float drag)
{
    _desc.drag = drag < 0.0f ? 0.0f : drag;
    // Bullet scales velocity by (1 - damping)^seconds, so 1 - exp(-drag) yields exponential decay
    // and stays below 1. Drag 0.5 gives damping 0.39, leaving about 61% of the speed after one
    // second.
    if (_state)
        _state->rigidBody->setDamping(drag <= 0.0f ? 0.0f : 1.0f - std::exp(-_desc.drag),
                                      _desc.angularDrag <= 0.0f ? 0.0f : 1.0f - std::exp(-_desc.angularDrag));
}

void RigidBody::SetAngularDrag(float angularDrag)
{
    _desc.angularDrag = angularDrag < 0.0f ? 0.0f : angularDrag;
    // Bullet takes both dampings in one call, so SetDrag pushes the pair.
    SetDrag(_desc.drag);
}

void RigidBody::SetUseGravity(bool useGravity)
{
    if (_desc.useGravity == useGravity)
        return;
    Thaw();
    _desc.useGravity = useGravity;
    if (!_state)
        return;
    btRigidBody& rb = *_state->rigidBody;
    int flags = rb.getFlags();
    // The flag stops Bullet's world from handing its own gravity to this body; the body's current
    // gravity vector is separate and has to be set as well.
    rb.setFlags(useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(useGravity ? ToBt(_world->Gravity()) : btVector3(0, 0, 0));
    rb.activate(true);
}

void RigidBody::SetKinematic(bool isKinematic)
{
    if (_desc.isKinematic == isKinematic)
        return;
    _desc.isKinematic = isKinematic;
    if (_state)
        _state->frozen = false;
    if (_state)
        _world->RefreshBody(*this);
}

void RigidBody::SetConstraints(RigidbodyConstraints constraints)
{
    _constraints = constraints;
    if (_state)
        _world->RefreshBody(*this);
}

void RigidBody::SetSleepThresholds(float linearSpeed, float angularSpeed)
{
    _desc.sleepLinearSpeed = linearSpeed;
    _desc.sleepAngularSpeed = angularSpeed;
    if (_state)
        _state->rigidBody->setSleepingThresholds(linearSpeed, angularSpeed);
}

void RigidBody::SetSurface(float friction, float rollingFriction, float restitution)
{
    _desc.friction = friction;
    _desc.rollingFriction = rollingFriction;
    _desc.restitution = restitution;
    if (_state)
    {
        _state->rigidBody->setFriction(friction);
        _state->rigidBody->setRollingFriction(rollingFriction);
        // Spin about the contact normal shares the rolling value.
        _state->rigidBody->setSpinningFriction(rollingFriction);
        _state->rigidBody->setRestitution(restitution);
    }
}

Vec3 RigidBody::Velocity() const
{
    return _state ? FromBt(_state->rigidBody->getLinearVelocity()) : _velocity;
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    Thaw();
    if (!Finite(velocity))
        return;
    _velocity = velocity;
    if (_state && !_desc.isKinematic)
    {
        _state->rigidBody->setLinearVelocity(ToBt(velocity));
        // Setting zero must not wake a sleeping body.
        if (velocity != Vec3{0.0f})
            _state->rigidBody->activate(true);
    }
}

Vec3 RigidBody::AngularVelocity() const
{
    return _state ? FromBt(_state->rigidBody->getAngularVelocity()) : _angularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity)
{
    Thaw();
    if (!Finite(angularVelocity))
        return;
    _angularVelocity = angularVelocity;
    if (_state && !_desc.isKinematic)
    {
        _state->rigidBody->setAngularVelocity(ToBt(angularVelocity));
        if (angularVelocity != Vec3{0.0f})
            _state->rigidBody->activate(true);
    }
}

Vec3 RigidBody::Position() const
{
    return _state ? FromBt(_state->rigidBody->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quat RigidBody::Rotation() const
{
    return _state ? FromBt(_state->rigidBody->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    Thaw();
    // A push on a body outside the simulation is dropped, not queued for later.
    if (!_state || !_state->inWorld || _desc.isKinematic || !Finite(force) || force == Vec3{0.0f})
        return;
    btRigidBody& rb = *_state->rigidBody;
    rb.activate(true);
    switch (mode)
    {
    case ForceMode::Force:
        rb.applyCentralForce(ToBt(force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides by mass when integrating, so multiplying here cancels it: 2 m/s² on 5 kg
        // becomes 10 N.
        rb.applyCentralForce(ToBt(force * _desc.mass));
        break;
    case ForceMode::Impulse:
        rb.applyCentralImpulse(ToBt(force));
        break;
    case ForceMode::VelocityChange:
        // Bypasses mass, so the linear factor is applied by hand to keep locked axes still.
        rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(force) * rb.getLinearFactor());
        break;
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    Thaw();
    if (!_state || !_state->inWorld || _desc.isKinematic || !Finite(torque) || torque == Vec3{0.0f})
        return;
    btRigidBody& rb = *_state->rigidBody;
    rb.activate(true);
    switch (mode)
    {
    case ForceMode::Force:
        rb.applyTorque(ToBt(torque));
        break;
    case ForceMode::Acceleration:
    {
        // Torque that gives this angular acceleration: the inertia tensor times it.
        btMatrix3x3 invInertia = rb.getInvInertiaTensorWorld();
        // A zero determinant, as when one axis has no inverse inertia, means there is no inverse
        // to take; the torque is then scaled by mass instead.
        btScalar det = invInertia.determinant();
        btVector3 t =
            std::abs(det) > 1e-12f ? invInertia.inverse() * ToBt(torque) : ToBt(torque) * _desc.mass;
        rb.applyTorque(t);
        break;
    }
    case ForceMode::Impulse:
        rb.applyTorqueImpulse(ToBt(torque));
        break;
    case ForceMode::VelocityChange:
        rb.setAngularVelocity(rb.getAngularVelocity() + ToBt(torque) * rb.getAngularFactor());
        break;
    }
}

bool RigidBody::IsSleeping() const
{
    // Frozen counts as asleep whatever Bullet's activation state says; kinematic bodies never do.
    return _state && _state->inWorld && !_desc.isKinematic &&
           (_state->frozen || !_state->rigidBody->isActive());
}

void RigidBody::Thaw()
{
    if (_state && _state->frozen)
        _world->Thaw(*this);
}

void RigidBody::WakeUp()
{
    Thaw();
    if (_state && _state->inWorld)
        _state->rigidBody->activate(true);
}

void RigidBody::Sleep()
{
    if (!_state || !_state->inWorld || _desc.isKinematic)
        return;
    btRigidBody& rb = *_state->rigidBody;
    // Bullet keeps a sleeping body's velocity, so without this it would resume its old motion on
    // waking.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::SetSimulated(bool simulated)
{
    if (_simulated == simulated)
        return;
    _simulated = simulated;
    if (_state)
        _world->SetBodySimulated(*this, simulated);
}
} // namespace engine
