#pragma once
// [SECTION] Renderer: the world's 3D drawing service (OpenGL 3.3 core).
// Each frame: collect every drawable MeshRenderer and particle, cull against the camera, batch
// draws that share mesh and material into instanced draws, render the sun's shadow map, the sky
// gradient, opaque batches, then transparent ones. The canvas draws on top afterwards.
// Headless runs make no Renderer; MeshRenderer, Camera and ParticleSystem work without one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshMerger.h"
#include "engine/render/RenderTypes.h"

namespace engine
{
class World;
class Window;
class Camera;
class MeshRenderer;
class ParticleSystem;
class Mesh;
class Material;
struct RendererGpu;

class Renderer
{
public:
    // Draws into the current GL context at the size `drawableSize` gives each frame. Null with a
    // logged error when the GL resources cannot be made.
    static std::unique_ptr<Renderer> Create(World& world, std::function<IVec2()> drawableSize,
                                            RendererDesc desc = {});
    static std::unique_ptr<Renderer> Create(World& world, Window& window, RendererDesc desc = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame now (the World's Render phase calls this by itself, unless told not to:
    // a headless run that only saves a frame now and then draws just those).
    void RenderFrame();
    void SetDrawingEachFrame(bool drawing) { _drawingEachFrame = drawing; }
    const RenderStats& Stats() const { return _stats; }
    const LightingDesc& Lighting() const { return _desc.lighting; }
    void SetLighting(const LightingDesc& lighting) { _desc.lighting = lighting; }
    // The first enabled camera; null when there is none (the frame then shows only the sky).
    Camera* MainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }

    // [Registry] called by the components as they are enabled and disabled.
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    std::size_t RegisteredRenderers() const { return _renderers.size(); }

private:
    Renderer(World& world, std::function<IVec2()> drawableSize, RendererDesc desc);
    bool Initialise();
    void AdoptExisting();
    void Collect(const Camera& camera, const Mat4& sunViewProjection);
    void CollectParticles(const Camera& camera);
    void BuildBatches();
    Mat4 SunViewProjection(const Camera& camera) const;
    void DrawShadows(const Mat4& sunViewProjection);
    void DrawSky(const Camera& camera);
    void DrawBatches(const Camera& camera, const Mat4& sunViewProjection, bool transparent);
    void DrawBatch(const RenderBatch& batch, bool shadowPass);
    void UploadMerged();
    unsigned MainTarget(IVec2 size);
    void Resolve(unsigned target, IVec2 size);
    void DrawMerged(std::size_t firstIndex, std::size_t indexCount);
    void SetMaterial(const Material& material, bool merged);
    void UploadMesh(const Mesh& mesh);

    World& _world;
    std::function<IVec2()> _drawableSize;
    RendererDesc _desc;
    std::unique_ptr<RendererGpu> _gpu;
    int _renderCallback = 0;

    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<ParticleSystem*> _particleSystems;
    std::shared_ptr<Mesh> _particleMesh;
    std::shared_ptr<Material> _particleMaterial;

    // Per-frame working sets, kept between frames so a steady frame allocates nothing.
    std::vector<DrawItem> _items;
    std::vector<InstanceData> _instances;
    std::vector<RenderBatch> _batches;
    MeshMerger _merger;
    RenderStats _stats;
    bool _drawingEachFrame = true;
};
} // namespace engine
