/*
 * Offers one shared mesh either as hull points or as triangles. `_mesh` keeps the data alive;
 * descriptions only borrow it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/MeshData.h"

namespace engine
{
void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh)
{
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex)
{
    _convex = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::Describe() const
{
    ColliderShape shape;
    if (_convex)
    {
        shape.kind = ColliderShape::Kind::ConvexHull;
        // With no mesh this is null, and the world builds a one-point hull instead.
        shape.points = _mesh ? &_mesh->positions : nullptr;
    }
    else
    {
        shape.kind = ColliderShape::Kind::TriangleMesh;
        shape.mesh = _mesh.get();
    }
    return shape;
}
} // namespace engine
