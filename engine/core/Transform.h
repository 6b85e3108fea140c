#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine
{
class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. World values are computed
// on demand and cached until something up the chain changes.
class Transform
{
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *_owner; }

    // [Hierarchy]
    Transform* Parent() const { return _parent; }
    // Keeps the world pose by default; otherwise keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Transform* Child(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    // Finds a descendant by a path of names ("Arm/Saw").
    Transform* Find(std::string_view path) const;

    // [Local pose]
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    // [World pose]
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * math::FORWARD; }
    Vec3 Right() const { return Rotation() * math::RIGHT; }
    Vec3 Up() const { return Rotation() * math::UP; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;

    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(Vec3 localEulerDegrees);
    void LookAt(Vec3 worldTarget, Vec3 up = math::UP);

    // Grows whenever this transform's world pose may have changed (physics and rendering compare it).
    std::uint32_t WorldVersion() const { return _worldVersion; }

private:
    friend class GameObject;
    friend class World;
    void Invalidate();
    void DetachFromParent();

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0.0f};
    Quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _localScale{1.0f};
    mutable Mat4 _localToWorld{1.0f};
    mutable Quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _dirty = true;
    std::uint32_t _worldVersion = 1;
};
} // namespace engine
