/*
 * Checks how small meshes that are drawn few times are copied into shared vertex and index
 * buffers, grouped by material and shadow casting. A small frame builder supplies batches and
 * their instances; Build then marks the batches it has taken and fills the groups, vertices and
 * indices that the tests inspect. The cases cover which batches qualify, where the copied geometry
 * lands, and what happens to a single candidate.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshMerger.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace
{
// Stands in for one frame's draw list. Batches hold raw mesh pointers, so meshes keeps the shared
// owners alive for as long as the batches are used.
struct Frame
{
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<RenderBatch> batches;
    std::vector<InstanceData> instances;

    void Add(std::shared_ptr<Mesh> mesh, const Material* material, Mat4 model, std::size_t count = 1,
             bool castShadows = true, bool transparent = false)
    {
        RenderBatch b;
        b.mesh = mesh.get();
        b.material = material;
        b.castShadows = castShadows;
        b.transparent = transparent;
        // Taken before the instances are appended, so that it points at the first of them. A batch
        // owns the range from firstInstance up to firstInstance + instanceCount.
        b.firstInstance = instances.size();
        b.instanceCount = count;
        for (std::size_t i = 0; i < count; ++i)
            instances.push_back({model, Vec4(1.0f)});
        batches.push_back(b);
        meshes.push_back(std::move(mesh));
    }
};
} // namespace

TEST(MeshMerger, FoldsRareSmallMeshesPerMaterialAndLeavesTheRest)
{
    Material stone, ore;
    Frame f;
    // Scales by 2 and shifts by 10 in x, numbers the position check at the end depends on.
    const Mat4 moved = math::Compose({10.0f, 0.0f, 0.0f}, math::Identity(), Vec3(2.0f));
    f.Add(Mesh::Make(Primitives::Box()), &stone, moved);                     // 0 merged
    f.Add(Mesh::Make(Primitives::Box()), &ore, Mat4(1.0f));                  // 1 merged
    f.Add(Mesh::Make(Primitives::Box()), &stone, Mat4(1.0f), 3);             // 2 merged, every copy
    f.Add(Mesh::Make(Primitives::Box()), &stone, Mat4(1.0f), 200);           // 3 instanced: many copies
    f.Add(Mesh::Make(Primitives::Sphere(1.0f, 40, 40)), &stone, Mat4(1.0f)); // 4 too big to copy
    f.Add(Mesh::Make(Primitives::Box()), &stone, Mat4(1.0f), 1, true, true); // 5 see-through: sorted apart
    f.Add(Mesh::Make(Primitives::Box()), &ore, Mat4(1.0f), 1, false);        // 6 merged, no shadow

    MeshMerger merger;
    merger.Build(f.batches, f.instances);
    const bool expected[] = {true, true, true, false, false, false, true};
    for (std::size_t i = 0; i < f.batches.size(); ++i)
        EXPECT_EQ(f.batches[i].merged, expected[i]) << "batch " << i;

    // Three groups come from two materials: stone with shadows, ore with shadows, and ore without,
    // as batches 1 and 6 differ in casting.
    ASSERT_EQ(merger.Groups().size(), 3u);
    EXPECT_TRUE(merger.Groups()[0].castShadows);
    EXPECT_TRUE(merger.Groups()[1].castShadows);
    EXPECT_FALSE(merger.Groups()[2].castShadows) << "casters first, so shadows are one draw";
    // Casting boxes are one moved stone, one ore and three stone copies, five in all, each with 12
    // triangles or 36 indices. Batch 6 adds the sixth object but no shadow indices.
    EXPECT_EQ(merger.ShadowIndexCount(), 5u * 36u);
    std::size_t objects = 0;
    for (const MergedGroup& g : merger.Groups())
        objects += g.objects;
    EXPECT_EQ(objects, 6u);
    for (std::uint32_t index : merger.Indices())
        ASSERT_LT(index, merger.Vertices().size());

    // The moved, doubled box lands in the world; its pattern keeps to the box itself.
    const MergedGroup& stoneGroup =
        merger.Groups()[0].material == &stone ? merger.Groups()[0] : merger.Groups()[1];
    Vec3 most(-1e9f), patternMost(-1e9f);
    for (std::size_t i = stoneGroup.firstIndex; i < stoneGroup.firstIndex + stoneGroup.indexCount; ++i)
    {
        most = glm::max(most, merger.Vertices()[merger.Indices()[i]].position);
        patternMost = glm::max(patternMost, merger.Vertices()[merger.Indices()[i]].patternPosition);
    }
    // The box reaches 0.5 from its centre, doubled to 1, and x gains the shift: 10 + 1 = 11. The
    // pattern position keeps the scale but not the shift, hence 1 on each axis.
    EXPECT_EQ(most, Vec3(11.0f, 1.0f, 1.0f));
    EXPECT_EQ(patternMost, Vec3(1.0f));
}

TEST(MeshMerger, KeepsNormalsUnitAndOutwardUnderUnevenScale)
{
    Material m;
    Frame f;
    // Under uneven scale, normals turned by the same matrix as the positions would no longer stand
    // square to the surface; this shape brings that out.
    const Mat4 squashed = math::Compose(Vec3(0.0f), math::Euler(0.0f, 30.0f, 0.0f), {4.0f, 0.5f, 1.0f});
    f.Add(Mesh::Make(Primitives::Sphere(1.0f, 6, 8)), &m, squashed);
    // A second candidate of the same material is needed, since one alone is left unmerged.
    f.Add(Mesh::Make(Primitives::Box()), &m, Mat4(1.0f));
    MeshMerger merger;
    merger.Build(f.batches, f.instances);
    const auto& indices = merger.Indices();
    const auto& vertices = merger.Vertices();
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const MergedVertex& a = vertices[indices[i]];
        const MergedVertex& b = vertices[indices[i + 1]];
        const MergedVertex& c = vertices[indices[i + 2]];
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
        // A face normal of the transformed triangle agrees with the carried normal.
        const Vec3 face = math::Normalize(glm::cross(b.position - a.position, c.position - a.position));
        // A dot product above 0.99 allows about 8 degrees between the two. A flipped winding would
        // make it negative.
        EXPECT_GT(glm::dot(face, a.normal), 0.99f);
    }
}

TEST(MeshMerger, LeavesALoneCandidateToItsOwnDraw)
{
    Material m;
    Frame f;
    f.Add(Mesh::Make(Primitives::Box()), &m, Mat4(1.0f));
    MeshMerger merger;
    merger.Build(f.batches, f.instances);
    EXPECT_FALSE(f.batches[0].merged);
    EXPECT_TRUE(merger.Groups().empty());
}
