/*
 * Finds a mesh's axis-aligned bounds from its positions; without positions both corners are zero.
 */
#include "engine/core/MeshData.h"

#include <limits>

namespace engine
{
Vec3 MeshData::BoundsMin() const
{
    if (positions.empty())
        return Vec3(0.0f);
    Vec3 m(std::numeric_limits<float>::max());
    for (const Vec3& p : positions)
        m = glm::min(m, p);
    return m;
}

Vec3 MeshData::BoundsMax() const
{
    if (positions.empty())
        return Vec3(0.0f);
    // lowest() is the most negative float, whereas min() is a tiny positive one.
    Vec3 m(std::numeric_limits<float>::lowest());
    for (const Vec3& p : positions)
        m = glm::max(m, p);
    return m;
}
} // namespace engine
