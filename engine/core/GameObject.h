/*
 * Defines the scene node that owns its components and offers typed searches over itself, its
 * children and its parents. AddComponent builds the concrete type, picks an injection hook for it
 * and passes both to AttachComponent, which links the component to the object and the World.
 * Searches match through dynamic_cast and skip components marked destroyed, since these can still
 * be in the list. The template bodies live here because callers instantiate them with their own
 * types.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace engine
{
class World;

// Index plus generation: knows when its object is gone.
struct ObjectHandle
{
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

// A node of the scene: a Transform, components, an activity flag.
class GameObject
{
public:
    GameObject(World& world, std::string name, ObjectHandle handle);
    ~GameObject();
    // Components hold a raw pointer to this object and the Transform is built from a reference to
    // it, so its address must not change. Deleting the copies also rules out moves.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World& GetWorld() const { return *_world; }
    ObjectHandle Handle() const { return _handle; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // [Activity]
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    bool IsDestroyed() const { return _destroyPending; }
    bool IsPersistent() const;

    // Cancelled when the object is destroyed.
    CancellationToken DestroyToken() const { return _lifetime.Token(); }

    // [Components]
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Returns the first match in the order of attachment, or null. T may be a base class or an
    // interface, and disabled components match too.
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : _components)
        {
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        }
        return nullptr;
    }

    // Appends to out without clearing it, which lets CollectInChildren gather a whole tree into
    // one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const
    {
        for (auto& c : _components)
        {
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        }
    }

    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        // An inactive object hides its whole subtree, so the search stops here without visiting
        // the children.
        if (!includeInactive && !IsActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : _transform.Children())
        {
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent() const
    {
        // Activity is not checked on the way up, so a component on an inactive parent is found as
        // well.
        for (const Transform* t = &_transform; t; t = t->Parent())
        {
            if (T* found = t->Owner().GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    // The raw list, which may include components already marked destroyed; the typed searches
    // filter those out.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !IsActiveInHierarchy())
            return;
        GetComponents(out);
        for (Transform* child : _transform.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component, void (*inject)(Component&, di::Container&));
    void OnParentChanged(bool wasActiveInHierarchy);

    World* _world;
    std::string _name;
    std::string _tag;
    ObjectHandle _handle;
    Transform _transform;
    // Declared after _transform, so components are destroyed before it.
    std::vector<std::unique_ptr<Component>> _components;
    CancellationSource _lifetime;
    int _layer = 0;
    int _sceneId = 0;       // meaningful on root objects; children belong to their root's scene
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _building = false; // made inside a template or scene build not yet finished
};

namespace detail
{
// Gives every component type the same function signature, so a plain pointer can be stored in the
// component. The static_cast is valid because AddComponent pairs the hook with the same T it
// created.
template <class T>
void InjectComponent(Component& c, di::Container& container)
{
    container.Inject(static_cast<T&>(c));
}
} // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the pointer is moved away. The component lives on the heap, so the reference
    // stays valid when the component vector grows.
    T& ref = *component;
    void (*inject)(Component&, di::Container&) = nullptr;
    // Types that do not satisfy HasConstruct keep a null hook, and InjectComponent is not
    // instantiated for them.
    if constexpr (di::HasConstruct<T>)
        inject = &detail::InjectComponent<T>;
    AttachComponent(std::move(component), inject);
    return ref;
}

// Defined here and not in Component.h because the body needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const
{
    return _owner->GetComponent<T>();
}
} // namespace engine
