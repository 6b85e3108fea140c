#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine
{
struct MeshData;
class PhysicsWorld;
class RigidBody;

namespace detail
{
struct ColliderState;
}

// What a collider asks the physics world to build. Sizes are in the collider's own space
// (before the object's scale).
struct ColliderShape
{
    enum class Kind
    {
        Sphere,
        Box,
        Capsule,
        ConvexHull,
        TriangleMesh
    };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;
    Vec3 size{1.0f};     // box: full extents
    float height = 2.0f; // capsule: tip to tip
    int direction = 1;   // capsule axis: 0 = X, 1 = Y, 2 = Z
    const std::vector<Vec3>* points = nullptr;
    const MeshData* mesh = nullptr;
};

// Base of every collider. A collider joins the nearest enabled RigidBody on its object or above
// it; without one it is static. Triggers never push anything: they report bodies that enter and
// leave to the components of their own object, after the physics step.
class Collider : public Component
{
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in the object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    // The body this collider moves with, or null for a static collider.
    RigidBody* AttachedRigidBody() const { return _body; }
    // World position of the shape's centre.
    Vec3 WorldCenter() const;
    // True while the physics world holds this collider (enabled, active, world present).
    bool IsInSimulation() const { return _state != nullptr; }

    virtual ColliderShape Describe() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their size changes; the shape is rebuilt at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;
    detail::ColliderState* _state = nullptr; // owned by the physics world
    RigidBody* _body = nullptr;
    Vec3 _center{0.0f};
    bool _isTrigger = false;
};
} // namespace engine
