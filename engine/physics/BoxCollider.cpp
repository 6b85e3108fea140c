/*
 * Stores box extents, clamped per axis to zero or more, and describes them for shape building.
 */
#include "engine/physics/BoxCollider.h"

namespace engine
{
void BoxCollider::SetSize(Vec3 size)
{
    _size = glm::max(size, Vec3{0.0f});
    ShapeChanged();
}

ColliderShape BoxCollider::Describe() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = _size;
    return shape;
}
} // namespace engine
