/*
 * Generates solid shapes and a flat plane as triangle lists, computing corners from sizes and
 * angles. Apart from RoundedBox, which builds a shared-vertex grid with smooth normals, the shapes
 * go through AddTriangle, directly or by way of AddQuad. It takes a rough outward direction and
 * settles the winding itself, so callers need not order corners by hand. Side, ring and cell
 * counts that are too low are raised to the smallest that still forms the shape. Faceted sends an
 * existing mesh down the same path.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{
namespace
{
// Adds a faceted triangle, flipped if needed so its normal agrees with `outward`.
void AddTriangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward)
{
    // The cross product's direction depends on corner order and its length is twice the area, so
    // it serves both the winding test and the degenerate test below.
    Vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f)
    {
        // Swapping two corners reverses the winding, and negating n keeps it equal to the cross
        // product of the new order.
        std::swap(b, c);
        n = -n;
    }
    const float len = glm::length(n);
    if (len <= 0.0f)
        return; // a degenerate triangle draws nothing
    n /= len;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    // Corners are stored afresh for each triangle, because a shared vertex could hold only one
    // normal and the facets would lose their hard edges.
    for (const Vec3& p : {a, b, c})
    {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.emplace_back(p.x + p.z, p.y);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Corners must run around the outline, since the split is along a to c. If two neighbouring
// corners coincide, the collapsed half is dropped by AddTriangle.
void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward)
{
    AddTriangle(m, a, b, c, outward);
    AddTriangle(m, a, c, d, outward);
}

// An i equal to count is a full turn, which lets loops ask for i + 1 on the last side and close
// the shape.
float Angle(int i, int count)
{
    return 2.0f * math::PI * static_cast<float>(i) / static_cast<float>(count);
}

Vec3 Ring(float radius, float angle, float y)
{
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
} // namespace

MeshData Primitives::Box(Vec3 size)
{
    MeshData m;
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
    {
        for (float sign : {-1.0f, 1.0f})
        {
            Vec3 n(0.0f);
            n[axis] = sign;
            // The other two axes follow in cyclic order: for axis 1 (Y), u is 2 (Z) and v is 0
            // (X).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 corner[4];
            // The sign pairs walk around the face's outline, as AddQuad needs: (-,-), (+,-),
            // (+,+), (-,+).
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k)
            {
                corner[k][axis] = sign * h[axis];
                corner[k][u] = su[k] * h[u];
                corner[k][v] = sv[k] * h[v];
            }
            AddQuad(m, corner[0], corner[1], corner[2], corner[3], n);
        }
    }
    return m;
}

MeshData Primitives::RoundedBox(Vec3 size, float radius, int segments)
{
    const Vec3 half = size * 0.5f;
    // A larger radius would turn the inner box inside out. Sizes must not be negative, as
    // std::clamp needs an upper bound no lower than 0.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const Vec3 inner = half - Vec3(radius);
    // Grid lines per axis: crowded near the edges where the surface bends.
    auto lines = [&](int axis)
    {
        // With half size 1, radius 0.25 and 2 segments the lines are -1, -0.875, -0.75, 0.75,
        // 0.875 and 1; the wide middle gap is the flat part.
        std::vector<float> values;
        for (int k = 0; k <= segments; ++k)
            values.push_back(-inner[axis] -
                             radius * (1.0f - static_cast<float>(k) / static_cast<float>(segments)));
        for (int k = 0; k <= segments; ++k)
            values.push_back(inner[axis] + radius * static_cast<float>(k) / static_cast<float>(segments));
        return values;
    };
    MeshData m;
    for (int axis = 0; axis < 3; ++axis)
    {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> us = lines(u), vs = lines(v);
        for (float sign : {-1.0f, 1.0f})
        {
            // Each face has its own vertices. With a radius above 0, neighbouring faces still
            // compute the same positions and normals along their common edge, so no seam shows.
            const auto base = static_cast<std::uint32_t>(m.positions.size());
            for (float fv : vs)
            {
                for (float fu : us)
                {
                    Vec3 p;
                    p[axis] = sign * half[axis];
                    p[u] = fu;
                    p[v] = fv;
                    // The nearest point of the inner box is where the rounding is centred. For
                    // half size 1 and radius 0.25, the corner (1, 1, 1) has its core at 0.75 on
                    // each axis and lands at about 0.894.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    Vec3 n = p - core;
                    const float len = glm::length(n);
                    n = len > 0.0f ? n / len : Vec3(0.0f);
                    // Happens with radius 0, where the point lies on the inner box itself; the
                    // face's own direction gives a plain sharp-edged box.
                    if (len <= 0.0f)
                        n[axis] = sign;
                    m.positions.push_back(core + n * radius);
                    m.normals.push_back(n);
                    m.uvs.emplace_back(fu, fv);
                }
            }
            const auto width = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
            {
                for (std::uint32_t i = 0; i + 1 < width; ++i)
                {
                    const std::uint32_t a = base + j * width + i, b = a + 1, c = a + width + 1, d = a + width;
                    // Winding follows the face's side of the box.
                    const Vec3 n =
                        glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
                    // Since u, v and axis are cyclic, the unflipped order faces +axis. Cells with
                    // no area, such as the border cells at radius 0, give a zero cross product, so
                    // the side alone decides.
                    const bool flip = n[axis] * sign < 0.0f || (n == Vec3(0.0f) && sign < 0.0f);
                    if (flip)
                        m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
                    else
                        m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
                }
            }
        }
    }
    return m;
}

MeshData Primitives::Cylinder(float radius, float height, int sides)
{
    sides = std::max(sides, 3);
    MeshData m;
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Angle(i, sides), a1 = Angle(i + 1, sides);
        const Vec3 b0 = Ring(radius, a0, y0), b1 = Ring(radius, a1, y0);
        const Vec3 t0 = Ring(radius, a0, y1), t1 = Ring(radius, a1, y1);
        // The direction at the middle of the side points straight out of the flat wall, so it is a
        // reliable hint for both triangles.
        AddQuad(m, b0, b1, t1, t0, Ring(1.0f, (a0 + a1) * 0.5f, 0.0f));
        // Each side adds one slice to both caps, fanned around the centre point.
        AddTriangle(m, Vec3(0.0f, y1, 0.0f), t0, t1, math::UP);
        AddTriangle(m, Vec3(0.0f, y0, 0.0f), b0, b1, -math::UP);
    }
    return m;
}

MeshData Primitives::Sphere(float radius, int rings, int sides)
{
    rings = std::max(rings, 2);
    sides = std::max(sides, 3);
    MeshData m;
    auto point = [&](int ring, int side)
    {
        // Rings climb from the bottom pole (0, y = -radius) to the top pole (rings, y = +radius).
        const float polar = math::PI * static_cast<float>(ring) / static_cast<float>(rings);
        return Ring(radius * std::sin(polar), Angle(side, sides), -radius * std::cos(polar));
    };
    for (int r = 0; r < rings; ++r)
    {
        for (int s = 0; s < sides; ++s)
        {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            const Vec3 centre = (a + b + c + d) * 0.25f;
            // At a pole one edge of the quad shrinks to a point, so a single triangle is enough.
            // The top needs this explicitly: the sine of a float PI is not exactly 0, and
            // AddTriangle might keep the sliver. The defaults give 100 triangles.
            if (r == 0)
                AddTriangle(m, a, c, d, centre);
            else if (r == rings - 1)
                AddTriangle(m, a, b, c, centre);
            else
                AddQuad(m, a, b, c, d, centre);
        }
    }
    return m;
}

MeshData Primitives::Cone(float radius, float height, int sides)
{
    sides = std::max(sides, 3);
    MeshData m;
    const float y0 = -height * 0.5f;
    const Vec3 tip(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Angle(i, sides), a1 = Angle(i + 1, sides);
        const Vec3 b0 = Ring(radius, a0, y0), b1 = Ring(radius, a1, y0);
        // Only the sign of the hint matters. The upward term leans it towards the slope's true
        // normal, whose outward and upward parts are in the ratio of height to radius; the lower
        // bound avoids dividing by a zero height.
        AddTriangle(m, b0, b1, tip,
                    (b0 + b1) * 0.5f + Vec3(0.0f, radius * radius / std::max(height, 1e-4f), 0.0f));
        AddTriangle(m, Vec3(0.0f, y0, 0.0f), b0, b1, -math::UP);
    }
    return m;
}

MeshData Primitives::Torus(float radius, float tubeRadius, int sides, int tubeSides)
{
    sides = std::max(sides, 3);
    tubeSides = std::max(tubeSides, 3);
    MeshData m;
    auto point = [&](int i, int j)
    {
        const float a = Angle(i, sides), b = Angle(j, tubeSides);
        const float ring = radius + tubeRadius * std::cos(b);
        return Ring(ring, a, tubeRadius * std::sin(b));
    };
    for (int i = 0; i < sides; ++i)
    {
        for (int j = 0; j < tubeSides; ++j)
        {
            const Vec3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            const Vec3 centre = (a + b + c + d) * 0.25f;
            // Outward is measured from the middle of the tube, not from the origin: faces around
            // the hole point towards the origin, so an origin-based hint would turn them inside
            // out.
            const Vec3 tubeCentre = Ring(radius, (Angle(i, sides) + Angle(i + 1, sides)) * 0.5f, 0.0f);
            AddQuad(m, a, b, c, d, centre - tubeCentre);
        }
    }
    return m;
}

MeshData Primitives::Wedge(Vec3 size)
{
    MeshData m;
    const Vec3 h = size * 0.5f;
    const Vec3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z), b3(-h.x, -h.y, h.z);
    const Vec3 t0(-h.x, h.y, -h.z), t1(h.x, h.y, -h.z);
    AddQuad(m, b0, b1, b2, b3, -math::UP);                  // floor
    AddQuad(m, b0, b1, t1, t0, -math::FORWARD);             // back wall
    // The slope runs along (0, -size.y, size.z), and (0, size.z, size.y) is at right angles to it.
    // It meets the floor at b2 and b3, so there is no front wall.
    AddQuad(m, t0, t1, b2, b3, Vec3(0.0f, size.z, size.y)); // slope
    AddTriangle(m, b0, b3, t0, -math::RIGHT);
    AddTriangle(m, b1, b2, t1, math::RIGHT);
    return m;
}

MeshData Primitives::Plane(Vec2 size, int cells)
{
    cells = std::max(cells, 1);
    MeshData m;
    // The size's y is the extent along Z. For size 2 and 4 cells the step is 0.5 from an origin of
    // -1, so cell 1 spans -0.5 to 0.
    const Vec2 step = size / static_cast<float>(cells);
    const Vec2 origin = -size * 0.5f;
    for (int z = 0; z < cells; ++z)
    {
        for (int x = 0; x < cells; ++x)
        {
            const float x0 = origin.x + step.x * static_cast<float>(x), x1 = x0 + step.x;
            const float z0 = origin.y + step.y * static_cast<float>(z), z1 = z0 + step.y;
            AddQuad(m, {x0, 0.0f, z0}, {x1, 0.0f, z0}, {x1, 0.0f, z1}, {x0, 0.0f, z1}, math::UP);
        }
    }
    return m;
}

MeshData Primitives::Faceted(const MeshData& mesh)
{
    MeshData m;
    const Vec3 centre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
    // Indices left over after the last full triangle are ignored: 7 indices give 2 triangles. They
    // must be in range, which Mesh::SetData checks before calling.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        // Keep the author's winding when the mesh has no normals to compare with.
        Vec3 outward = glm::cross(b - a, c - a);
        if (!mesh.normals.empty())
            outward = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                      mesh.normals[mesh.indices[i + 2]];
        else if (outward == Vec3(0.0f))
            outward = (a + b + c) / 3.0f - centre;
        // Texture coordinates are made anew from the positions here; those of the source mesh are
        // not carried over.
        AddTriangle(m, a, b, c, outward);
    }
    return m;
}
} // namespace engine
