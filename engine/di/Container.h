#pragma once
// [SECTION] Container: bindings, resolution, Construct(...) injection, initialize/dispose orders.
//
//   Container c;
//   c.Bind<User>().As<IUser>().As<IProgressData>().AsSingle();
//   c.BindInstance<Settings>(settings);
//   c.Bind<Clock>().FromMethod([](Container&) { return std::make_unique<Clock>(); }).NonLazy();
//   c.Start();             // eager objects made, then Initialize() in binding order
//   c.Resolve<IUser>();    // a pointer parameter of Construct is optional (null while unbound)
//   c.Dispose();           // Dispose() in binding order
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine::di
{
class Container;

template <class T>
concept HasConstruct = requires
{
    &T::Construct;
};
template <class T>
concept HasInitialize = requires(T& t)
{
    t.Initialize();
};
template <class T>
concept HasDispose = requires(T& t)
{
    t.Dispose();
};

// A callable that makes objects on demand, resolvable like any other binding.
template <class R, class... A> class Factory
{
public:
    explicit Factory(std::function<R(A...)> fn) : _fn(std::move(fn)) {}
    R Create(A... args) const { return _fn(std::forward<A>(args)...); }

private:
    std::function<R(A...)> _fn;
};

namespace detail
{
// One shared instance, possibly reachable under several types.
struct Slot
{
    void* instance = nullptr;                    // the concrete object, once made
    std::shared_ptr<void> owned;                 // set when the container made it
    std::function<void(Container&, Slot&)> make; // empty for a given instance
    std::function<void(void*)> initialize;
    std::function<void(void*)> dispose;
    std::string typeName;
    bool eager = false;
    bool making = false;
    bool initialized = false;
    bool disposed = false;
};

struct Key
{
    std::shared_ptr<Slot> slot;
    void* (*cast)(void* concrete) = nullptr; // concrete -> this key's type
};

template <class From, class To> void* Cast(void* p)
{
    return static_cast<To*>(static_cast<From*>(p));
}

template <class C, class B, class... Args>
void CallConstruct(Container& container, C& object, void (B::*method)(Args...));
} // namespace detail

template <class T> class BindingBuilder;

class Container
{
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // Binds T (made by the container as a single shared instance unless told otherwise).
    template <class T> BindingBuilder<T> Bind();

    // Binds an existing object, not owned.
    template <class T> BindingBuilder<T> BindInstance(T& instance);

    // Replaces any earlier binding of T in this container with an existing object.
    template <class T> void Rebind(T& instance)
    {
        _keys.erase(std::type_index(typeid(T)));
        BindInstance<T>(instance);
    }

    // Forgets this container's binding of T, if any (objects already given it keep theirs).
    template <class T> void Unbind() { _keys.erase(std::type_index(typeid(T))); }

    template <class R, class... A> void BindFactory(std::function<R(A...)> fn)
    {
        auto factory = std::make_shared<Factory<R, A...>>(std::move(fn));
        AddOwned<Factory<R, A...>>(factory);
    }

    template <class T> bool IsBound() const { return FindKey(std::type_index(typeid(T))) != nullptr; }

    // Null when nothing binds T here or in a parent.
    template <class T> T* TryResolve()
    {
        Container* owner = nullptr;
        const detail::Key* key = FindKey(std::type_index(typeid(T)), &owner);
        if (!key)
            return nullptr;
        // The container that holds the binding makes the object, so a parent's service never
        // takes the objects of a shorter-lived child.
        void* concrete = owner->Materialise(*key->slot);
        return concrete ? static_cast<T*>(key->cast(concrete)) : nullptr;
    }

    // Asserts when nothing binds T.
    template <class T> T& Resolve()
    {
        T* p = TryResolve<T>();
        if (!p)
        {
            Log::Error(std::string("container: nothing is bound to ") + typeid(T).name());
            QD_ASSERT(p, "unbound type resolved");
        }
        return *p;
    }

    // Calls object.Construct(...) with its parameters resolved by type; does nothing for a type
    // without Construct.
    template <class T> void Inject(T& object)
    {
        if constexpr (HasConstruct<T>)
            detail::CallConstruct(*this, object, &T::Construct);
    }

    // Makes the eager objects in binding order, then calls Initialize() in binding order.
    void Start();
    // Calls Dispose() on disposable objects in binding order, once.
    void Dispose();
    // The type names of the objects initialised and disposed so far, in call order (what the
    // composition root's tests check its orders against).
    const std::vector<std::string>& InitializedTypes() const { return _initializedTypes; }
    const std::vector<std::string>& DisposedTypes() const { return _disposedTypes; }

    // Internal: resolution of one Construct parameter.
    template <class P> auto ResolveParameter()
    {
        using Bare = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
        if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>)
            return TryResolve<Bare>();
        else
            return std::ref(Resolve<Bare>());
    }

    template <class T> friend class BindingBuilder;

private:
    const detail::Key* FindKey(std::type_index type) const;
    const detail::Key* FindKey(std::type_index type, Container** owner);
    void* Materialise(detail::Slot& slot);
    void AddKey(std::type_index type, detail::Key key);

    template <class T> void AddOwned(std::shared_ptr<T> object)
    {
        auto slot = std::make_shared<detail::Slot>();
        slot->owned = object;
        slot->instance = object.get();
        slot->typeName = typeid(T).name();
        _slots.push_back(slot);
        AddKey(std::type_index(typeid(T)), {slot, &detail::Cast<T, T>});
    }

    Container* _parent;
    std::unordered_map<std::type_index, detail::Key> _keys;
    std::vector<std::shared_ptr<detail::Slot>> _slots; // binding order
    bool _started = false;
    std::vector<std::string> _initializedTypes;
    std::vector<std::string> _disposedTypes;
};

template <class T> class BindingBuilder
{
public:
    BindingBuilder(Container& container, std::shared_ptr<detail::Slot> slot)
        : _container(container), _slot(std::move(slot))
    {
    }

    // Also reachable as I.
    template <class I> BindingBuilder& As()
    {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "T must derive from I");
        _container.AddKey(std::type_index(typeid(I)), {_slot, &detail::Cast<T, I>});
        return *this;
    }

    // The single instance is made by a function; the container owns what it returns.
    BindingBuilder& FromMethod(std::function<std::unique_ptr<T>(Container&)> make)
    {
        _slot->make = [make = std::move(make)](Container& c, detail::Slot& slot)
        {
            std::shared_ptr<T> object = make(c);
            slot.instance = object.get();
            slot.owned = object;
        };
        return *this;
    }

    // The single instance is made on first request (the default) ...
    BindingBuilder& AsSingle() { return *this; }
    // ... or at Start().
    BindingBuilder& NonLazy()
    {
        _slot->eager = true;
        return *this;
    }

private:
    Container& _container;
    std::shared_ptr<detail::Slot> _slot;
};

template <class T> BindingBuilder<T> Container::Bind()
{
    auto slot = std::make_shared<detail::Slot>();
    slot->typeName = typeid(T).name();
    if constexpr (std::is_default_constructible_v<T>)
    {
        slot->make = [](Container& c, detail::Slot& s)
        {
            auto object = std::make_shared<T>();
            s.instance = object.get();
            s.owned = object;
            c.Inject(*object);
        };
    }
    if constexpr (HasInitialize<T>)
        slot->initialize = [](void* p) { static_cast<T*>(p)->Initialize(); };
    if constexpr (HasDispose<T>)
        slot->dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    _slots.push_back(slot);
    AddKey(std::type_index(typeid(T)), {slot, &detail::Cast<T, T>});
    return BindingBuilder<T>(*this, slot);
}

template <class T> BindingBuilder<T> Container::BindInstance(T& instance)
{
    auto slot = std::make_shared<detail::Slot>();
    slot->instance = &instance;
    slot->typeName = typeid(T).name();
    if constexpr (HasInitialize<T>)
        slot->initialize = [](void* p) { static_cast<T*>(p)->Initialize(); };
    if constexpr (HasDispose<T>)
        slot->dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    _slots.push_back(slot);
    AddKey(std::type_index(typeid(T)), {slot, &detail::Cast<T, T>});
    return BindingBuilder<T>(*this, slot);
}

namespace detail
{
// The Construct found may be a base class's (a component that adds no dependencies of its own).
template <class C, class B, class... Args>
void CallConstruct(Container& container, C& object, void (B::*method)(Args...))
{
    (object.*method)(container.template ResolveParameter<Args>()...);
}
} // namespace detail
} // namespace engine::di
