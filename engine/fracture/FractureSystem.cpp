/*
 * Registers itself as the World's fracture service and delivers shard activations to subscribers.
 * The handler list is shared: the system owns it, while each Subscription holds a weak pointer and
 * an id, so releasing after the system is gone does nothing. While a raise runs, additions wait in
 * pending and removals only set a flag; Compact applies both afterwards.
 */
#include "engine/fracture/FractureSystem.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine
{
struct FractureSystem::Subscription::Handlers
{
    struct Entry
    {
        std::uint64_t id;
        ShardActivatedHandler handler;
        bool removed = false;
    };
    std::vector<Entry> entries;
    std::vector<Entry> pending; // subscribed while raising: joins afterwards, so `entries` never moves
    std::uint64_t nextId = 1;
    // Depth of nested raises, since a handler may free another shard.
    int raising = 0;

    void Remove(std::uint64_t id)
    {
        // Pending is searched too, because a subscription can be dropped during the same raise
        // that created it.
        for (auto* list : {&entries, &pending})
        {
            for (Entry& e : *list)
            {
                if (e.id == id)
                    e.removed = true;
            }
        }
        if (raising == 0)
            Compact();
    }
    void Compact()
    {
        // Appending in arrival order before erasing keeps subscription order and also drops
        // pending entries already marked removed.
        for (Entry& e : pending)
            entries.push_back(std::move(e));
        pending.clear();
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
            entries.end());
    }
};

FractureSystem::Subscription::Subscription(Subscription&& other) noexcept
    : _handlers(std::move(other._handlers)), _id(other._id)
{
    other._id = 0;
}

FractureSystem::Subscription& FractureSystem::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        // Ends the subscription held so far; overwriting it would leave its handler registered
        // with nothing left to remove it.
        Release();
        _handlers = std::move(other._handlers);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void FractureSystem::Subscription::Release()
{
    if (auto handlers = _handlers.lock())
        handlers->Remove(_id);
    _handlers.reset();
    _id = 0;
}

bool FractureSystem::Subscription::IsActive() const
{
    return _id != 0 && !_handlers.expired();
}

FractureSystem::FractureSystem(World& world)
    : _world(world), _handlers(std::make_shared<Subscription::Handlers>())
{
    _world.SetService<FractureSystem>(this);
}

FractureSystem::~FractureSystem()
{
    // A system created later may have replaced this one as the service, and its registration must
    // survive.
    if (_world.Service<FractureSystem>() == this)
        _world.SetService<FractureSystem>(nullptr);
}

FractureSystem::Subscription FractureSystem::SubscribeShardActivated(ShardActivatedHandler handler)
{
    if (!handler)
        return {};
    std::uint64_t id = _handlers->nextId++;
    // Growing entries during a raise could relocate the very handler that is executing.
    auto& list = _handlers->raising > 0 ? _handlers->pending : _handlers->entries;
    list.push_back({id, std::move(handler), false});
    return Subscription(_handlers, id);
}

void FractureSystem::RaiseShardActivated(FractureShard& shard, FractureRoot& root)
{
    // Keep the list alive and stable while handlers subscribe and unsubscribe.
    std::shared_ptr<Subscription::Handlers> handlers = _handlers;
    ++handlers->raising;
    std::size_t count = handlers->entries.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!handlers->entries[i].removed)
            handlers->entries[i].handler(shard, root);
    }
    // Only the outermost raise compacts: with one nested raise the depth goes 1, 2, 1, 0, and the
    // outer loop still relies on its indexes at 1.
    if (--handlers->raising == 0)
        handlers->Compact();
}
} // namespace engine
