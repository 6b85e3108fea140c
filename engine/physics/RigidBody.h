#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine
{
class PhysicsWorld;

namespace detail
{
struct BodyState;
}

// How AddForce / AddTorque treat their vector.
enum class ForceMode
{
    Force,         // newtons, spread over the step (mass matters)
    Acceleration,  // metres per second squared, spread over the step (mass ignored)
    Impulse,       // newton seconds, at once (mass matters)
    VelocityChange // metres per second, at once (mass ignored)
};

// Axes a body may not move or turn along (world axes).
enum class RigidbodyConstraints : std::uint8_t
{
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Starting values of a body; the setters change them later.
struct RigidBodyDesc
{
    float mass = 1.0f;         // kilograms
    float drag = 0.0f;         // per second: velocity lost to the air
    float angularDrag = 0.05f; // per second
    bool useGravity = true;
    bool isKinematic = false;
    float sleepLinearSpeed = 0.0f;  // m/s below which the body may sleep; 0 = the world's default
    float sleepAngularSpeed = 0.0f; // rad/s; 0 = the world's default
    float friction = 0.6f;
    float rollingFriction = 0.0f; // resists rolling: rock pieces stop instead of rocking on an edge
    float restitution = 0.0f;     // bounciness, 0..1
    // Settling help for piles: a body that stays slow for the world's sleep delay has its drift
    // stopped each step, so that the pile it lies in can fall asleep. A real push frees it.
    bool settles = false;
};

// A simulated body. Dynamic bodies move their transform; kinematic bodies follow it (and push
// dynamic ones out of the way). Code that places or re-parents the object moves the body too.
// Colliders on the object and on children without a body of their own give it its shape.
class RigidBody : public Component
{
public:
    explicit RigidBody(RigidBodyDesc desc = {});
    ~RigidBody() override;

    float Mass() const { return _desc.mass; }
    void SetMass(float mass);
    float Drag() const { return _desc.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _desc.angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool UseGravity() const { return _desc.useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _desc.isKinematic; }
    void SetKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Below both speeds for the world's sleep delay, the body (with what it touches) falls asleep.
    void SetSleepThresholds(float linearSpeed, float angularSpeed);
    void SetSurface(float friction, float rollingFriction, float restitution);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const; // radians per second, world axes
    void SetAngularVelocity(Vec3 angularVelocity);
    Vec3 Position() const; // where the body is in the simulation
    Quat Rotation() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // A body taken out of the simulation keeps its settings but neither moves nor collides, and
    // triggers it was inside report it leaving (pieces riding in a carrier).
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    bool IsInSimulation() const { return _state != nullptr && _simulated; }
    // Registered with a physics world (enabled, active, a world present), simulated or not.
    bool IsInSimulationWorld() const { return _state != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Thaw();

    PhysicsWorld* _world = nullptr;
    detail::BodyState* _state = nullptr; // owned by the physics world
    RigidBodyDesc _desc;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vec3 _velocity{0.0f}; // kept while outside the simulation
    Vec3 _angularVelocity{0.0f};
    bool _simulated = true;
};
} // namespace engine
