/*
 * Keeps a mesh's data only after checking its indices and filling in normals and texture
 * coordinates, so the bounds and version describe what is really stored.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace engine
{
Mesh::Mesh(MeshData data, std::string name) : _name(std::move(name))
{
    SetData(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Make(MeshData data, std::string name)
{
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

void Mesh::SetData(MeshData data)
{
    // Bad indices would read past the vertex buffer on the GPU: drop the mesh's triangles instead.
    for (std::uint32_t index : data.indices)
    {
        if (index >= data.positions.size())
        {
            Log::Error("Mesh '" + _name + "': index out of range; the mesh is left empty");
            // This replaces the index list being looped over, so the break has to follow at once.
            data = MeshData{};
            break;
        }
    }
    if (data.normals.size() != data.positions.size() && !data.Empty())
        data = Primitives::Faceted(data);
    // Comes after the normals step because Faceted changes the vertex count; an earlier fill would
    // have the old size.
    if (data.uvs.size() != data.positions.size())
        data.uvs.assign(data.positions.size(), Vec2(0.0f));
    _data = std::move(data);
    _boundsMin = _data.BoundsMin();
    _boundsMax = _data.BoundsMax();
    ++_version;
}
} // namespace engine
