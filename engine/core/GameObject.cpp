/*
 * Keeps a scene object's activity, scene id and component list consistent, and asks the World to
 * refresh whatever a change affects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine
{
GameObject::GameObject(World& world, std::string name, ObjectHandle handle)
    : _world(&world), _name(std::move(name)), _handle(handle), _transform(*this)
{
}

GameObject::~GameObject() = default;

bool GameObject::IsActiveInHierarchy() const
{
    for (const Transform* t = &_transform; t; t = t->Parent())
    {
        if (!t->Owner()._activeSelf)
            return false;
    }
    return true;
}

bool GameObject::IsPersistent() const
{
    const Transform* t = &_transform;
    while (t->Parent())
        t = t->Parent();
    return t->Owner()._sceneId == World::PERSISTENT_SCENE;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    // Under an inactive parent the flag changes but the effective state does not, so no refresh is
    // needed.
    bool was = IsActiveInHierarchy();
    _activeSelf = active;
    if (was != IsActiveInHierarchy())
        _world->RefreshTree(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, void (*inject)(Component&, di::Container&))
{
    Component& c = *component;
    c._owner = this;
    c._inject = inject;
    Tick wanted = c._ticks;
    // Cleared first so that SetTickingOf registers the wanted flags starting from None.
    c._ticks = Tick::None;
    _components.push_back(std::move(component));
    _world->SetTickingOf(c, wanted);
    if (!_building)
        _world->RefreshComponent(c);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy)
{
    // The id is copied from the new root. An object left without a parent keeps its last id, which
    // then counts as its own.
    if (Transform* parent = _transform.Parent())
        _sceneId = parent->Root().Owner()._sceneId;
    if (wasActiveInHierarchy != IsActiveInHierarchy())
        _world->RefreshTree(*this);
}
} // namespace engine
