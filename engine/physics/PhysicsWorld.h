#pragma once
// [SECTION] PhysicsWorld: the simulation behind rigid bodies, colliders, triggers, casts and joints.
//
// One per World, registered as its service. Each fixed step: PreSimulate copies poses that code
// changed into the simulation, Simulate steps it and writes moved bodies back to their
// transforms, PostSimulate delivers trigger enters and leaves (never from inside the solver).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine
{
class World;
class Collider;
class RigidBody;
class HingeJoint;

namespace detail
{
struct BodyState;
struct ColliderState;
} // namespace detail

struct PhysicsWorldDesc
{
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Sleep: a body slower than both speeds for `sleepDelay` seconds falls asleep. Tuned for
    // rock: piles settle within a second or two instead of jittering forever.
    float sleepLinearSpeed = 0.25f; // m/s
    float sleepAngularSpeed = 0.4f; // rad/s
    float sleepDelay = 0.4f;        // seconds
    int solverIterations = 8;
};

// Counts for tests, benchmarks and the debug overlay.
struct PhysicsStats
{
    int bodies = 0;         // in the simulation
    int awakeBodies = 0;    // dynamic and awake
    int awakeKinematic = 0; // kinematic bodies Bullet still tracks as moving
    int staticColliders = 0;
    int triggers = 0;
    int triggerPairs = 0; // bodies currently inside triggers
};

class PhysicsWorld
{
public:
    explicit PhysicsWorld(World& world, PhysicsWorldDesc desc = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Layers& GetLayers() { return _layers; }
    const Layers& GetLayers() const { return _layers; }
    Vec3 Gravity() const { return _desc.gravity; }
    void SetGravity(Vec3 gravity);
    const PhysicsWorldDesc& Desc() const { return _desc; }
    PhysicsStats Stats() const;

    // [Casts] direction need not be normalised; hits are sorted nearest first.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       LayerMask mask = LayerMask::All(),
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          LayerMask mask = LayerMask::All(),
                                          QueryTriggers triggers = QueryTriggers::Ignore);

    // [Stepping] normally driven by the World's phases; tests and tools may call Step directly.
    void SyncTransforms();
    void Step(float seconds);
    void DeliverTriggerEvents();

    // [Internal] called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void RefreshBody(RigidBody& body); // settings changed (mass, kinematic, drag, ...)
    void SetBodySimulated(RigidBody& body, bool simulated);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);
    void RefreshJoint(HingeJoint& joint);
    bool IsJointConnected(const HingeJoint& joint) const;
    void Thaw(RigidBody& body); // a settled body left its pile: bring it back before touching it

    struct Impl;

private:
    void AddToWorld(detail::BodyState& state);
    void RemoveFromWorld(detail::BodyState& state);
    void Deliver(Collider* trigger, Collider* other, bool enter);
    void DropPairsOf(Collider& collider);
    void Settle(detail::BodyState& state, float seconds);
    void WakeTouching(const btCollisionObject& object);
    void QueueThaw(detail::BodyState& state);
    void WakeTrigger(detail::ColliderState& state);
    void WakeTriggersAround(const btCollisionObject& object);
    void SetFrozen(detail::BodyState& state, bool frozen);
    void ApplyFreezing();
    std::vector<RaycastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                    QueryTriggers triggers, bool all);
    std::vector<RaycastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       LayerMask mask, QueryTriggers triggers, bool all);

    World& _world;
    PhysicsWorldDesc _desc;
    Layers _layers;
    std::unique_ptr<Impl> _impl;
    std::vector<int> _callbacks;
};
} // namespace engine
