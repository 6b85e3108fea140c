#pragma once
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine
{
// The convex hull of a point cloud in the object's space (rock shards use these).
class ConvexHullCollider : public Collider
{
public:
    ConvexHullCollider() = default;
    explicit ConvexHullCollider(std::vector<Vec3> points) : _points(std::move(points)) {}

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    ColliderShape Describe() const override;

private:
    std::vector<Vec3> _points;
};
} // namespace engine
