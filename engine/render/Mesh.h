#pragma once
// A mesh the renderer can draw: CPU data plus, once drawn, its GPU buffers. Made and used without
// GL (headless runs never upload); the renderer uploads on first draw and again after a change.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MeshData.h"

namespace engine
{
class Mesh
{
public:
    explicit Mesh(MeshData data, std::string name = "Mesh");
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Make(MeshData data, std::string name = "Mesh");

    const std::string& Name() const { return _name; }
    const MeshData& Data() const { return _data; }
    // Replaces the data (normals are made flat when missing); the GPU copy follows on next draw.
    void SetData(MeshData data);
    std::uint32_t Version() const { return _version; }
    Vec3 BoundsMin() const { return _boundsMin; }
    Vec3 BoundsMax() const { return _boundsMax; }
    std::size_t TriangleCount() const { return _data.TriangleCount(); }

    // Renderer-owned GPU state; released through the renderer when the mesh goes.
    std::shared_ptr<void>& GpuState() const { return _gpu; }

private:
    MeshData _data;
    std::string _name;
    Vec3 _boundsMin{0.0f};
    Vec3 _boundsMax{0.0f};
    std::uint32_t _version = 1;
    mutable std::shared_ptr<void> _gpu;
};
} // namespace engine
