/*
 * Gathers small opaque batches into shared vertex and index buffers, with one index range per
 * combination of material and shadow flags. Build picks candidates, sorts them so equal
 * combinations sit together, then has Append write each instance in world space. The buffers are
 * cleared at the start of Build, so results last only until the next call.
 */
#include "engine/render/MeshMerger.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine
{
void MeshMerger::Build(std::vector<RenderBatch>& batches, const std::vector<InstanceData>& instances)
{
    _candidates.clear();
    _vertices.clear();
    _indices.clear();
    _groups.clear();
    for (std::size_t i = 0; i < batches.size(); ++i)
    {
        const RenderBatch& b = batches[i];
        const std::size_t vertices = b.mesh->Data().VertexCount();
        // A 36-vertex box qualifies with up to 66 instances (2376 vertices); 67 would make 2412,
        // so that batch stays instanced.
        if (!b.transparent && vertices <= VERTEX_LIMIT && vertices * b.instanceCount <= BATCH_VERTEX_BUDGET)
            _candidates.push_back(i);
    }
    if (_candidates.size() < 2)
        return; // nothing to gain
    std::sort(_candidates.begin(), _candidates.end(),
              [&](std::size_t x, std::size_t y)
              {
                  const RenderBatch& a = batches[x];
                  const RenderBatch& b = batches[y];
                  if (a.castShadows != b.castShadows)
                      return a.castShadows > b.castShadows;
                  if (a.shadowOnly != b.shadowOnly)
                      return a.shadowOnly < b.shadowOnly;
                  if (a.material != b.material)
                      return a.material < b.material;
                  // std::sort is not stable; the index settles ties and keeps batch order within a
                  // group.
                  return x < y;
              });
    for (std::size_t index : _candidates)
    {
        RenderBatch& batch = batches[index];
        batch.merged = true;
        const MergedGroup* last = _groups.empty() ? nullptr : &_groups.back();
        // Comparing with the last group is enough, because sorting has put equal combinations next
        // to each other.
        if (!last || last->material != batch.material || last->castShadows != batch.castShadows ||
            last->shadowOnly != batch.shadowOnly)
        {
            MergedGroup group;
            group.material = batch.material;
            group.castShadows = batch.castShadows;
            group.shadowOnly = batch.shadowOnly;
            group.firstIndex = _indices.size();
            _groups.push_back(group);
        }
        const std::size_t before = _indices.size();
        for (std::size_t i = 0; i < batch.instanceCount; ++i)
            Append(batch, instances[batch.firstInstance + i]);
        _groups.back().indexCount += _indices.size() - before;
        _groups.back().objects += batch.instanceCount;
    }
}

void MeshMerger::Append(const RenderBatch& batch, const InstanceData& instance)
{
    const MeshData& data = batch.mesh->Data();
    const Mat4& model = instance.model;
    // The inverse transpose keeps normals perpendicular to the surface when the scale differs per
    // axis.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(model)));
    // Column lengths give the scale without the rotation. With an x scale of 2, a point at 0.5
    // gets pattern position 1, so pattern features keep their size.
    const Vec3 scale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t v = 0; v < data.positions.size(); ++v)
    {
        const Vec3 p = data.positions[v];
        MergedVertex out;
        out.position = Vec3(model * Vec4(p, 1.0f));
        out.normal = math::Normalize(normalMatrix * data.normals[v]);
        out.patternPosition = p * scale;
        out.tint = instance.tint;
        _vertices.push_back(out);
    }
    // Mesh indices count from 0, so they shift by the vertices already stored: after 36 vertices,
    // index 2 becomes 38.
    for (std::uint32_t index : data.indices)
        _indices.push_back(base + index);
}

std::size_t MeshMerger::ShadowIndexCount() const
{
    std::size_t count = 0;
    for (const MergedGroup& g : _groups)
    {
        // Build sorts shadow casters first, so the first group without shadows ends the range.
        if (!g.castShadows)
            break;
        count += g.indexCount;
    }
    return count;
}
} // namespace engine
