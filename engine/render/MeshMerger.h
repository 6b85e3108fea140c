#pragma once
// Folds objects whose mesh appears only a few times in the frame (each rock shard of a wall has its own
// shape) into a few
// merged meshes per material, transformed on the CPU, so a wall of a hundred distinct shards costs
// a couple of draws instead of a hundred. Pure CPU: the renderer uploads and draws the result.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine
{
class Material;

struct MergedVertex
{
    Vec3 position;        // world
    Vec3 normal;          // world, unit length
    Vec3 patternPosition; // the object's own position scaled, so patterns stay on the rock
    Vec4 tint;
};

struct MergedGroup
{
    const Material* material = nullptr;
    bool castShadows = true;
    bool shadowOnly = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::size_t objects = 0;
};

class MeshMerger
{
public:
    // Meshes larger than this keep their own instanced draw: copying them every frame costs more
    // than a draw call.
    static constexpr std::size_t VERTEX_LIMIT = 600;
    // A batch is merged while its copies add up to no more vertices than this; a mesh shown many
    // times is cheaper drawn instanced.
    static constexpr std::size_t BATCH_VERTEX_BUDGET = 2400;

    // Takes the opaque batches of small meshes shown a few times, marks them merged, and fills the
    // groups. Groups that cast shadows come first, so the shadow pass draws them in one go.
    void Build(std::vector<RenderBatch>& batches, const std::vector<InstanceData>& instances);

    const std::vector<MergedVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<MergedGroup>& Groups() const { return _groups; }
    // Indices of the groups that cast shadows: [0, ShadowIndexCount()).
    std::size_t ShadowIndexCount() const;

private:
    void Append(const RenderBatch& batch, const InstanceData& instance);

    std::vector<std::size_t> _candidates; // batch indices, kept between frames
    std::vector<MergedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<MergedGroup> _groups;
};
} // namespace engine
