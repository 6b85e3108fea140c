/*
 * Implements lookup, lazy creation and the start and dispose passes of the container. A lookup
 * climbs from a container to its parents, and the one holding the key makes the object through
 * Materialise. Start and Dispose walk _slots rather than _keys, because the slots keep binding
 * order and several keys can share one slot.
 */
#include "engine/di/Container.h"

namespace engine::di
{
Container::~Container() = default;

const detail::Key* Container::FindKey(std::type_index type) const
{
    for (const Container* c = this; c; c = c->_parent)
    {
        auto it = c->_keys.find(type);
        if (it != c->_keys.end())
            return &it->second;
    }
    return nullptr;
}

const detail::Key* Container::FindKey(std::type_index type, Container** owner)
{
    for (Container* c = this; c; c = c->_parent)
    {
        auto it = c->_keys.find(type);
        if (it != c->_keys.end())
        {
            *owner = c;
            return &it->second;
        }
    }
    return nullptr;
}

void Container::AddKey(std::type_index type, detail::Key key)
{
    // Only the lookup changes on a duplicate: the earlier slot stays in _slots and keeps its turn
    // in Start and Dispose.
    auto [it, inserted] = _keys.emplace(type, key);
    if (!inserted)
    {
        Log::Warning(std::string("container: rebinding ") + type.name());
        it->second = key;
    }
}

void* Container::Materialise(detail::Slot& slot)
{
    if (slot.instance)
        return slot.instance;
    if (!slot.make)
    {
        Log::Error("container: " + slot.typeName + " has no way to be made");
        return nullptr;
    }
    // Reached when a maker asks for its own slot before setting instance, as a FromMethod function
    // can. The default maker sets instance before injecting, so a cycle through Construct returns
    // early above.
    if (slot.making)
    {
        Log::Error("container: circular dependency through " + slot.typeName);
        return nullptr;
    }
    slot.making = true;
    slot.make(*this, slot);
    slot.making = false;
    // An object made after Start() is initialised at once, so every object sees the same order
    // of construction then initialisation.
    if (_started && slot.initialize && !slot.initialized && slot.instance)
    {
        slot.initialized = true;
        _initializedTypes.push_back(slot.typeName);
        slot.initialize(slot.instance);
    }
    return slot.instance;
}

void Container::Start()
{
    for (auto& slot : _slots)
    {
        // Types with Initialize are made here even when lazy, so all these makers have run before
        // the second loop's first Initialize call.
        if (slot->eager || slot->initialize)
            Materialise(*slot);
    }
    _started = true;
    for (auto& slot : _slots)
    {
        if (slot->initialize && !slot->initialized && slot->instance)
        {
            slot->initialized = true;
            _initializedTypes.push_back(slot->typeName);
            slot->initialize(slot->instance);
        }
    }
}

void Container::Dispose()
{
    for (auto& slot : _slots)
    {
        // A lazy object that was never requested has no instance and is skipped, not made just to
        // be disposed.
        if (slot->dispose && !slot->disposed && slot->instance)
        {
            slot->disposed = true;
            _disposedTypes.push_back(slot->typeName);
            slot->dispose(slot->instance);
        }
    }
}
} // namespace engine::di
