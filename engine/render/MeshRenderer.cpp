/*
 * Ties registration to being enabled: the component joins the world's renderer, if there is one,
 * and leaves it on disable or destruction.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine
{
MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)), _material(std::move(material))
{
}

MeshRenderer::~MeshRenderer()
{
    // Still set only if neither OnDisable nor DetachRenderer has run since the last attach.
    if (_renderer)
        _renderer->Unregister(*this);
}

bool MeshRenderer::IsDrawable() const
{
    return _visible && IsActiveAndEnabled() && _mesh && _material && !_mesh->Data().Empty();
}

void MeshRenderer::AttachRenderer(Renderer& renderer)
{
    _renderer = &renderer;
    renderer.Register(*this);
}

void MeshRenderer::OnEnable()
{
    if (Renderer* renderer = GetWorld().Service<Renderer>())
        AttachRenderer(*renderer);
}

void MeshRenderer::OnDisable()
{
    if (_renderer)
        _renderer->Unregister(*this);
    // Cleared so the destructor does not unregister a second time.
    _renderer = nullptr;
}
} // namespace engine
