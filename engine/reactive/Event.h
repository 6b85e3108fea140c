#pragma once
// [SECTION] Event<Args...>: a list of handlers the owner raises.
//
//     engine::Event<int> Collected;                       // the owner keeps the event
//     engine::Subscription s = Collected.Subscribe([](int n) { ... });
//     Collected.Raise(3);                                  // calls every handler in order
//
// Raising with no handler does nothing. Handlers added while the event is being raised are first
// called by the next raise; handlers removed while it is raised are not called again, even later
// in the same raise. The handler list is shared with the subscriptions, so a Subscription that
// outlives its event is harmless, and an event destroyed by one of its handlers finishes the raise.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine
{
namespace detail
{
template <class... Args> class HandlerList final : public HandlerListBase
{
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler)
    {
        int id = _nextId++;
        if (_raising > 0)
            _added.push_back({id, std::move(handler), false});
        else
            _entries.push_back({id, std::move(handler), false});
        return id;
    }

    void Disconnect(int id) override
    {
        for (auto* list : {&_entries, &_added})
        {
            for (auto& entry : *list)
            {
                if (entry.id == id && !entry.removed)
                {
                    entry.removed = true;
                    _holes = true;
                }
            }
        }
        if (_raising == 0)
            Compact();
    }

    template <class... A> void Raise(A&&... args)
    {
        struct Guard
        {
            HandlerList& list;
            ~Guard()
            {
                if (--list._raising == 0)
                    list.Compact();
            }
        } guard{*this};
        ++_raising;
        // Index loop: the vector does not change while raising (additions wait in _added).
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!_entries[i].removed)
                _entries[i].handler(args...);
        }
    }

    std::size_t Count() const
    {
        std::size_t n = 0;
        for (auto* list : {&_entries, &_added})
            for (auto& entry : *list)
                n += entry.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry
    {
        int id;
        Handler handler;
        bool removed;
    };

    void Compact()
    {
        if (_holes)
        {
            std::erase_if(_entries, [](const Entry& e) { return e.removed; });
            std::erase_if(_added, [](const Entry& e) { return e.removed; });
            _holes = false;
        }
        for (auto& entry : _added)
            _entries.push_back(std::move(entry));
        _added.clear();
    }

    std::vector<Entry> _entries;
    std::vector<Entry> _added; // added during a raise
    int _nextId = 1;
    int _raising = 0;
    bool _holes = false;
};
} // namespace detail

template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler for as long as the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) const
    {
        int id = List().Add(std::move(handler));
        return Subscription(std::weak_ptr<detail::HandlerListBase>(_list), id);
    }

    // Adds a handler until Remove(id): for owners that manage the pairing themselves.
    HandlerId Add(Handler handler) const { return List().Add(std::move(handler)); }
    void Remove(HandlerId id) const
    {
        if (_list)
            _list->Disconnect(id);
    }

    template <class... A> void Raise(A&&... args) const
    {
        if (!_list)
            return;
        auto keepAlive = _list; // a handler may destroy the event's owner
        keepAlive->Raise(std::forward<A>(args)...);
    }

    std::size_t HandlerCount() const { return _list ? _list->Count() : 0; }

private:
    // Made on the first subscription, so an event nobody listens to costs no allocation.
    detail::HandlerList<Args...>& List() const
    {
        if (!_list)
            _list = std::make_shared<detail::HandlerList<Args...>>();
        return *_list;
    }

    mutable std::shared_ptr<detail::HandlerList<Args...>> _list;
};
} // namespace engine
