// [SECTION] index: GPU state · creation · registry · collection and batching · shadow pass ·
// sky · main pass · mesh upload
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

namespace engine
{
// [SECTION] GPU state

namespace
{
// GL names of meshes that went away, freed by the renderer on its next frame (a mesh can die
// anywhere, but GL calls belong to the frame).
struct ReleaseQueue
{
    // Kept apart from the vertex arrays because GL deletes each kind of name with its own call;
    // vertex and index buffers share this list.
    std::vector<GLuint> buffers;
    std::vector<GLuint> arrays;
};

// The GL side of one mesh. UploadMesh creates it and stores it in the mesh's GpuState as a
// shared_ptr<void>, so DrawBatch has to cast it back to this type.
struct GpuMesh
{
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    // Stays 0 until data has been uploaded, and DrawBatch draws nothing while it is 0.
    GLsizei indexCount = 0;
    // The Mesh::Version() the buffers were last filled from; UploadMesh compares the two to decide
    // whether to send the data again.
    std::uint32_t version = 0;
    std::weak_ptr<ReleaseQueue> queue; // the renderer that made these names

    // Makes no GL call: the names are handed to the owning renderer, and FreeReleased deletes them
    // later.
    ~GpuMesh()
    {
        // The lock fails for a blank GpuMesh and for one whose renderer is gone. In both cases
        // there is nothing left to hand over, because ~RendererGpu has already deleted the names
        // of the meshes it tracked.
        if (auto q = queue.lock())
        {
            q->buffers.insert(q->buffers.end(), {vertices, indices});
            q->arrays.push_back(vao);
        }
    }
};

// Interleaved layout of a mesh's vertex buffer. The attribute pointers in UploadMesh (locations 0,
// 1 and 2) are taken from these fields, so a change here must be matched there and in the shaders.
struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

constexpr GLuint INSTANCE_MODEL = 3; // four columns: 3..6
// Per instance for ordinary batches. In the merged vertex array the same location carries a tint
// per vertex, so one shader input serves both.
constexpr GLuint INSTANCE_TINT = 7;
constexpr GLuint PATTERN_POSITION = 8; // merged meshes only

// Drops alpha. Callers take the address of the returned temporary inside a GL call, which is valid
// because the temporary lives until the end of that full expression.
Vec3 Rgb(Color c)
{
    return {c.r, c.g, c.b};
}

// Replaces a buffer's contents for this frame. Asking for fresh storage first (orphaning) lets the
// driver keep drawing last frame's data instead of waiting for it.
void StreamBuffer(GLenum target, std::size_t& capacityBytes, const void* data, std::size_t bytes)
{
    // Leaves the old storage and capacity alone; the callers have nothing to draw from the buffer
    // in that case.
    if (bytes == 0)
        return;
    // Grows by half as much again with a floor of 4096 bytes, and does not shrink. A first upload
    // of 1000 bytes reserves 4096; a later one of 6000 raises that to 9000, and 8000 then fits
    // without further growth.
    if (bytes > capacityBytes)
        capacityBytes = std::max<std::size_t>(bytes * 3 / 2, 4096);
    // Acts on whichever buffer is bound to the target, so the caller must bind the one that
    // capacityBytes belongs to.
    glBufferData(target, static_cast<GLsizeiptr>(capacityBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}
} // namespace

// Uniform locations of the lit shader. Initialise fills this by position, so the order of the
// fields must match the order of the Uniform calls there; a swap would still compile, as they are
// all ints.
struct LitUniforms
{
    int viewProjection, baseColor, emission, pattern, patternScale, patternColor, unlit, cameraPosition,
        sunDirection, sunColor, ambientSky, ambientGround, fogColor, fogRange, shadowStrength, shadowSoftness,
        shadowsOn, sunViewProjection, shadowMap, merged, stripeAxis, patternOffset;
};

// Owns the GL objects of one renderer. The destructor makes GL calls, so the context must still be
// current when this goes away.
struct RendererGpu
{
    ShaderProgram lit;
    ShaderProgram shadow;
    ShaderProgram sky;
    LitUniforms litU{};
    // GL silently ignores a uniform set at location -1, so a location that was not filled in does
    // no harm.
    int shadowViewProjection = -1;
    int skyInverse = -1, skyTop = -1, skyHorizon = -1, skySunDirection = -1, skySunColor = -1;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0; // bytes
    // Has no attributes. It exists because a core profile context refuses to draw without a vertex
    // array bound.
    GLuint skyVao = 0;
    GLuint mergedVao = 0;
    GLuint mergedVertices = 0;
    GLuint mergedIndices = 0;
    std::size_t mergedVertexCapacity = 0; // bytes
    std::size_t mergedIndexCapacity = 0;  // bytes
    GLuint shadowFbo = 0;
    GLuint shadowTexture = 0;
    // Width and height in texels. 0 means no shadows: RenderFrame then skips the shadow pass and
    // DrawBatches tells the shader so.
    int shadowSize = 0;
    // Has two uses: GpuMesh objects reach it through weak pointers to give their names back, and
    // UploadMesh compares it to tell whether a mesh's names belong to this renderer.
    std::shared_ptr<ReleaseQueue> releases = std::make_shared<ReleaseQueue>();
    std::vector<std::weak_ptr<GpuMesh>> meshes; // every mesh uploaded, to free at the end
    // Length of the mesh list right after expired entries were last removed; Track derives its
    // next clean-up point from it.
    std::size_t liveMeshesAtPrune = 0;
    // Multisampled target the 3D pass draws into, resolved into the window's framebuffer.
    GLuint msaaFbo = 0;
    GLuint msaaColor = 0;
    GLuint msaaDepth = 0;
    IVec2 msaaSize{0};
    // 0 makes MainTarget draw straight into the window's framebuffer.
    int msaaSamples = 0;

    ~RendererGpu()
    {
        // GL ignores the name 0 in delete calls, so this also works when Initialise stopped early
        // and some of these were not created.
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &skyVao);
        glDeleteVertexArrays(1, &mergedVao);
        glDeleteBuffers(1, &mergedVertices);
        glDeleteBuffers(1, &mergedIndices);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &msaaFbo);
        glDeleteRenderbuffers(1, &msaaColor);
        glDeleteRenderbuffers(1, &msaaDepth);
        // Covers meshes that died since the last frame. Those still alive are handled by the loop
        // below, so no name is deleted by both.
        FreeReleased();
        // Meshes outlive the renderer; their names go now, while the context they belong to is alive.
        for (const std::weak_ptr<GpuMesh>& weak : meshes)
        {
            if (auto mesh = weak.lock())
            {
                // The blank value assigned afterwards clears the names and the queue link. The
                // GpuMesh then has nothing to queue when it dies, and another renderer's
                // UploadMesh will see that it is not its own.
                glDeleteBuffers(1, &mesh->vertices);
                glDeleteBuffers(1, &mesh->indices);
                glDeleteVertexArrays(1, &mesh->vao);
                *mesh = GpuMesh{};
            }
        }
    }

    void Track(const std::shared_ptr<GpuMesh>& mesh)
    {
        // Clean-up waits until the list has about doubled, which keeps its cost per added mesh
        // small. The first happens at 64 entries; if 50 of them are still alive, the next comes at
        // 2 * 50 + 64 = 164.
        if (meshes.size() >= 2 * liveMeshesAtPrune + 64)
        {
            std::erase_if(meshes, [](const std::weak_ptr<GpuMesh>& w) { return w.expired(); });
            liveMeshesAtPrune = meshes.size();
        }
        meshes.push_back(mesh);
    }

    // Deletes the names queued by dead meshes. Needs the context current, so it is called only at
    // the start of a frame and from the destructor.
    void FreeReleased()
    {
        if (!releases->buffers.empty())
            glDeleteBuffers(static_cast<GLsizei>(releases->buffers.size()), releases->buffers.data());
        if (!releases->arrays.empty())
            glDeleteVertexArrays(static_cast<GLsizei>(releases->arrays.size()), releases->arrays.data());
        // Without clearing, the same names would be deleted again next frame, when GL may already
        // have given them to new objects.
        releases->buffers.clear();
        releases->arrays.clear();
    }
};

// [SECTION] creation

std::unique_ptr<Renderer> Renderer::Create(World& world, std::function<IVec2()> drawableSize,
                                           RendererDesc desc)
{
    // Checked before anything is built, because Initialise compiles shaders and creates buffers.
    // The caller gets null and has to cope without a renderer.
    if (!SDL_GL_GetCurrentContext())
    {
        Log::Error("Renderer: no current OpenGL context; the game runs without drawing");
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer(world, std::move(drawableSize), std::move(desc)));
    // On failure the half-built renderer is destroyed here. The shaders are built before the world
    // is touched, and the destructor checks for a callback and a service entry before removing
    // them.
    if (!renderer->Initialise())
        return nullptr;
    return renderer;
}

// The lambda keeps a reference to the window, so the window must outlive the renderer, which asks
// for the size again on each frame.
std::unique_ptr<Renderer> Renderer::Create(World& world, Window& window, RendererDesc desc)
{
    return Create(
        world, [&window] { return window.DrawableSize(); }, std::move(desc));
}

Renderer::Renderer(World& world, std::function<IVec2()> drawableSize, RendererDesc desc)
    : _world(world), _drawableSize(std::move(drawableSize)), _desc(std::move(desc))
{
}

Renderer::~Renderer()
{
    // The callback holds a raw this pointer, so it must not outlive the renderer.
    if (_renderCallback)
        _world.RemovePhaseCallback(_renderCallback);
    // Another renderer may have taken over the service entry, and its registration must be left in
    // place.
    if (_world.Service<Renderer>() == this)
        _world.SetService<Renderer>(nullptr);
    // Walks the registry itself, so DetachRenderer must not lead back to Unregister: removing an
    // entry would change the vector during the loop.
    for (MeshRenderer* r : _renderers)
        r->DetachRenderer();
    for (ParticleSystem* p : _particleSystems)
        p->DetachRenderer();
    // Dropped while _gpu still exists. If this was the last owner, its GL names land in the
    // release queue, which ~RendererGpu then empties.
    _particleMesh.reset();
}

// Builds the GL objects first and hooks into the world last, so a shader that fails to build
// leaves no trace in the world. Lack of shadow or multisampling support is not a failure; those
// features are just switched off.
bool Renderer::Initialise()
{
    _gpu = std::make_unique<RendererGpu>();
    RendererGpu& g = *_gpu;
    if (!g.lit.Build("lit", shaders::LIT_VERTEX, shaders::LIT_FRAGMENT) ||
        !g.shadow.Build("shadow", shaders::SHADOW_VERTEX, shaders::SHADOW_FRAGMENT) ||
        !g.sky.Build("sky", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT))
        return false;
    LitUniforms& u = g.litU;
    ShaderProgram& lit = g.lit;
    // Filled by position, in the order in which LitUniforms declares its fields.
    u = {lit.Uniform("uViewProjection"), lit.Uniform("uBaseColor"),      lit.Uniform("uEmission"),
         lit.Uniform("uPattern"),        lit.Uniform("uPatternScale"),   lit.Uniform("uPatternColor"),
         lit.Uniform("uUnlit"),          lit.Uniform("uCameraPosition"), lit.Uniform("uSunDirection"),
         lit.Uniform("uSunColor"),       lit.Uniform("uAmbientSky"),     lit.Uniform("uAmbientGround"),
         lit.Uniform("uFogColor"),       lit.Uniform("uFogRange"),       lit.Uniform("uShadowStrength"),
         lit.Uniform("uShadowSoftness"), lit.Uniform("uShadowsOn"),      lit.Uniform("uSunViewProjection"),
         lit.Uniform("uShadowMap"),      lit.Uniform("uMerged"),         lit.Uniform("uStripeAxis"),
         lit.Uniform("uPatternOffset")};
    g.shadowViewProjection = g.shadow.Uniform("uSunViewProjection");
    g.skyInverse = g.sky.Uniform("uInverseViewProjection");
    g.skyTop = g.sky.Uniform("uSkyTop");
    g.skyHorizon = g.sky.Uniform("uSkyHorizon");
    g.skySunDirection = g.sky.Uniform("uSunDirection");
    g.skySunColor = g.sky.Uniform("uSunColor");

    glGenBuffers(1, &g.instanceBuffer);
    glGenVertexArrays(1, &g.skyVao);
    glGenVertexArrays(1, &g.mergedVao);
    glGenBuffers(1, &g.mergedVertices);
    glGenBuffers(1, &g.mergedIndices);
    glBindVertexArray(g.mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.mergedVertices);
    // The index buffer binding is recorded in the vertex array bound above, so binding mergedVao
    // later brings this buffer with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.mergedIndices);
    const auto mergedStride = static_cast<GLsizei>(sizeof(MergedVertex));
    // Texture coordinates (location 2) and the model columns (3 to 6) stay disabled in this vertex
    // array. The shader reads their constant values instead, and DrawMerged sets the columns to an
    // identity matrix.
    const std::pair<GLuint, std::size_t> mergedAttributes[] = {
        {0, offsetof(MergedVertex, position)},
        {1, offsetof(MergedVertex, normal)},
        {INSTANCE_TINT, offsetof(MergedVertex, tint)},
        {PATTERN_POSITION, offsetof(MergedVertex, patternPosition)}};
    for (const auto& [attribute, offset] : mergedAttributes)
    {
        glEnableVertexAttribArray(attribute);
        // Records the buffer bound to GL_ARRAY_BUFFER along with the layout. Only the tint has
        // four floats; the other attributes have three.
        glVertexAttribPointer(attribute, attribute == INSTANCE_TINT ? 4 : 3, GL_FLOAT, GL_FALSE, mergedStride,
                              reinterpret_cast<const void*>(offset));
    }
    glBindVertexArray(0);
    if (_desc.shadowMapSize > 0)
    {
        // A request of 100 becomes 256 and one of 8192 becomes 4096. Zero or less skips the whole
        // block and leaves shadowSize at 0.
        g.shadowSize = std::clamp(_desc.shadowMapSize, 256, 4096);
        glGenTextures(1, &g.shadowTexture);
        glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, g.shadowSize, g.shadowSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling returns the outcome of comparing a reference depth with the stored one, not the
        // depth itself. With linear filtering the hardware can blend neighbouring outcomes, which
        // softens the shadow edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &g.shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
        // The framebuffer has depth only. Older GL rules call it incomplete unless drawing and
        // reading of colour are both turned off.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete)
        {
            Log::Warning("Renderer: the shadow map is not supported here; drawing without shadows");
            // Turns shadows off for the life of this renderer. The texture and framebuffer names
            // remain and are deleted with the rest.
            g.shadowSize = 0;
        }
    }

    if (_desc.msaaSamples > 0)
    {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // Asking for 8 samples where the driver offers 4 gives 4; a driver that reports 0 turns
        // multisampling off.
        g.msaaSamples = std::min(_desc.msaaSamples, static_cast<int>(most));
    }

    _particleMesh = Mesh::Make(Primitives::Sphere(0.5f, 2, 4), "ParticleBit");
    _particleMaterial = Material::Make({.name = "Particle", .transparent = true});

    _world.SetService<Renderer>(this);
    AdoptExisting();
    _renderCallback = _world.AddPhaseCallback(Phase::Render,
                                              [this]
                                              {
                                                  // With the flag off the callback stays registered
                                                  // but does nothing, and frames are drawn only when
                                                  // RenderFrame is called directly.
                                                  if (_drawingEachFrame)
                                                      RenderFrame();
                                              });
    return true;
}

// Components enabled before the renderer existed register now.
void Renderer::AdoptExisting()
{
    for (GameObject* root : _world.RootObjects())
    {
        // Mesh renderers and particle systems are attached, the counterpart of DetachRenderer in
        // the destructor, while cameras are simply added to the list. The Register methods ignore
        // repeats, so registering a component twice does no harm.
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>())
            if (r->IsActiveAndEnabled())
                r->AttachRenderer(*this);
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->IsActiveAndEnabled())
                Register(*c);
        for (ParticleSystem* p : root->GetComponentsInChildren<ParticleSystem>())
            if (p->IsActiveAndEnabled())
                p->AttachRenderer(*this);
    }
}

// [SECTION] registry

void Renderer::Register(MeshRenderer& renderer)
{
    // An index of 0 or more means the component is already registered. The index is stored in the
    // component so that removal needs no search.
    if (renderer.RegistryIndex() >= 0)
        return;
    renderer.SetRegistryIndex(static_cast<int>(_renderers.size()));
    _renderers.push_back(&renderer);
}

void Renderer::Unregister(MeshRenderer& renderer)
{
    const int index = renderer.RegistryIndex();
    // Also makes sure that the slot really holds this component, so a stale index cannot remove
    // somebody else's entry.
    if (index < 0 || index >= static_cast<int>(_renderers.size()) || _renderers[index] != &renderer)
        return;
    // Fills the gap with the last entry: removing A from [A, B, C] leaves [C, B], and C's index
    // becomes 0. The order of the list does not matter, because BuildBatches sorts the items.
    _renderers[index] = _renderers.back();
    _renderers[index]->SetRegistryIndex(index);
    _renderers.pop_back();
    // Must come last. When the removed component is itself the last entry, the line that updates
    // the moved entry has just given it a valid index again.
    renderer.SetRegistryIndex(-1);
}

void Renderer::Register(Camera& camera)
{
    // Sized at once, so projections made before the first frame already match the window.
    camera.SetPixelSize(_drawableSize());
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end())
        _cameras.push_back(&camera);
}

void Renderer::Unregister(Camera& camera)
{
    // Keeps the order of the remaining cameras and does nothing if this one is absent.
    std::erase(_cameras, &camera);
}

void Renderer::Register(ParticleSystem& system)
{
    if (std::find(_particleSystems.begin(), _particleSystems.end(), &system) == _particleSystems.end())
        _particleSystems.push_back(&system);
}

void Renderer::Unregister(ParticleSystem& system)
{
    std::erase(_particleSystems, &system);
}

// [SECTION] collection and batching

namespace
{
// The six planes of a view-projection matrix, pointing inwards.
struct Frustum
{
    Vec4 planes[6];

    explicit Frustum(const Mat4& m)
    {
        // glm stores columns, but the planes come from rows; after transposing, t[0] to t[3] are
        // the rows of the matrix.
        const Mat4 t = glm::transpose(m);
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. x >= -w is
        // the same as (row 3 + row 0) · point >= 0, which is this plane; the other five follow the
        // same pattern.
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // Scales each plane to a unit normal, so that the dot product in Touches is a real
        // distance that can be compared with a radius.
        for (Vec4& p : planes)
            p /= glm::length(Vec3(p));
    }

    // A sphere is rejected only when it lies wholly behind one plane: with radius 2, a distance of
    // -1.5 still touches and -2.5 does not. Near a corner a sphere outside the view can pass,
    // which only costs an unneeded draw.
    bool Touches(Vec3 centre, float radius) const
    {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius)
                return false;
        return true;
    }
};
} // namespace

void Renderer::Collect(const Camera& camera, const Mat4& sunViewProjection)
{
    const Frustum frustum(camera.ViewProjectionMatrix());
    // The volume covered by the shadow map. An object out of the camera's sight matters only if it
    // lies in here and casts shadows.
    const Frustum sunFrustum(sunViewProjection);
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 forward = camera.GetTransform().Forward();
    for (MeshRenderer* r : _renderers)
    {
        if (!r->IsDrawable())
            continue;
        const Mesh& mesh = *r->GetMesh();
        const Material& material = *r->GetMaterial();
        const Mat4& model = r->GetTransform().LocalToWorld();
        // The bounding sphere is centred on the local box, with half the box's diagonal as radius,
        // so rotating the object does not change its size.
        const Vec3 localCentre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
        const float localRadius = glm::length(mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f;
        // Takes the longest axis so that the sphere still covers a mesh stretched unevenly: scale
        // (1, 3, 1) turns a local radius of 2 into 6.
        const float scale =
            std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
        const Vec3 centre = Vec3(model * Vec4(localCentre, 1.0f));
        const float radius = localRadius * scale;
        const bool visible = frustum.Touches(centre, radius);
        const Color tint = r->Tint();
        // A faded tint alone moves an object with an opaque material to the blended pass, and it
        // then casts no shadow either.
        const bool transparent = material.IsTransparent() || tint.a < 1.0f;
        // Out of view, an opaque caster may still throw its shadow into the view.
        if (!visible && (transparent || !r->CastsShadows() || !sunFrustum.Touches(centre, radius)))
        {
            ++_stats.culled;
            continue;
        }
        DrawItem item;
        // Raw pointers, meant for this frame only; RenderFrame clears the items before it collects
        // again.
        item.mesh = &mesh;
        item.material = &material;
        item.castShadows = r->CastsShadows();
        item.transparent = transparent;
        // Distance along the view direction, not in a straight line from the eye. It is used only
        // to order blended instances.
        item.depth = glm::dot(centre - eye, forward);
        // Such an item takes part in the shadow pass, and the main pass skips it.
        item.shadowOnly = !visible;
        item.instance.model = model;
        item.instance.tint = tint.ToVec4();
        _items.push_back(item);
    }
    CollectParticles(camera);
}

// Adds one item per particle. Particles are not tested against the view, are all blended, and cast
// no shadows.
void Renderer::CollectParticles(const Camera& camera)
{
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 forward = camera.GetTransform().Forward();
    for (ParticleSystem* system : _particleSystems)
    {
        if (!system->IsActiveAndEnabled() || system->Particles().empty())
            continue;
        const Mesh* mesh = system->GetMesh() ? system->GetMesh().get() : _particleMesh.get();
        const Material* material =
            system->GetMaterial() ? system->GetMaterial().get() : _particleMaterial.get();
        const Mat4 toWorld = system->SimulationToWorld();
        for (const Particle& p : system->Particles())
        {
            const float size = system->CurrentSize(p);
            // A particle that has shrunk to nothing would only cost an instance.
            if (size <= 0.0f)
                continue;
            DrawItem item;
            item.mesh = mesh;
            item.material = material;
            item.castShadows = false;
            item.transparent = true;
            const Vec3 world = Vec3(toWorld * Vec4(p.position, 1.0f));
            item.depth = glm::dot(world - eye, forward);
            // Only the position goes through the system's matrix. Rotation comes from the
            // particle's own spin, and size is applied the same along each axis.
            item.instance.model = math::Compose(world, math::AngleAxis(p.angle, p.spinAxis), Vec3(size));
            item.instance.tint = system->CurrentColor(p).ToVec4();
            _items.push_back(item);
            ++_stats.particles;
        }
    }
}

void Renderer::BuildBatches()
{
    // Opaque work first, then transparent. Within each, grouped by mesh first so that the shadow
    // pass can draw every caster of a mesh at once whatever its material.
    std::sort(_items.begin(), _items.end(),
              [](const DrawItem& a, const DrawItem& b)
              {
                  if (a.transparent != b.transparent)
                      return !a.transparent;
                  // Comparing addresses gives no meaningful order; it only brings equal meshes
                  // together.
                  if (a.mesh != b.mesh)
                      return a.mesh < b.mesh;
                  // Puts the casters of a mesh in one unbroken run, which DrawShadows relies on to
                  // join them into a single draw.
                  if (a.castShadows != b.castShadows)
                      return a.castShadows > b.castShadows;
                  if (a.material != b.material)
                      return a.material < b.material;
                  if (a.transparent)
                      return a.depth > b.depth; // see-through work from far to near
                  return a.shadowOnly < b.shadowOnly;
              });
    for (const DrawItem& item : _items)
    {
        const RenderBatch* last = _batches.empty() ? nullptr : &_batches.back();
        // Equal items are neighbours after the sort, so comparing with the last batch is enough to
        // find where a new one starts.
        if (!last || last->mesh != item.mesh || last->material != item.material ||
            last->transparent != item.transparent || last->castShadows != item.castShadows ||
            last->shadowOnly != item.shadowOnly)
        {
            RenderBatch batch;
            batch.mesh = item.mesh;
            batch.material = item.material;
            batch.castShadows = item.castShadows;
            batch.transparent = item.transparent;
            batch.shadowOnly = item.shadowOnly;
            // The index the next instance will get. Batches of 3 and 2 instances become first 0,
            // count 3 and first 3, count 2, leaving no gap between them.
            batch.firstInstance = _instances.size();
            _batches.push_back(batch);
        }
        _instances.push_back(item.instance);
        ++_batches.back().instanceCount;
    }
    RendererGpu& g = *_gpu;
    // Instances are uploaded before the merger runs, so the buffer also holds those of batches
    // that end up merged, and firstInstance can be used directly as a position in it.
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    StreamBuffer(GL_ARRAY_BUFFER, g.instanceCapacity, _instances.data(),
                 _instances.size() * sizeof(InstanceData));
}

// [SECTION] frame

void Renderer::RenderFrame()
{
    // The counters and lists describe a single frame. Clearing the vectors keeps their memory, so
    // a steady scene soon stops allocating.
    _stats = RenderStats{};
    _items.clear();
    _instances.clear();
    _batches.clear();
    RendererGpu& g = *_gpu;
    // Done before new uploads, so the names of meshes that died since the last frame can be reused
    // in this one.
    g.FreeReleased();

    // A minimised window can report 0 by 0; at least one pixel avoids empty render targets and a
    // division by zero in the aspect ratio.
    const IVec2 size = glm::max(_drawableSize(), IVec2(1));
    Camera* camera = MainCamera();
    if (camera)
        camera->SetPixelSize(size);

    // Fetched before the bind below, because making or resizing the target leaves framebuffer 0
    // bound.
    const GLuint target = MainTarget(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_CULL_FACE); // meshes from the cutter may wind either way; lighting handles both
    // glClear obeys the depth mask, so with the mask off the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    const Color horizon = _desc.lighting.skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no camera the frame is just the horizon colour, but it must still reach the window.
    if (!camera)
    {
        Resolve(target, size);
        return;
    }

    // Needed before collecting, since it decides which objects out of view are kept for their
    // shadows.
    const Mat4 sunViewProjection = SunViewProjection(*camera);
    Collect(*camera, sunViewProjection);
    BuildBatches();
    // Works on the finished batches. Those flagged as merged are drawn through the merged buffers
    // from here on, so the loop below does not upload their meshes.
    _merger.Build(_batches, _instances);
    UploadMerged();
    for (const RenderBatch& batch : _batches)
        if (!batch.merged)
            UploadMesh(*batch.mesh);
    if (g.shadowSize > 0)
        DrawShadows(sunViewProjection);
    // The shadow pass leaves its own framebuffer and viewport in place, so both are set again.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    DrawSky(*camera);
    // Opaque before transparent: blending needs the colours behind it to be finished, and the
    // depth test needs the solid surfaces already in place.
    DrawBatches(*camera, sunViewProjection, false);
    DrawBatches(*camera, sunViewProjection, true);
    glBindVertexArray(0);
    // Undoes what the transparent pass changed, so that later drawing and the next frame's clear
    // start from the usual state.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    Resolve(target, size);
}

// The framebuffer the 3D pass draws into: the window's own, or the multisampled one when edges
// are smoothed (remade when the window changes size).
unsigned Renderer::MainTarget(IVec2 size)
{
    RendererGpu& g = *_gpu;
    // 0 is the name of the window's own framebuffer, and Resolve takes it to mean that there is
    // nothing to copy.
    if (g.msaaSamples <= 0)
        return 0;
    if (g.msaaFbo && g.msaaSize == size)
        return g.msaaFbo;
    // The names are made once; after a resize only the storage behind them is replaced.
    if (!g.msaaFbo)
    {
        glGenFramebuffers(1, &g.msaaFbo);
        glGenRenderbuffers(1, &g.msaaColor);
        glGenRenderbuffers(1, &g.msaaDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, g.msaaColor);
    // Colour and depth must have the same sample count and size, or the framebuffer is not
    // complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, g.msaaSamples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, g.msaaDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, g.msaaSamples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, g.msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g.msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.msaaDepth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
    {
        Log::Warning("Renderer: multisampling is not available here; drawing with hard edges");
        // Not tried again: later frames leave at the first check and draw into the window
        // directly.
        g.msaaSamples = 0;
        return 0;
    }
    g.msaaSize = size;
    return g.msaaFbo;
}

// Copies the multisampled frame into the window's framebuffer, where the canvas draws on top.
void Renderer::Resolve(unsigned target, IVec2 size)
{
    if (target == 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Averages the samples of each pixel. GL demands equal source and destination sizes when
    // copying from a multisampled framebuffer. Depth is not copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// [SECTION] shadow pass

Mat4 Renderer::SunViewProjection(const Camera& camera) const
{
    const LightingDesc& light = _desc.lighting;
    // Half the width of the area the map covers. With 40, the map spans 80 by 80 units around a
    // focus 24 units ahead of the camera.
    const float radius = light.shadowDistance;
    const Transform& view = camera.GetTransform();
    // Centre the map on the ground the camera looks at, not on the camera itself.
    Vec3 focus = view.Position() + view.Forward() * (radius * 0.6f);
    const Vec3 direction = math::Normalize(light.sunDirection);
    // lookAt cannot build its axes from an up vector parallel to the view direction, so within
    // about 8 degrees of vertical another axis is used.
    const Vec3 up = std::abs(direction.y) > 0.99f ? math::FORWARD : math::UP;
    Mat4 sunView = glm::lookAtLH(focus - direction * radius * 2.0f, focus, up);
    // Snap to whole texels so shadow edges do not crawl as the camera moves.
    if (_gpu && _gpu->shadowSize > 0)
    {
        const float texel = 2.0f * radius / static_cast<float>(_gpu->shadowSize);
        Vec4 origin = sunView * Vec4(focus, 1.0f);
        const Vec2 snapped = glm::floor(Vec2(origin) / texel) * texel;
        sunView = glm::translate(Mat4(1.0f), Vec3(snapped - Vec2(origin), 0.0f)) * sunView;
    }
    // The sun's eye sits two radii back from the focus, so a depth range of four radii puts the
    // focus in the middle and leaves equal room for casters before and behind it.
    const Mat4 sunProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4.0f);
    return sunProjection * sunView;
}

void Renderer::DrawShadows(const Mat4& sunViewProjection)
{
    RendererGpu& g = *_gpu;
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glViewport(0, 0, g.shadowSize, g.shadowSize);
    // Relies on depth writes being on, which RenderFrame sets before its own clear.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun, more so on steep surfaces, so that a lit
    // surface does not shade itself through rounding.
    glPolygonOffset(1.5f, 2.0f);
    g.shadow.Use();
    glUniformMatrix4fv(g.shadowViewProjection, 1, GL_FALSE, &sunViewProjection[0][0]);
    // Casters of one mesh are contiguous in the instance buffer: one draw covers all of them.
    RenderBatch merged;
    for (const RenderBatch& batch : _batches)
    {
        // Shadow-only batches are let through here, as this pass is the reason they were kept.
        // Merged ones are drawn together after the loop.
        if (!batch.castShadows || batch.transparent || batch.merged)
            continue;
        // Extends the pending draw only if the mesh is the same and the instances follow on
        // directly: first 0, count 3 followed by first 3, count 2 becomes one draw of 5. Material
        // makes no difference to depth.
        if (merged.instanceCount > 0 && merged.mesh == batch.mesh &&
            merged.firstInstance + merged.instanceCount == batch.firstInstance)
        {
            merged.instanceCount += batch.instanceCount;
            continue;
        }
        if (merged.instanceCount > 0)
            DrawBatch(merged, true);
        merged = batch;
    }
    // The loop draws a run only when the next one begins, so the last run is still waiting here.
    if (merged.instanceCount > 0)
        DrawBatch(merged, true);
    // The indices of merged casters stand at the front of the merged index list, so a single range
    // starting at 0 covers them.
    if (const std::size_t count = _merger.ShadowIndexCount())
    {
        DrawMerged(0, count);
        ++_stats.shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// [SECTION] sky

void Renderer::DrawSky(const Camera& camera)
{
    RendererGpu& g = *_gpu;
    const LightingDesc& light = _desc.lighting;
    const Mat4 inverse = glm::inverse(camera.ViewProjectionMatrix());
    const Vec3 sun = math::Normalize(light.sunDirection);
    // The sky is drawn first and leaves no depth, so whatever is drawn later covers it however far
    // away it is.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    g.sky.Use();
    glUniformMatrix4fv(g.skyInverse, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(g.skyTop, 1, &Rgb(light.skyTop)[0]);
    glUniform3fv(g.skyHorizon, 1, &Rgb(light.skyHorizon)[0]);
    glUniform3fv(g.skySunDirection, 1, &sun[0]);
    glUniform3fv(g.skySunColor, 1, &Rgb(light.sunColor)[0]);
    glBindVertexArray(g.skyVao);
    // One triangle and no vertex buffers: the vertex shader has to work out the corners from the
    // vertex index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
    glDepthMask(GL_TRUE);
}

// [SECTION] main pass

void Renderer::DrawBatches(const Camera& camera, const Mat4& sunViewProjection, bool transparent)
{
    RendererGpu& g = *_gpu;
    const LightingDesc& light = _desc.lighting;
    const LitUniforms& u = g.litU;
    glEnable(GL_DEPTH_TEST);
    // Set again because the shadow pass switches the comparison to GL_LESS.
    glDepthFunc(GL_LEQUAL);
    if (transparent)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by solid ones, but do not write depth, so they cannot
        // block other blended surfaces drawn after them. RenderFrame turns writing back on.
        glDepthMask(GL_FALSE);
    }
    g.lit.Use();
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 sun = math::Normalize(light.sunDirection);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(u.sunViewProjection, 1, GL_FALSE, &sunViewProjection[0][0]);
    glUniform3fv(u.cameraPosition, 1, &eye[0]);
    glUniform3fv(u.sunDirection, 1, &sun[0]);
    glUniform3fv(u.sunColor, 1, &(Rgb(light.sunColor) * light.sunIntensity)[0]);
    glUniform3fv(u.ambientSky, 1, &(Rgb(light.ambientSky) * light.ambientIntensity)[0]);
    glUniform3fv(u.ambientGround, 1, &(Rgb(light.ambientGround) * light.ambientIntensity)[0]);
    glUniform3fv(u.fogColor, 1, &Rgb(light.fogColor)[0]);
    // Keeps the end of the fog past its start: start 50 and end 50 gives a range of 50 to 50.01
    // instead of an empty one.
    glUniform2f(u.fogRange, light.fogStart, std::max(light.fogEnd, light.fogStart + 0.01f));
    glUniform1f(u.shadowStrength, light.shadowStrength);
    glUniform1f(u.shadowSoftness, light.shadowSoftness);
    glUniform1i(u.shadowsOn, g.shadowSize > 0 ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glUniform1i(u.shadowMap, 0);
    for (const RenderBatch& batch : _batches)
    {
        if (batch.transparent != transparent || batch.shadowOnly || batch.merged)
            continue;
        SetMaterial(*batch.material, false);
        DrawBatch(batch, false);
        ++_stats.batches;
    }
    // Merged groups belong to the opaque pass only.
    if (transparent)
        return;
    for (const MergedGroup& group : _merger.Groups())
    {
        if (group.shadowOnly)
            continue;
        SetMaterial(*group.material, true);
        DrawMerged(group.firstIndex, group.indexCount);
        ++_stats.batches;
        // DrawMerged does not know how many objects its indices stand for, whereas DrawBatch adds
        // its own instance count.
        _stats.instances += group.objects;
    }
    glUniform1i(u.merged, 0);
}

// Requires the lit program to be in use, because glUniform writes to the current program. The
// whole set is written for each batch or group, so nothing carries over from the previous
// material.
void Renderer::SetMaterial(const Material& m, bool merged)
{
    const LitUniforms& u = _gpu->litU;
    const Vec4 base = m.BaseColor().ToVec4();
    glUniform4fv(u.baseColor, 1, &base[0]);
    glUniform3fv(u.emission, 1, &Rgb(m.Emission())[0]);
    glUniform1i(u.pattern, static_cast<int>(m.Pattern()));
    glUniform1f(u.patternScale, m.PatternScale());
    glUniform3fv(u.patternColor, 1, &Rgb(m.PatternColor())[0]);
    glUniform3fv(u.stripeAxis, 1, &m.StripeAxis()[0]);
    glUniform2fv(u.patternOffset, 1, &m.MainTextureOffset()[0]);
    glUniform1i(u.unlit, m.IsUnlit() ? 1 : 0);
    glUniform1i(u.merged, merged ? 1 : 0);
}

// [SECTION] merged meshes

void Renderer::UploadMerged()
{
    RendererGpu& g = *_gpu;
    const auto& vertices = _merger.Vertices();
    const auto& indices = _merger.Indices();
    if (indices.empty())
        return;
    // Must come before the index upload: the GL_ELEMENT_ARRAY_BUFFER binding belongs to the bound
    // vertex array, so StreamBuffer would otherwise fill the wrong buffer or none.
    glBindVertexArray(g.mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.mergedVertices);
    StreamBuffer(GL_ARRAY_BUFFER, g.mergedVertexCapacity, vertices.data(),
                 vertices.size() * sizeof(MergedVertex));
    StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, g.mergedIndexCapacity, indices.data(),
                 indices.size() * sizeof(std::uint32_t));
    glBindVertexArray(0);
}

void Renderer::DrawMerged(std::size_t firstIndex, std::size_t indexCount)
{
    if (indexCount == 0)
        return;
    glBindVertexArray(_gpu->mergedVao);
    // Merged vertices are already in the world: the model matrix is the identity, given as the
    // constant value of the (disabled) per-instance columns.
    for (GLuint column = 0; column < 4; ++column)
    {
        Vec4 identity(0.0f);
        identity[static_cast<int>(column)] = 1.0f;
        glVertexAttrib4fv(INSTANCE_MODEL + column, &identity[0]);
    }
    // GL takes the start as a byte offset into the index buffer: index 300 becomes byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++_stats.drawCalls;
    _stats.triangles += indexCount / 3;
}

// Draws a run of instances of one mesh in either pass. The caller must have chosen the program
// and, in the main pass, set the material; UploadMesh must have run for the mesh this frame.
void Renderer::DrawBatch(const RenderBatch& batch, bool shadowPass)
{
    auto* gpu = static_cast<GpuMesh*>(batch.mesh->GpuState().get());
    if (!gpu || gpu->indexCount == 0)
        return;
    const std::size_t first = batch.firstInstance;
    const std::size_t count = batch.instanceCount;
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // The instance attributes are pointed at the batch's first instance before each draw, so no
    // draw call with a base instance is needed. With first = 3, model column 2 starts at 3 *
    // sizeof(InstanceData) + 32 bytes.
    const std::size_t base = first * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(INSTANCE_MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
    glVertexAttribPointer(INSTANCE_TINT, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, tint)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++_stats.drawCalls;
    // A mesh of 36 indices drawn 5 times adds 12 * 5 = 60 triangles.
    _stats.triangles += static_cast<std::size_t>(gpu->indexCount / 3) * count;
    // Instances are counted in the main pass only, so an object that also casts a shadow is not
    // counted twice.
    if (shadowPass)
        ++_stats.shadowDrawCalls;
    else
        _stats.instances += count;
}

// [SECTION] mesh upload

void Renderer::UploadMesh(const Mesh& mesh)
{
    std::shared_ptr<void>& state = mesh.GpuState();
    auto* gpu = static_cast<GpuMesh*>(state.get());
    // Names made by another renderer (an earlier GL context) mean nothing here.
    if (gpu && gpu->queue.lock() != _gpu->releases)
    {
        // If the other renderer is still alive, dropping the last reference queues the old names
        // there, to be deleted in its own frame.
        state.reset();
        gpu = nullptr;
    }
    // The usual path: an unchanged mesh costs one comparison per batch.
    if (gpu && gpu->version == mesh.Version())
        return;
    // Runs once per mesh and renderer. The layout is recorded in the vertex array, so a later
    // version of the mesh only needs its buffers refilled.
    if (!gpu)
    {
        auto made = std::make_shared<GpuMesh>();
        made->queue = _gpu->releases;
        _gpu->Track(made);
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vertices);
        glGenBuffers(1, &made->indices);
        gpu = made.get();
        // The mesh becomes the owner; Track above keeps only a weak pointer, so the renderer does
        // not hold meshes alive.
        state = made;
        glBindVertexArray(gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glBindBuffer(GL_ARRAY_BUFFER, _gpu->instanceBuffer);
        // Covers the model columns and the tint, locations 3 to 7. A divisor of 1 makes them
        // advance once per instance instead of once per vertex. DrawBatch sets their pointers,
        // since these depend on the batch.
        for (GLuint attribute = INSTANCE_MODEL; attribute <= INSTANCE_TINT; ++attribute)
        {
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    }
    const MeshData& data = mesh.Data();
    std::vector<Vertex> vertices(data.positions.size());
    // Normals and uvs are read by position index, so both must be at least as long as the
    // positions.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {data.positions[i], data.normals[i], data.uvs[i]};
    // Also selects the mesh's index buffer, which the second glBufferData below fills without
    // binding it by name.
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    gpu->indexCount = static_cast<GLsizei>(data.indices.size());
    // Recorded once the data has been sent, so the mesh is skipped until its version changes
    // again.
    gpu->version = mesh.Version();
    // Left bound, this vertex array would take over the next index buffer that someone binds.
    glBindVertexArray(0);
}
} // namespace engine
