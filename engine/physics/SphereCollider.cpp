/*
 * Keeps a ball's radius at zero or above, tells the base of each change, and describes it as a
 * sphere.
 */
#include "engine/physics/SphereCollider.h"

namespace engine
{
void SphereCollider::SetRadius(float radius)
{
    _radius = radius < 0.0f ? 0.0f : radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Describe() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = _radius;
    return shape;
}
} // namespace engine
