// [SECTION] index
//   Impl and pair filtering
//   Shapes
//   Colliders: standalone static objects and triggers, colliders that shape a body
//   Bodies: settings, world membership
//   Joints
//   Stepping: sync, step, write-back
//   Trigger pairs: collect, diff, deliver, drop
//   Casts
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MeshData.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/OrderedBroadphase.h"
#include "engine/physics/PhysicsStates.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

extern btScalar gDeactivationTime;

namespace engine
{
using namespace detail;

namespace
{
struct TriggerPair
{
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    std::uint64_t triggerOrder = 0;
    std::uint64_t otherOrder = 0;

    bool operator<(const TriggerPair& o) const
    {
        return triggerOrder != o.triggerOrder ? triggerOrder < o.triggerOrder : otherOrder < o.otherOrder;
    }
    bool operator==(const TriggerPair& o) const { return trigger == o.trigger && other == o.other; }
};

struct TriggerEvent
{
    TriggerPair pair;
    bool enter = false;
    bool dead = false;
};

RigidBody* BodyOf(const btCollisionObject& object)
{
    switch (object.getUserIndex())
    {
    case KIND_BODY:
        return static_cast<BodyState*>(object.getUserPointer())->body;
    case KIND_TRIGGER:
        return static_cast<ColliderState*>(object.getUserPointer())->collider->AttachedRigidBody();
    default:
        return nullptr;
    }
}

// Which pairs of objects the broadphase keeps. Two bodies that cannot move (attached shards
// side by side, walls against the ground) never pair: that is what keeps thousands of held
// shards cheap. A trigger pairs with anything that has a body other than its own.
struct PairFilter : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        bool triggerA = a->getUserIndex() == KIND_TRIGGER;
        bool triggerB = b->getUserIndex() == KIND_TRIGGER;
        if (triggerA || triggerB)
        {
            RigidBody* bodyA = BodyOf(*a);
            RigidBody* bodyB = BodyOf(*b);
            return (bodyA || bodyB) && bodyA != bodyB;
        }
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

btTransform MakeTransform(Vec3 position, Quat rotation)
{
    return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

float DampingFromDrag(float drag)
{
    // Bullet keeps (1 - damping) of the velocity per second; drag is a rate per second.
    return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag);
}

template <class State> void RemoveFromList(std::vector<State*>& list, int& index, int State::*slot)
{
    if (index < 0)
        return;
    State* last = list.back();
    list[index] = last;
    last->*slot = index;
    list.pop_back();
    index = -1;
}
} // namespace

// [SECTION] Impl and pair filtering
struct PhysicsWorld::Impl
{
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Pairs are kept in proxy creation order, so contacts are solved in an order that depends on
    // nothing but what was made when. Bullet's own pair cache keeps one order under any heap layout
    // too, but a different one: swapping it would change how every pile falls.
    btSortedOverlappingPairCache pairCache;
    OrderedBroadphase broadphase{&pairCache};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    RigidBodyPool bodyPool; // before the bodies: they return their slots to it
    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<ColliderState*> standalone; // static colliders and triggers: their own objects
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<SyncEntry> syncs;              // syncs[i] belongs to bodies[i]
    std::size_t layerCursor = 0;               // round-robin position of the layer check
    std::vector<BodyState*> dynamicBodies;     // in the simulation and not kinematic
    std::vector<BodyState*> movingKinematic;   // kinematic bodies woken by a move
    std::vector<BodyState*> toFreeze;          // settled this step
    std::vector<BodyState*> toThaw;            // frozen bodies something disturbed
    std::vector<ColliderState*> awakeTriggers; // tested this step, put back to sleep after it
    std::vector<ColliderState*> foundTriggers; // scratch of WakeTriggersAround
    bool quiet = false;                        // re-adding a body in place: wake nothing around it
    float lastStep = Time::FIXED_STEP;         // seconds of the last step: how far movers go in one
    std::vector<std::unique_ptr<JointState>> joints;
    std::vector<TriggerPair> pairs;        // delivered enters not yet left, sorted
    std::vector<TriggerPair> scratchPairs; // this step's overlaps
    std::vector<TriggerEvent> events;      // being delivered
    std::uint64_t nextOrder = 1;
    std::uint32_t layersVersion = 0;
    int triggerCount = 0;
};

PhysicsWorld::PhysicsWorld(World& world, PhysicsWorldDesc desc) : _world(world), _desc(desc)
{
    _impl = std::make_unique<Impl>();
    _impl->world.setGravity(ToBt(_desc.gravity));
    _impl->world.getSolverInfo().m_numIterations = _desc.solverIterations;
    // Only moving objects need new bounds each step; code that moves a static one updates it.
    _impl->world.setForceUpdateAllAabbs(false);
    _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
    gDeactivationTime = _desc.sleepDelay;
    _impl->layersVersion = _layers.Version();

    _callbacks.push_back(_world.AddPhaseCallback(Phase::PreSimulate, [this] { SyncTransforms(); }));
    _callbacks.push_back(
        _world.AddPhaseCallback(Phase::Simulate, [this] { Step(_world.GetTime().DeltaTime()); }));
    _callbacks.push_back(_world.AddPhaseCallback(Phase::PostSimulate, [this] { DeliverTriggerEvents(); }));
    _world.SetService<PhysicsWorld>(this);
}

PhysicsWorld::~PhysicsWorld()
{
    for (int id : _callbacks)
        _world.RemovePhaseCallback(id);
    if (_world.Service<PhysicsWorld>() == this)
        _world.SetService<PhysicsWorld>(nullptr);

    Impl& impl = *_impl;
    for (auto& joint : impl.joints)
    {
        if (joint->constraint)
            impl.world.removeConstraint(joint->constraint.get());
        joint->joint->_state = nullptr;
        joint->joint->_world = nullptr;
    }
    for (auto& body : impl.bodies)
    {
        if (body->inWorld)
            impl.world.removeRigidBody(body->rigidBody.get());
        body->body->_velocity = FromBt(body->rigidBody->getLinearVelocity());
        body->body->_angularVelocity = FromBt(body->rigidBody->getAngularVelocity());
        body->body->_state = nullptr;
        body->body->_world = nullptr;
    }
    for (auto& collider : impl.colliders)
    {
        if (collider->object)
            impl.world.removeCollisionObject(collider->object.get());
        collider->collider->_state = nullptr;
        collider->collider->_world = nullptr;
        collider->collider->_body = nullptr;
    }
}

void PhysicsWorld::SetGravity(Vec3 gravity)
{
    _desc.gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
    for (auto& body : _impl->bodies)
    {
        if (body->body->UseGravity())
        {
            body->rigidBody->setGravity(ToBt(gravity));
            body->rigidBody->activate();
        }
    }
}

PhysicsStats PhysicsWorld::Stats() const
{
    PhysicsStats stats;
    for (auto& body : _impl->bodies)
    {
        if (!body->inWorld)
            continue;
        ++stats.bodies;
        if (!body->rigidBody->isStaticOrKinematicObject() && body->rigidBody->isActive())
            ++stats.awakeBodies;
        if (body->rigidBody->isKinematicObject() && body->rigidBody->isActive())
            ++stats.awakeKinematic;
    }
    for (auto& collider : _impl->colliders)
    {
        if (collider->object && collider->object->getUserIndex() == KIND_STATIC)
            ++stats.staticColliders;
    }
    stats.triggers = _impl->triggerCount;
    stats.triggerPairs = static_cast<int>(_impl->pairs.size());
    return stats;
}

// [SECTION] Shapes
namespace
{
void BuildShape(ShapeHolder& holder, const ColliderShape& desc, Vec3 scale)
{
    holder = ShapeHolder{};
    Vec3 s = glm::abs(scale);
    switch (desc.kind)
    {
    case ColliderShape::Kind::Sphere:
        holder.shape = std::make_unique<btSphereShape>(desc.radius * std::max({s.x, s.y, s.z}));
        break;
    case ColliderShape::Kind::Box:
        holder.shape = std::make_unique<btBoxShape>(ToBt(desc.size * s * 0.5f));
        break;
    case ColliderShape::Kind::Capsule:
    {
        int axis = desc.direction;
        float radial = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        float radius = desc.radius * radial;
        float height = std::max(desc.height * s[axis] - 2.0f * radius, 0.0f);
        if (axis == 0)
            holder.shape = std::make_unique<btCapsuleShapeX>(radius, height);
        else if (axis == 2)
            holder.shape = std::make_unique<btCapsuleShapeZ>(radius, height);
        else
            holder.shape = std::make_unique<btCapsuleShape>(radius, height);
        break;
    }
    case ColliderShape::Kind::ConvexHull:
    {
        // Bullet grows a hull by its collision margin. Pull the points in by about as much so
        // that shards cut to touch do not start out pressed into each other (and wedged).
        constexpr float MARGIN = 0.005f;
        auto hull = std::make_unique<btConvexHullShape>();
        Vec3 mid{0.0f};
        if (desc.points && !desc.points->empty())
        {
            for (Vec3 p : *desc.points)
                mid += p * scale;
            mid /= static_cast<float>(desc.points->size());
            for (Vec3 p : *desc.points)
            {
                Vec3 q = p * scale;
                float reach = glm::length(q - mid);
                float keep = reach > 4.0f * MARGIN ? 1.0f - 1.5f * MARGIN / reach : 1.0f;
                hull->addPoint(ToBt(mid + (q - mid) * keep), false);
            }
        }
        if (hull->getNumPoints() == 0)
            hull->addPoint(btVector3(0, 0, 0), false);
        hull->setMargin(MARGIN);
        hull->recalcLocalAabb();
        holder.shape = std::move(hull);
        break;
    }
    case ColliderShape::Kind::TriangleMesh:
    {
        const MeshData* mesh = desc.mesh;
        if (!mesh || mesh->TriangleCount() == 0)
        {
            holder.shape = std::make_unique<btEmptyShape>();
            break;
        }
        holder.vertices.reserve(mesh->positions.size() * 3);
        for (Vec3 p : mesh->positions)
        {
            Vec3 q = p * scale;
            holder.vertices.insert(holder.vertices.end(), {q.x, q.y, q.z});
        }
        holder.indices.assign(mesh->indices.begin(), mesh->indices.end());
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->TriangleCount());
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(holder.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(mesh->positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(holder.vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        holder.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        holder.meshArray->addIndexedMesh(part, PHY_INTEGER);
        holder.shape = std::make_unique<btBvhTriangleMeshShape>(holder.meshArray.get(), true);
        break;
    }
    }
}

RigidBody* FindBody(Collider& collider)
{
    for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
    {
        // Registered bodies are exactly the enabled ones.
        if (RigidBody* body = t->Owner().GetComponent<RigidBody>(); body && body->IsInSimulationWorld())
            return body;
    }
    return nullptr;
}

btTransform ColliderPose(Collider& collider)
{
    Transform& t = collider.GetTransform();
    return MakeTransform(t.TransformPoint(collider.Center()), t.Rotation());
}

btTransform ObjectPose(Transform& t)
{
    return MakeTransform(t.Position(), t.Rotation());
}

int GroupOf(int layer)
{
    return static_cast<int>(1u << (layer & 31));
}
} // namespace

// [SECTION] Colliders
void PhysicsWorld::AddCollider(Collider& collider)
{
    if (collider._state)
        return;
    Impl& impl = *_impl;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->order = impl.nextOrder++;
    state->listIndex = static_cast<int>(impl.colliders.size());
    collider._world = this;
    collider._state = state.get();
    BuildShape(state->shape, collider.Describe(), collider.GetTransform().LossyScale());
    ColliderState& s = *state;
    impl.colliders.push_back(std::move(state));

    RigidBody* body = FindBody(collider);
    if (!collider.IsTrigger() && body)
    {
        s.body = body;
        collider._body = body;
        body->_state->colliders.push_back(&collider);
        RefreshBody(*body);
        return;
    }
    collider._body = collider.IsTrigger() ? body : nullptr;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape.shape.get());
    object->setUserPointer(&s);
    if (collider.IsTrigger())
    {
        object->setUserIndex(KIND_TRIGGER);
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        ++impl.triggerCount;
    }
    else
    {
        object->setUserIndex(KIND_STATIC);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    object->setWorldTransform(ColliderPose(collider));
    s.version = collider.GetTransform().WorldVersion();
    s.layer = collider.Owner().Layer();
    s.object = std::move(object);
    s.standaloneIndex = static_cast<int>(impl.standalone.size());
    impl.standalone.push_back(&s);
    impl.world.addCollisionObject(s.object.get(), GroupOf(s.layer),
                                  static_cast<int>(_layers.CollisionMask(s.layer).value));
    if (collider.IsTrigger())
        WakeTrigger(s);
    else
        s.object->forceActivationState(ISLAND_SLEEPING); // static: its bounds change only when moved
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    ColliderState* s = collider._state;
    if (!s)
        return;
    Impl& impl = *_impl;
    DropPairsOf(collider);
    if (s->body && s->body->_state)
    {
        auto& list = s->body->_state->colliders;
        list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
        RigidBody* body = s->body;
        s->body = nullptr;
        RefreshBody(*body);
    }
    if (s->object)
    {
        WakeTouching(*s->object);
        impl.world.removeCollisionObject(s->object.get());
        if (s->object->getUserIndex() == KIND_TRIGGER)
            --impl.triggerCount;
        if (s->awake)
            std::erase(impl.awakeTriggers, s);
        RemoveFromList(impl.standalone, s->standaloneIndex, &ColliderState::standaloneIndex);
    }
    int index = s->listIndex;
    std::swap(impl.colliders[index], impl.colliders.back());
    impl.colliders[index]->listIndex = index;
    impl.colliders.pop_back();
    collider._state = nullptr;
    collider._body = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& collider)
{
    ColliderState* s = collider._state;
    if (!s)
        return;
    if (s->body)
    {
        BuildShape(s->shape, collider.Describe(), collider.GetTransform().LossyScale());
        RefreshBody(*s->body);
        return;
    }
    // Keep the trigger pairs: the next step finds the same overlaps again, so a growing
    // collector sphere reports only the bodies it newly reaches.
    Impl& impl = *_impl;
    impl.world.removeCollisionObject(s->object.get());
    BuildShape(s->shape, collider.Describe(), collider.GetTransform().LossyScale());
    s->object->setCollisionShape(s->shape.shape.get());
    s->object->setWorldTransform(ColliderPose(collider));
    impl.world.addCollisionObject(s->object.get(), GroupOf(s->layer),
                                  static_cast<int>(_layers.CollisionMask(s->layer).value));
    if (s->object->getUserIndex() == KIND_TRIGGER)
        WakeTrigger(*s);
}

// [SECTION] Bodies
void PhysicsWorld::AddBody(RigidBody& body)
{
    if (body._state)
        return;
    Impl& impl = *_impl;
    auto state = std::make_unique<BodyState>();
    state->body = &body;
    state->transform = &body.GetTransform();
    state->object = &body.Owner();
    state->listIndex = static_cast<int>(impl.bodies.size());
    state->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, state->empty.get());
    state->rigidBody = impl.bodyPool.Make(info);
    state->rigidBody->setUserPointer(state.get());
    state->rigidBody->setUserIndex(KIND_BODY);
    state->rigidBody->setLinearVelocity(ToBt(body._velocity));
    state->rigidBody->setAngularVelocity(ToBt(body._angularVelocity));
    BodyState& s = *state;
    impl.bodies.push_back(std::move(state));
    impl.syncs.push_back({&body.GetTransform(), 0, false});
    body._world = this;
    body._state = &s;

    // Colliders already registered below this body (and not under a nearer body) join it.
    for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>())
    {
        ColliderState* cs = collider->_state;
        if (!cs || collider->IsTrigger() || cs->body || FindBody(*collider) != &body)
            continue;
        if (cs->object)
        {
            DropPairsOf(*collider);
            impl.world.removeCollisionObject(cs->object.get());
            cs->object.reset();
            RemoveFromList(impl.standalone, cs->standaloneIndex, &ColliderState::standaloneIndex);
        }
        cs->body = &body;
        collider->_body = &body;
        s.colliders.push_back(collider);
    }
    // Triggers keep their own objects; they only learn which body they ride on.
    for (ColliderState* cs : impl.standalone)
    {
        if (cs->object->getUserIndex() == KIND_TRIGGER && !cs->collider->_body &&
            FindBody(*cs->collider) == &body)
            cs->collider->_body = &body;
    }
    RefreshBody(body);
}

void PhysicsWorld::RemoveBody(RigidBody& body)
{
    BodyState* s = body._state;
    if (!s)
        return;
    Impl& impl = *_impl;
    for (Collider* collider : s->colliders)
        DropPairsOf(*collider);
    RemoveFromWorld(*s);
    for (auto* queue : {&impl.toThaw, &impl.toFreeze})
        queue->erase(std::remove(queue->begin(), queue->end(), s), queue->end());
    body._velocity = FromBt(s->rigidBody->getLinearVelocity());
    body._angularVelocity = FromBt(s->rigidBody->getAngularVelocity());

    std::vector<Collider*> orphans = std::move(s->colliders);
    int index = s->listIndex;
    std::swap(impl.bodies[index], impl.bodies.back());
    std::swap(impl.syncs[index], impl.syncs.back());
    impl.bodies[index]->listIndex = index;
    impl.bodies.pop_back();
    impl.syncs.pop_back();
    body._state = nullptr;

    for (ColliderState* cs : impl.standalone)
    {
        if (cs->collider->_body == &body)
            cs->collider->_body = nullptr;
    }
    // The colliders stay: they become static, or join a body further up.
    for (Collider* collider : orphans)
    {
        ColliderState* cs = collider->_state;
        if (!cs)
            continue;
        cs->body = nullptr;
        RemoveCollider(*collider);
        AddCollider(*collider);
    }
}

void PhysicsWorld::RefreshBody(RigidBody& body)
{
    BodyState* s = body._state;
    if (!s)
        return;
    RemoveFromWorld(*s);

    btRigidBody& rb = *s->rigidBody;
    Transform& t = body.GetTransform();
    // Shape: the one collider directly, or a compound of all of them placed relative to the body.
    s->compound.reset();
    btCollisionShape* shape = s->empty.get();
    if (s->colliders.size() == 1 && &s->colliders[0]->Owner() == &body.Owner() &&
        s->colliders[0]->Center() == Vec3{0.0f})
    {
        shape = s->colliders[0]->_state->shape.shape.get();
    }
    else if (!s->colliders.empty())
    {
        s->compound = std::make_unique<btCompoundShape>(false, static_cast<int>(s->colliders.size()));
        btTransform inverse = ObjectPose(t).inverse();
        for (Collider* collider : s->colliders)
            s->compound->addChildShape(inverse * ColliderPose(*collider),
                                       collider->_state->shape.shape.get());
        shape = s->compound.get();
    }
    if (!body._desc.isKinematic)
    {
        for (Collider* collider : s->colliders)
        {
            if (collider->Describe().kind == ColliderShape::Kind::TriangleMesh)
                Log::Warning("PhysicsWorld: '" + body.Owner().Name() +
                             "' is a moving body with a triangle mesh collider, which cannot move; make the "
                             "mesh collider convex or the body kinematic");
        }
    }
    rb.setCollisionShape(shape);

    const RigidBodyDesc& d = body._desc;
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (d.isKinematic || s->frozen)
    {
        // Zero mass also marks it static, which keeps thousands of held shards off Bullet's
        // per-body lists; this world puts it back to sleep once code stops moving it.
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    else
    {
        rb.setCollisionFlags(flags);
        float mass = std::max(d.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (shape != s->empty.get())
            shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f); // a 0.5 m ball's worth
        rb.setMassProps(mass, inertia);
    }
    rb.updateInertiaTensor();
    rb.setDamping(DampingFromDrag(d.drag), DampingFromDrag(d.angularDrag));
    rb.setFriction(d.friction);
    rb.setRollingFriction(d.rollingFriction);
    rb.setSpinningFriction(d.rollingFriction);
    rb.setRestitution(d.restitution);
    rb.setSleepingThresholds(d.sleepLinearSpeed > 0.0f ? d.sleepLinearSpeed : _desc.sleepLinearSpeed,
                             d.sleepAngularSpeed > 0.0f ? d.sleepAngularSpeed : _desc.sleepAngularSpeed);
    auto c = static_cast<std::uint8_t>(body._constraints);
    rb.setLinearFactor(btVector3((c & 1) ? 0 : 1, (c & 2) ? 0 : 1, (c & 4) ? 0 : 1));
    rb.setAngularFactor(btVector3((c & 8) ? 0 : 1, (c & 16) ? 0 : 1, (c & 32) ? 0 : 1));

    btTransform pose = ObjectPose(t);
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    _impl->syncs[s->listIndex].version = t.WorldVersion();
    s->layer = body.Owner().Layer();
    if (body._simulated)
        AddToWorld(*s);
}

void PhysicsWorld::SetBodySimulated(RigidBody& body, bool simulated)
{
    BodyState* s = body._state;
    if (!s)
        return;
    s->frozen = false;
    if (!simulated && s->inWorld)
    {
        for (Collider* collider : s->colliders)
            DropPairsOf(*collider);
        body._velocity = FromBt(s->rigidBody->getLinearVelocity());
        body._angularVelocity = FromBt(s->rigidBody->getAngularVelocity());
        RemoveFromWorld(*s);
    }
    else if (simulated && !s->inWorld)
    {
        RefreshBody(body);
    }
}

void PhysicsWorld::AddToWorld(BodyState& s)
{
    if (s.inWorld)
        return;
    btRigidBody& rb = *s.rigidBody;
    const RigidBodyDesc& d = s.body->_desc;
    int flags = rb.getFlags();
    rb.setFlags(d.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    _impl->world.addRigidBody(&rb, GroupOf(s.layer), static_cast<int>(_layers.CollisionMask(s.layer).value));
    rb.setGravity(d.useGravity ? ToBt(_desc.gravity) : btVector3(0, 0, 0));
    // A held (kinematic) body starts asleep and wakes when code moves it; a dynamic one starts awake.
    if (d.isKinematic || s.frozen)
    {
        rb.forceActivationState(ISLAND_SLEEPING);
        WakeTriggersAround(rb);
    }
    else
    {
        rb.activate(true);
        s.dynamicIndex = static_cast<int>(_impl->dynamicBodies.size());
        _impl->dynamicBodies.push_back(&s);
    }
    s.inWorld = true;
    s.wasAwake = true;
    _impl->syncs[s.listIndex].inWorld = true;
    for (auto& joint : _impl->joints)
        RefreshJoint(*joint->joint);
}

void PhysicsWorld::RemoveFromWorld(BodyState& s)
{
    if (!s.inWorld)
        return;
    for (auto& joint : _impl->joints)
    {
        if (joint->constraint && (joint->bodyA == s.body || joint->bodyB == s.body))
        {
            _impl->world.removeConstraint(joint->constraint.get());
            joint->constraint.reset();
        }
    }
    if (!_impl->quiet)
        WakeTouching(*s.rigidBody);
    _impl->world.removeRigidBody(s.rigidBody.get());
    s.inWorld = false;
    _impl->syncs[s.listIndex].inWorld = false;
    RemoveFromList(_impl->dynamicBodies, s.dynamicIndex, &BodyState::dynamicIndex);
    RemoveFromList(_impl->movingKinematic, s.movingIndex, &BodyState::movingIndex);
}

void PhysicsWorld::WakeTouching(const btCollisionObject& object)
{
    // Sleeping bodies resting on something that goes away must fall, not hang in the air.
    btCollisionDispatcher& dispatcher = _impl->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
    {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() == 0)
            continue;
        const btCollisionObject* other = manifold->getBody0() == &object   ? manifold->getBody1()
                                         : manifold->getBody1() == &object ? manifold->getBody0()
                                                                           : nullptr;
        if (!other)
            continue;
        if (!other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
        else if (other->getUserIndex() == KIND_BODY)
            QueueThaw(*static_cast<BodyState*>(other->getUserPointer()));
    }
}

void PhysicsWorld::WakeTrigger(ColliderState& s)
{
    s.object->forceActivationState(ACTIVE_TAG);
    if (s.awake)
        return;
    s.awake = true;
    _impl->awakeTriggers.push_back(&s);
}

namespace
{
struct TriggerFinder : btBroadphaseAabbCallback
{
    std::vector<ColliderState*>* found = nullptr;

    bool process(const btBroadphaseProxy* proxy) override
    {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == KIND_TRIGGER)
            found->push_back(static_cast<ColliderState*>(object->getUserPointer()));
        return true;
    }
};
} // namespace

void PhysicsWorld::WakeTriggersAround(const btCollisionObject& object)
{
    // A still trigger sleeps, and so does a body that arrives asleep (held, or settled and
    // re-added in place): wake the triggers it lies in for a step, or neither would look.
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy || _impl->triggerCount == 0)
        return;
    auto& found = _impl->foundTriggers;
    found.clear();
    TriggerFinder finder;
    finder.found = &found;
    _impl->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, finder);
    for (ColliderState* trigger : found)
        WakeTrigger(*trigger);
}

void PhysicsWorld::QueueThaw(BodyState& s)
{
    if (s.frozen && std::find(_impl->toThaw.begin(), _impl->toThaw.end(), &s) == _impl->toThaw.end())
        _impl->toThaw.push_back(&s);
}

void PhysicsWorld::SetFrozen(BodyState& s, bool frozen)
{
    if (s.frozen == frozen || !s.inWorld)
        return;
    s.frozen = frozen;
    s.slowTime = 0.0f;
    _impl->quiet = true;
    RefreshBody(*s.body);
    _impl->quiet = false;
}

void PhysicsWorld::Thaw(RigidBody& body)
{
    if (body._state && body._state->frozen)
        SetFrozen(*body._state, false);
}

namespace
{
// Calls `near` with each convex part of the object and its world pose until one answers true.
// A part that is not convex counts as near: its gaps are not measured.
template <class Near> bool AnyPart(const btCollisionObject& object, Near near)
{
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape->isCompound())
    {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
        {
            const btCollisionShape* child = compound->getChildShape(i);
            if (!child->isConvex() ||
                near(static_cast<const btConvexShape*>(child), pose * compound->getChildTransform(i)))
                return true;
        }
        return false;
    }
    if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
        return false;
    return !shape->isConvex() || near(static_cast<const btConvexShape*>(shape), pose);
}

// Whether two objects' shapes come within `reach` of each other (or overlap).
bool WithinReach(const btCollisionObject& a, const btCollisionObject& b, float reach)
{
    const btVector3 grow(reach, reach, reach);
    return AnyPart(a,
                   [&](const btConvexShape* partA, const btTransform& poseA)
                   {
                       btVector3 minA, maxA;
                       partA->getAabb(poseA, minA, maxA);
                       minA -= grow;
                       maxA += grow;
                       return AnyPart(b,
                                      [&](const btConvexShape* partB, const btTransform& poseB)
                                      {
                                          btVector3 minB, maxB;
                                          partB->getAabb(poseB, minB, maxB);
                                          if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB))
                                              return false;
                                          btGjkEpaSolver2::sResults result;
                                          if (!btGjkEpaSolver2::Distance(partA, poseA, partB, poseB,
                                                                         btVector3(1, 0, 0), result))
                                              return true; // overlapping
                                          return result.distance < reach;
                                      });
                   });
}
} // namespace

void PhysicsWorld::ApplyFreezing()
{
    Impl& impl = *_impl;
    // A fast awake body coming at a frozen one sets it loose before they touch. Their manifold
    // exists as soon as their bounds (grown by a step of motion) overlap, which for a long piece
    // lying askew, or the loader, is often far from touching: then the gap between the shapes
    // decides, against two steps of the mover's travel. Setting a piece loose re-adds it to the
    // pile's island for at least the settling delay, so waking it for nothing is dear.
    constexpr float THAW_SPEED = 0.5f;   // m/s
    constexpr float THAW_MARGIN = 0.02f; // metres beyond two steps' travel
    for (int m = 0; m < impl.dispatcher.getNumManifolds(); ++m)
    {
        btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        for (int side = 0; side < 2; ++side)
        {
            const btCollisionObject* held = side == 0 ? a : b;
            const btCollisionObject* mover = side == 0 ? b : a;
            if (held->getUserIndex() != KIND_BODY || mover->isStaticOrKinematicObject() || !mover->isActive())
                continue;
            auto* state = static_cast<BodyState*>(held->getUserPointer());
            if (!state->frozen)
                continue;
            auto* body = static_cast<const btRigidBody*>(mover);
            float speed = body->getLinearVelocity().length();
            if (speed <= THAW_SPEED)
                continue;
            btVector3 centre;
            btScalar radius;
            body->getCollisionShape()->getBoundingSphere(centre, radius);
            float travel = speed + body->getAngularVelocity().length() * radius;
            if (manifold->getNumContacts() > 0 ||
                WithinReach(*mover, *held, 2.0f * travel * impl.lastStep + THAW_MARGIN))
                QueueThaw(*state);
        }
    }
    std::vector<BodyState*> thaw;
    thaw.swap(impl.toThaw);
    for (BodyState* s : thaw)
        SetFrozen(*s, false);
    std::vector<BodyState*> freeze;
    freeze.swap(impl.toFreeze);
    for (BodyState* s : freeze)
        SetFrozen(*s, true);
    // Keep the capacity: steady steps allocate nothing.
    thaw.clear();
    freeze.clear();
    if (impl.toThaw.capacity() < thaw.capacity())
        impl.toThaw.swap(thaw);
    if (impl.toFreeze.capacity() < freeze.capacity())
        impl.toFreeze.swap(freeze);
}

// [SECTION] Joints
void PhysicsWorld::AddJoint(HingeJoint& joint)
{
    if (joint._state)
        return;
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    joint._state = state.get();
    joint._world = this;
    _impl->joints.push_back(std::move(state));
    RefreshJoint(joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint)
{
    JointState* s = joint._state;
    if (!s)
        return;
    if (s->constraint)
        _impl->world.removeConstraint(s->constraint.get());
    auto& list = _impl->joints;
    list.erase(std::remove_if(list.begin(), list.end(), [s](auto& j) { return j.get() == s; }), list.end());
    joint._state = nullptr;
}

void PhysicsWorld::RefreshJoint(HingeJoint& joint)
{
    JointState* s = joint._state;
    if (!s)
        return;
    RigidBody* a = joint.Owner().GetComponent<RigidBody>();
    RigidBody* b = joint.ConnectedBody();
    bool lost = joint._connectedBody && !b; // its object is gone: hold nothing rather than pin to the world
    auto inWorld = [](RigidBody* body) { return body && body->_state && body->_state->inWorld; };
    bool wanted = !lost && inWorld(a) && (b == nullptr || inWorld(b));
    if (s->constraint && (!wanted || s->bodyA != a || s->bodyB != b))
    {
        _impl->world.removeConstraint(s->constraint.get());
        s->constraint.reset();
    }
    if (!wanted || s->constraint)
        return;
    btRigidBody& rbA = *a->_state->rigidBody;
    btVector3 pivotA = ToBt(joint._anchor);
    btVector3 axisA = ToBt(math::Normalize(joint._axis));
    if (b)
    {
        btRigidBody& rbB = *b->_state->rigidBody;
        btTransform toB = rbB.getWorldTransform().inverse() * rbA.getWorldTransform();
        btVector3 pivotB = toB * pivotA;
        btVector3 axisB = toB.getBasis() * axisA;
        s->constraint = std::make_unique<btHingeConstraint>(rbA, rbB, pivotA, pivotB, axisA, axisB);
    }
    else
    {
        s->constraint = std::make_unique<btHingeConstraint>(rbA, pivotA, axisA);
    }
    if (joint._useLimits)
        s->constraint->setLimit(glm::radians(joint._minDegrees), glm::radians(joint._maxDegrees));
    s->bodyA = a;
    s->bodyB = b;
    _impl->world.addConstraint(s->constraint.get(), true);
}

bool PhysicsWorld::IsJointConnected(const HingeJoint& joint) const
{
    return joint._state && joint._state->constraint != nullptr;
}

// [SECTION] Stepping
void PhysicsWorld::SyncTransforms()
{
    Impl& impl = *_impl;
    // Before the step, so that re-added bodies get their contacts back before triggers are read.
    ApplyFreezing();
    bool refilter = impl.layersVersion != _layers.Version();
    impl.layersVersion = _layers.Version();
    // Layers change rarely and without notice: look at a slice of the bodies each step (all of
    // them within a few steps), or at all of them when the collision matrix changed.
    std::size_t count = impl.bodies.size();
    std::size_t layerChecks = refilter ? count : std::min(count, 64 + count / 8);
    for (std::size_t k = 0; k < layerChecks; ++k)
    {
        impl.layerCursor = impl.layerCursor + 1 < count ? impl.layerCursor + 1 : 0;
        BodyState& s = *impl.bodies[impl.layerCursor];
        if (s.inWorld && (refilter || s.object->Layer() != s.layer))
            RefreshBody(*s.body); // re-enters the broadphase with the new filter
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        SyncEntry& e = impl.syncs[i];
        if (!e.inWorld || e.transform->WorldVersion() == e.version)
            continue;
        BodyState& s = *impl.bodies[i];
        Transform& t = *s.transform;
        btRigidBody& rb = *s.rigidBody;
        btTransform pose = ObjectPose(t);
        e.version = t.WorldVersion();
        // A held piece whose wall was set again to where it stood has not moved: waking it would
        // wake every piece resting on it.
        if (rb.isKinematicObject() && pose == rb.getWorldTransform())
            continue;
        rb.setWorldTransform(pose);
        if (!rb.isKinematicObject())
        {
            WakeTouching(rb);
            rb.setInterpolationWorldTransform(pose); // placed, not moved: no sweep from the old spot
        }
        else
        {
            s.stillSteps = 0;
            if (s.movingIndex < 0)
            {
                s.movingIndex = static_cast<int>(impl.movingKinematic.size());
                impl.movingKinematic.push_back(&s);
            }
        }
        rb.activate(true);
        impl.world.updateSingleAabb(&rb);
    }
    for (std::size_t i = 0; i < impl.standalone.size(); ++i)
    {
        ColliderState& s = *impl.standalone[i];
        Transform& t = s.collider->GetTransform();
        int layer = s.collider->Owner().Layer();
        if (refilter || layer != s.layer)
        {
            s.layer = layer;
            impl.world.removeCollisionObject(s.object.get());
            impl.world.addCollisionObject(s.object.get(), GroupOf(layer),
                                          static_cast<int>(_layers.CollisionMask(layer).value));
            if (s.object->getUserIndex() == KIND_TRIGGER)
                WakeTrigger(s);
        }
        if (t.WorldVersion() == s.version)
            continue;
        btTransform pose = ColliderPose(*s.collider);
        s.version = t.WorldVersion();
        bool trigger = s.object->getUserIndex() == KIND_TRIGGER;
        if (trigger && pose == s.object->getWorldTransform())
            continue; // set again to where it was (the saw is eased towards its spot every frame)
        if (trigger)
            WakeTrigger(s);
        else
            WakeTouching(*s.object);
        s.object->setWorldTransform(pose);
        impl.world.updateSingleAabb(s.object.get());
    }
}

void PhysicsWorld::Step(float seconds)
{
    if (seconds <= 0.0f)
        return;
    Impl& impl = *_impl;
    impl.lastStep = seconds;
    impl.world.stepSimulation(seconds, 0, seconds);
    // A trigger that stays put keeps what it found: the pairs of a sleeping trigger and sleeping
    // bodies are not tested again, and their contacts stay as they were. Only the bodies that move
    // are tested against it, which spares the drill's saw the wall and the pile it rests against.
    for (ColliderState* trigger : impl.awakeTriggers)
    {
        trigger->object->forceActivationState(ISLAND_SLEEPING);
        trigger->awake = false;
    }
    impl.awakeTriggers.clear();
    // A kinematic body left still for two steps (one to bring its velocity to zero) sleeps again.
    for (std::size_t i = impl.movingKinematic.size(); i-- > 0;)
    {
        BodyState& s = *impl.movingKinematic[i];
        if (++s.stillSteps < 2)
            continue;
        s.rigidBody->forceActivationState(ISLAND_SLEEPING);
        RemoveFromList(impl.movingKinematic, s.movingIndex, &BodyState::movingIndex);
    }
    for (BodyState* body : impl.dynamicBodies)
    {
        BodyState& s = *body;
        if (s.body->_desc.settles)
            Settle(s, seconds);
        bool awake = s.rigidBody->isActive();
        // A body that fell asleep this step still owes its transform the last move.
        if (awake || s.wasAwake)
        {
            const btTransform& pose = s.rigidBody->getWorldTransform();
            Transform& t = *s.transform;
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            (void)t.Position(); // clean now, so a later move of a parent reaches this version
            impl.syncs[s.listIndex].version = t.WorldVersion();
        }
        s.wasAwake = awake;
    }
}

void PhysicsWorld::Settle(BodyState& s, float seconds)
{
    // A piece that keeps to the same spot for the sleep delay only jitters: stop its drift so
    // the pile can sleep. Judged by where it is, not how fast it goes, so a piece that lost its
    // support soon leaves the spot and falls freely.
    constexpr float REST_DISTANCE = 0.05f; // metres
    constexpr float REST_TURN = 0.1f;      // radians
    btRigidBody& rb = *s.rigidBody;
    const btTransform& pose = rb.getWorldTransform();
    if (!rb.isActive())
    {
        s.slowTime = 0.0f;
        s.restPose = pose;
        return;
    }
    bool still = pose.getOrigin().distance2(s.restPose.getOrigin()) < REST_DISTANCE * REST_DISTANCE &&
                 pose.getRotation().angleShortestPath(s.restPose.getRotation()) < REST_TURN;
    if (!still)
    {
        s.slowTime = 0.0f;
        s.restPose = pose;
        return;
    }
    s.slowTime += seconds;
    if (s.slowTime >= _desc.sleepDelay)
    {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Still for long while its pile keeps moving: it leaves the pile until disturbed, so the
    // rest of the pile can fall asleep without it.
    if (s.slowTime >= 1.5f * _desc.sleepDelay && !s.frozen)
        _impl->toFreeze.push_back(&s);
}

// [SECTION] Trigger pairs
namespace
{
Collider* ColliderOf(const btCollisionObject& object, int childIndex)
{
    if (object.getUserIndex() != KIND_BODY)
        return static_cast<ColliderState*>(object.getUserPointer())->collider;
    auto* body = static_cast<BodyState*>(object.getUserPointer());
    if (body->colliders.empty())
        return nullptr;
    if (body->compound && childIndex >= 0 && childIndex < static_cast<int>(body->colliders.size()))
        return body->colliders[childIndex];
    return body->colliders[0];
}
} // namespace

void PhysicsWorld::DeliverTriggerEvents()
{
    Impl& impl = *_impl;
    auto& current = impl.scratchPairs;
    current.clear();
    int manifolds = impl.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m)
    {
        btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        bool triggerA = a->getUserIndex() == KIND_TRIGGER;
        bool triggerB = b->getUserIndex() == KIND_TRIGGER;
        if (!triggerA && !triggerB)
            continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p)
        {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > 0.0f)
                continue;
            Collider* ca = ColliderOf(*a, point.m_index0);
            Collider* cb = ColliderOf(*b, point.m_index1);
            if (!ca || !cb)
                continue;
            if (triggerA)
                current.push_back({ca, cb, ca->_state->order, cb->_state->order});
            if (triggerB)
                current.push_back({cb, ca, cb->_state->order, ca->_state->order});
        }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());

    // Leaves first, then enters, each in creation order of trigger then entering collider.
    impl.events.clear();
    std::size_t i = 0, j = 0;
    std::vector<TriggerEvent> enters;
    while (i < impl.pairs.size() || j < current.size())
    {
        if (j == current.size() || (i < impl.pairs.size() && impl.pairs[i] < current[j]))
            impl.events.push_back({impl.pairs[i++], false, false});
        else if (i == impl.pairs.size() || current[j] < impl.pairs[i])
            enters.push_back({current[j++], true, false});
        else
        {
            ++i;
            ++j;
        }
    }
    if (impl.events.empty() && enters.empty())
        return;
    impl.events.insert(impl.events.end(), enters.begin(), enters.end());

    for (std::size_t e = 0; e < impl.events.size(); ++e)
    {
        TriggerEvent event = impl.events[e];
        if (event.dead)
            continue;
        auto it = std::lower_bound(impl.pairs.begin(), impl.pairs.end(), event.pair);
        if (event.enter)
            impl.pairs.insert(it, event.pair);
        else if (it != impl.pairs.end() && *it == event.pair)
            impl.pairs.erase(it);
        Deliver(event.pair.trigger, event.pair.other, event.enter);
    }
    impl.events.clear();
}

void PhysicsWorld::Deliver(Collider* trigger, Collider* other, bool enter)
{
    GameObject& owner = trigger->Owner();
    // By index: a handler may add components.
    for (std::size_t k = 0; k < owner.Components().size(); ++k)
    {
        Component* component = owner.Components()[k].get();
        if (enter)
            component->OnTriggerEnter(*other);
        else
            component->OnTriggerExit(*other);
    }
}

void PhysicsWorld::DropPairsOf(Collider& collider)
{
    Impl& impl = *_impl;
    for (TriggerEvent& event : impl.events)
    {
        if (event.pair.trigger == &collider || event.pair.other == &collider)
            event.dead = true;
    }
    std::vector<TriggerPair> leaving;
    for (const TriggerPair& pair : impl.pairs)
    {
        if (pair.trigger == &collider || pair.other == &collider)
            leaving.push_back(pair);
    }
    if (leaving.empty())
        return;
    impl.pairs.erase(std::remove_if(impl.pairs.begin(), impl.pairs.end(),
                                    [&](const TriggerPair& p)
                                    { return p.trigger == &collider || p.other == &collider; }),
                     impl.pairs.end());
    for (const TriggerPair& pair : leaving)
        Deliver(pair.trigger, pair.other, false);
}

// [SECTION] Casts
namespace
{
bool Passes(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers)
{
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (triggers == QueryTriggers::Ignore && object->getUserIndex() == KIND_TRIGGER)
        return false;
    return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask.value) != 0;
}

RaycastHit MakeHit(const btCollisionObject* object, int childIndex, const btVector3& point,
                   const btVector3& normal, float distance)
{
    RaycastHit hit;
    hit.point = FromBt(point);
    hit.normal = math::Normalize(FromBt(normal));
    hit.distance = distance;
    hit.collider = ColliderOf(*object, childIndex);
    hit.rigidBody = hit.collider ? hit.collider->AttachedRigidBody() : nullptr;
    return hit;
}

struct RayCallback : btCollisionWorld::RayResultCallback
{
    RayCallback(btVector3 from, btVector3 to, float length, LayerMask mask, QueryTriggers triggers, bool all)
        : _from(from), _to(to), _length(length), _mask(mask), _triggers(triggers), _all(all)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(proxy, _mask, _triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
    {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 point = _from.lerp(_to, r.m_hitFraction);
        hits.push_back(MakeHit(r.m_collisionObject, child, point, normal, r.m_hitFraction * _length));
        m_collisionObject = r.m_collisionObject;
        if (!_all)
            m_closestHitFraction = r.m_hitFraction;
        return _all ? m_closestHitFraction : r.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    btVector3 _from, _to;
    float _length;
    LayerMask _mask;
    QueryTriggers _triggers;
    bool _all;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback
{
    SweepCallback(float length, LayerMask mask, QueryTriggers triggers, bool all)
        : _length(length), _mask(mask), _triggers(triggers), _all(all)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(proxy, _mask, _triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
    {
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back(
            MakeHit(r.m_hitCollisionObject, child, r.m_hitPointLocal, normal, r.m_hitFraction * _length));
        if (!_all)
            m_closestHitFraction = r.m_hitFraction;
        return _all ? m_closestHitFraction : r.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    float _length;
    LayerMask _mask;
    QueryTriggers _triggers;
    bool _all;
};

void SortAndKeep(std::vector<RaycastHit>& hits, bool closestOnly)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The same collider can report twice (a ray entering and leaving a mesh): keep its nearest.
    std::vector<RaycastHit> unique;
    for (const RaycastHit& hit : hits)
    {
        bool seen = std::any_of(unique.begin(), unique.end(),
                                [&](const RaycastHit& u) { return u.collider == hit.collider; });
        if (!seen)
            unique.push_back(hit);
    }
    hits = std::move(unique);
    if (closestOnly && hits.size() > 1)
        hits.resize(1);
}
} // namespace

std::vector<RaycastHit> PhysicsWorld::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                              QueryTriggers triggers, bool all)
{
    Vec3 dir = math::Normalize(direction);
    if (dir == Vec3{0.0f} || maxDistance <= 0.0f)
        return {};
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * maxDistance);
    RayCallback callback(from, to, maxDistance, mask, triggers, all);
    _impl->world.rayTest(from, to, callback);
    SortAndKeep(callback.hits, !all);
    return std::move(callback.hits);
}

std::vector<RaycastHit> PhysicsWorld::CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers, bool all)
{
    Vec3 dir = math::Normalize(direction);
    if (dir == Vec3{0.0f} || maxDistance <= 0.0f || radius <= 0.0f)
        return {};
    btSphereShape sphere(radius);
    btTransform from = MakeTransform(origin, math::Identity());
    btTransform to = MakeTransform(origin + dir * maxDistance, math::Identity());
    SweepCallback callback(maxDistance, mask, triggers, all);
    _impl->world.convexSweepTest(&sphere, from, to, callback);
    SortAndKeep(callback.hits, !all);
    return std::move(callback.hits);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers)
{
    auto hits = CastRay(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty())
        return false;
    hit = hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers)
{
    return CastRay(origin, direction, maxDistance, mask, triggers, true);
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggers triggers)
{
    auto hits = CastSphere(origin, radius, direction, maxDistance, mask, triggers, false);
    if (hits.empty())
        return false;
    hit = hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    return CastSphere(origin, radius, direction, maxDistance, mask, triggers, true);
}
} // namespace engine
