/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters store local
 * values, converting world input through the parent first, and then call Invalidate to mark the
 * subtree dirty. The next world read goes through LocalToWorld, which refreshes the cached matrix
 * and rotation from the root down. SetParent relinks the tree and then tells the owner, whose
 * active state may differ under the new parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine
{
void Transform::Invalidate()
{
    // A dirty node's descendants are dirty already (reading a pose cleans its ancestors first), so
    // repeated sets within one frame stop here.
    ++_worldVersion;
    if (_dirty)
        return;
    _dirty = true;
    for (Transform* child : _children)
        child->Invalidate();
}

const Mat4& Transform::LocalToWorld() const
{
    if (_dirty)
    {
        Mat4 local = math::Compose(_localPosition, _localRotation, _localScale);
        if (_parent)
        {
            _localToWorld = _parent->LocalToWorld() * local;
            // Composed from rotations instead of being taken out of the matrix, which uneven scale
            // along the chain can skew.
            _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
        }
        else
        {
            _localToWorld = local;
            _worldRotation = _localRotation;
        }
        _dirty = false;
    }
    return _localToWorld;
}

Mat4 Transform::WorldToLocal() const
{
    return glm::inverse(LocalToWorld());
}

void Transform::DetachFromParent()
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    // IsChildOf also counts the transform itself. A cycle here would leave the parent walks and
    // the recursive Invalidate without an end.
    QD_ASSERT(!parent || (parent != this && !parent->IsChildOf(*this)), "a transform cannot parent its ancestor");
    // World pose and active state must be read before the links change; afterwards they would be
    // worked out under the new parent.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = _owner->IsActiveInHierarchy();
    DetachFromParent();
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    if (worldPositionStays)
    {
        if (parent)
        {
            _localPosition = parent->InverseTransformPoint(position);
            _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * rotation);
            Vec3 ps = parent->LossyScale();
            // World scale 6 under a parent scale of 2 gives a local 3. An axis the parent flattens
            // to 0 gets 0, which avoids the division.
            _localScale = {ps.x != 0.0f ? scale.x / ps.x : 0.0f, ps.y != 0.0f ? scale.y / ps.y : 0.0f,
                           ps.z != 0.0f ? scale.z / ps.z : 0.0f};
        }
        else
        {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    _dirty = false; // force Invalidate to walk the subtree
    Invalidate();
    _owner->OnParentChanged(wasActive);
}

int Transform::SiblingIndex() const
{
    if (!_parent)
        return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions with this transform taken out: among 4 siblings the largest is 3,
    // the end. The huge value from SetAsLastSibling lands there too.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->_parent)
    {
        if (t == &ancestor)
            return true;
    }
    return false;
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

Transform* Transform::Find(std::string_view path) const
{
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : _children)
    {
        if (child->_owner->Name() == head)
        {
            if (slash == std::string_view::npos)
                return child;
            // A failed branch does not end the search. With two children named Arm, "Arm/Saw"
            // still finds a Saw that only the second one holds.
            if (Transform* found = child->Find(path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

void Transform::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation)
{
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

Vec3 Transform::LocalEulerAngles() const
{
    return math::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(Vec3 degrees)
{
    SetLocalRotation(math::Euler(degrees));
}

void Transform::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    Invalidate();
}

Vec3 Transform::Position() const
{
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vec3 position)
{
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    Invalidate();
}

Quat Transform::Rotation() const
{
    // Called for its side effect: it brings _worldRotation up to date.
    LocalToWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quat rotation)
{
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
    Invalidate();
}

Vec3 Transform::EulerAngles() const
{
    return math::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vec3 degrees)
{
    SetRotation(math::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation)
{
    // The order is free, as each setter converts through the parent and not through the other
    // value.
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies local scales axis by axis and ignores rotation, so under a rotated parent with uneven
// scale it only approximates the matrix.
Vec3 Transform::LossyScale() const
{
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent)
        s *= p->_localScale;
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const
{
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const
{
    // Undoes rotation only, so the length of the vector is kept.
    return glm::inverse(Rotation()) * world;
}

Vec3 Transform::TransformVector(Vec3 local) const
{
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return Vec3(LocalToWorld() * Vec4(local, 0.0f));
}

void Transform::Rotate(Vec3 localEulerDegrees)
{
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    SetLocalRotation(_localRotation * math::Euler(localEulerDegrees));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up)
{
    Vec3 d = worldTarget - Position();
    // A target at nearly the same point gives no direction, so the rotation stays as it was.
    if (math::Length(d) > 1e-6f)
        SetRotation(math::LookRotation(d, up));
}
} // namespace engine
