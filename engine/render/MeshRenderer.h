#pragma once
// Draws a mesh with a material at its object's transform. Without a renderer (headless runs) it
// only keeps its settings.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine
{
class Renderer;

class MeshRenderer : public Component
{
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    // Multiplies the material's colour (alpha too, for transparent materials).
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // Would be drawn this frame: active, enabled, visible, with a mesh and a material.
    bool IsDrawable() const;

    // [Renderer bookkeeping]
    int RegistryIndex() const { return _registryIndex; }
    void SetRegistryIndex(int index) { _registryIndex = index; }
    void AttachRenderer(Renderer& renderer);
    void DetachRenderer()
    {
        _renderer = nullptr;
        _registryIndex = -1;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _visible = true;
    bool _castShadows = true;
    Renderer* _renderer = nullptr; // the world's renderer while registered
    int _registryIndex = -1;
};
} // namespace engine
