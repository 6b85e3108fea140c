#pragma once
// Private to engine/physics: what the physics world keeps per component, on Bullet's types.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Math.h"

namespace engine
{
class Collider;
class GameObject;
class RigidBody;
class Transform;
class HingeJoint;

namespace detail
{
// What a Bullet object stands for (its user index); its user pointer is the matching state.
enum ObjectKind : int
{
    KIND_BODY = 1,
    KIND_STATIC = 2,
    KIND_TRIGGER = 3
};

inline btVector3 ToBt(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q)
{
    return Quat{q.w(), q.x(), q.y(), q.z()};
}

struct ShapeHolder
{
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray; // triangle meshes only
    std::vector<btScalar> vertices;
    std::vector<int> indices;
};

struct ColliderState
{
    Collider* collider = nullptr;
    std::uint64_t order = 0; // creation order: fixes the order trigger events are delivered in
    ShapeHolder shape;       // in the collider's own space, object scale applied
    std::unique_ptr<btCollisionObject> object; // static colliders and triggers
    RigidBody* body = nullptr;                 // set while part of a body's shape
    std::uint32_t version = 0;                 // transform version last copied
    int layer = 0;
    int listIndex = -1;       // slot in the world's list of collider states
    int standaloneIndex = -1; // slot in the world's list of those with their own object
    bool awake = false;       // a trigger tested this step (it moved or is new), asleep otherwise
};

// Bullet bodies packed in blocks: Bullet walks every body several times a step, and bodies
// scattered among the game's objects cost it cache misses.
class RigidBodyPool
{
public:
    struct alignas(16) Slot
    {
        unsigned char bytes[sizeof(btRigidBody)];
    };
    struct Deleter
    {
        RigidBodyPool* pool = nullptr;
        void operator()(btRigidBody* body) const { pool->Free(body); }
    };
    using Handle = std::unique_ptr<btRigidBody, Deleter>;

    Handle Make(const btRigidBody::btRigidBodyConstructionInfo& info)
    {
        if (_free.empty())
            Grow();
        Slot* slot = _free.back();
        _free.pop_back();
        return Handle(new (slot->bytes) btRigidBody(info), Deleter{this});
    }

private:
    static constexpr int BLOCK = 256;

    void Free(btRigidBody* body)
    {
        body->~btRigidBody();
        _free.push_back(reinterpret_cast<Slot*>(body));
    }
    void Grow()
    {
        _blocks.push_back(std::make_unique<Slot[]>(BLOCK));
        for (int i = BLOCK; i-- > 0;)
            _free.push_back(&_blocks.back()[i]);
    }

    std::vector<std::unique_ptr<Slot[]>> _blocks;
    std::vector<Slot*> _free;
};

// What the per-step check for moved objects reads, packed together: thousands of held shards
// are checked every step and almost never moved.
struct SyncEntry
{
    const Transform* transform = nullptr;
    std::uint32_t version = 0; // transform version last copied into the body
    bool inWorld = false;
};

struct BodyState
{
    RigidBody* body = nullptr;
    Transform* transform = nullptr; // the body's own, kept to spare the per-step walk
    GameObject* object = nullptr;
    RigidBodyPool::Handle rigidBody;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> colliders; // compound child i is colliders[i] (or the single shape)
    int layer = 0;
    int listIndex = -1;
    int dynamicIndex = -1; // slot in the world's list of dynamic bodies in the simulation
    int movingIndex = -1;  // slot in the world's list of kinematic bodies awake after a move
    int stillSteps = 0;    // steps since code last moved this kinematic body
    float slowTime = 0.0f; // seconds spent near `restPose`
    btTransform restPose = btTransform::getIdentity();
    bool inWorld = false;
    bool wasAwake = false;
    bool frozen = false; // settled and held still outside the pile's island until disturbed
};

struct JointState
{
    HingeJoint* joint = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
};
} // namespace detail
} // namespace engine
