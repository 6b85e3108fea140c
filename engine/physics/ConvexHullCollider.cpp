/*
 * Holds a point cloud and lends it out for hull building.
 */
#include "engine/physics/ConvexHullCollider.h"

namespace engine
{
void ConvexHullCollider::SetPoints(std::vector<Vec3> points)
{
    _points = std::move(points);
    ShapeChanged();
}

ColliderShape ConvexHullCollider::Describe() const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::ConvexHull;
    // Points at the member itself, so the description must not outlive this collider.
    shape.points = &_points;
    return shape;
}
} // namespace engine
