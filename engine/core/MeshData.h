#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine
{
// Triangle mesh on the CPU: what procedural primitives, the slab cutter and the renderer share.
struct MeshData
{
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;     // one per position (may be empty: the renderer computes flat ones)
    std::vector<Vec2> uvs;         // one per position or empty
    std::vector<std::uint32_t> indices; // three per triangle, counter-clockwise seen from outside

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
};
} // namespace engine
