#pragma once
#include <memory>
#include <vector>

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"

namespace engine
{
// A triangle mesh. Static (no body, or a kinematic one) unless `Convex` is set, in which case it
// stands for the convex hull of the mesh vertices and may ride a dynamic body.
class MeshCollider : public Collider
{
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const MeshData> mesh, bool convex = false)
        : _mesh(std::move(mesh)), _convex(convex)
    {
    }

    const std::shared_ptr<const MeshData>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);

    ColliderShape Describe() const override;

private:
    std::shared_ptr<const MeshData> _mesh;
    bool _convex = false;
};
} // namespace engine
