/*
 * Checks the generated basic shapes and the Mesh that stores such data. One table runs each solid
 * shape through the same geometric tests: size, unit normals, winding, and faces that look
 * outwards. A flat plane is checked for its exact bounds and cell count. The last test feeds a
 * Mesh data without normals and then data with a bad index, and watches the stored data and its
 * version.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "tests/TestSupport.h"

using namespace engine;

TEST(Primitives, EveryShapeIsClosedOverItsBoundsWithOutwardUnitNormals)
{
    struct Case
    {
        const char* name;
        std::function<MeshData()> make;
        Vec3 size;
        bool convex; // outward: away from the centre (the torus points away from its ring instead)
        float bulge; // metres a corner may stand in front of a face (quads over a curve fold a little)
    };
    // The torus takes a ring radius of 2 and a tube radius of 0.5, so it is 2 * (2 + 0.5) = 5 wide
    // and 1 high. It is not convex, so its bulge is not used.
    const Case cases[] = {
        {"box",
         [] {
             return Primitives::Box({2.0f, 1.0f, 3.0f});
         },
         {2.0f, 1.0f, 3.0f},
         true,
         1e-4f},
        {"rounded box",
         [] {
             return Primitives::RoundedBox({2.0f, 1.0f, 3.0f}, 0.3f);
         },
         {2.0f, 1.0f, 3.0f},
         true,
         1e-2f},
        {"cylinder", [] { return Primitives::Cylinder(1.0f, 2.0f, 16); }, {2.0f, 2.0f, 2.0f}, true, 1e-4f},
        {"sphere", [] { return Primitives::Sphere(1.5f, 8, 12); }, {3.0f, 3.0f, 3.0f}, true, 1e-4f},
        {"cone", [] { return Primitives::Cone(1.0f, 2.0f, 16); }, {2.0f, 2.0f, 2.0f}, true, 1e-4f},
        {"wedge",
         [] {
             return Primitives::Wedge({1.0f, 2.0f, 3.0f});
         },
         {1.0f, 2.0f, 3.0f},
         true,
         1e-4f},
        {"torus", [] { return Primitives::Torus(2.0f, 0.5f, 16, 8); }, {5.0f, 1.0f, 5.0f}, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        const MeshData m = c.make();
        ASSERT_FALSE(m.Empty()) << c.name;
        ASSERT_EQ(m.normals.size(), m.positions.size()) << c.name;
        // Compared with a tolerance of 3% of the expected size, so 3 metres may come out up to
        // 0.09 short or long.
        const Vec3 extent = m.BoundsMax() - m.BoundsMin();
        // Shapes round their sides with straight facets, so the bounds can be a little short.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(extent[axis], c.size[axis], c.size[axis] * 0.03f) << c.name << " axis " << axis;
        for (std::size_t i = 0; i < m.indices.size(); i += 3)
        {
            ASSERT_LT(m.indices[i + 2], m.positions.size()) << c.name;
            const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                       d = m.positions[m.indices[i + 2]];
            const Vec3 mid = (a + b + d) / 3.0f;
            const Vec3 n = m.normals[m.indices[i]];
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << c.name;
            // Left unnormalised: its direction comes from the winding and its length is twice the
            // triangle's area, which is enough for the sign test below.
            const Vec3 face = glm::cross(b - a, d - a);
            EXPECT_GE(glm::dot(face, n), 0.0f) << c.name << ": winding disagrees with the normal";
            if (c.convex)
            {
                // Outward on a convex shape: every corner lies behind every face.
                float worst = -1.0f;
                // Dividing by the length turns the dot product into metres in front of the face's
                // plane. On a convex solid this stays near zero or below; a face turned inwards
                // would have corners well in front of it.
                for (const Vec3& v : m.positions)
                    worst = std::max(worst, glm::dot(face, v - a) / glm::length(face));
                EXPECT_LT(worst, c.bulge) << c.name << ": a face points inwards";
            }
            else
            {
                // The nearest point on the tube's centre circle. The 2.0 repeats the ring radius
                // given to Torus in the table, so the two must change together.
                const Vec3 ring = math::Normalize(Vec3(mid.x, 0.0f, mid.z)) * 2.0f;
                EXPECT_GT(glm::dot(n, mid - ring), 0.0f) << c.name << ": a normal points inwards";
            }
        }
    }
}

TEST(Primitives, PlaneFacesUpAndCountsItsCells)
{
    const MeshData m = Primitives::Plane({10.0f, 4.0f}, 3);
    // Three cells per side make 9 cells of two triangles each, 18 in total.
    EXPECT_EQ(m.TriangleCount(), 18u);
    for (const Vec3& n : m.normals)
        EXPECT_EQ(n, math::UP);
    EXPECT_EQ(m.BoundsMin(), Vec3(-5.0f, 0.0f, -2.0f));
    EXPECT_EQ(m.BoundsMax(), Vec3(5.0f, 0.0f, 2.0f));
}

TEST(Mesh, FillsMissingNormalsAndRefusesIndicesOutOfRange)
{
    MeshData shard;
    // Four corners and four triangles form a small closed solid. No normals are given, so the Mesh
    // has to supply one for each position.
    shard.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    shard.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    Mesh mesh(shard, "Shard");
    EXPECT_EQ(mesh.Data().normals.size(), mesh.Data().positions.size());
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    EXPECT_EQ(mesh.BoundsMax(), Vec3(1.0f));

    const auto version = mesh.Version();
    MeshData broken = shard;
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    // With four positions the highest valid index is 3. The two indices before this one are valid,
    // so the added triangle fails on 99 alone.
    broken.indices.push_back(99);
    testsupport::ExpectLoggedErrors guard({"index out of range"});
    mesh.SetData(broken);
    EXPECT_EQ(guard.Count(), 1);
    // Refused data leaves the mesh empty; neither the earlier shape nor the valid part of the new
    // one remains.
    EXPECT_TRUE(mesh.Data().Empty());
    EXPECT_NE(mesh.Version(), version) << "the GPU copy must follow the change";
}
