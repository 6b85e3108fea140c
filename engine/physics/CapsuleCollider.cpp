/*
 * Keeps the capsule's measures as set and reconciles height with radius only when describing the
 * shape.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine
{
void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius < 0.0f ? 0.0f : radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height < 0.0f ? 0.0f : height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction)
{
    // Anything outside 0..2 falls back to 1, the Y axis.
    _direction = direction < 0 || direction > 2 ? 1 : direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Describe() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = _radius;
    // Raised here rather than in the setters, so the stored height survives a temporarily large
    // radius: radius 1.5 with height 2 describes 3.
    shape.height = _height < 2.0f * _radius ? 2.0f * _radius : _height;
    shape.direction = _direction;
    return shape;
}
} // namespace engine
