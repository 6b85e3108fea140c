#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui
{
// An event as a list of handlers. Add returns an id that removes the handler again; raising the
// event with no handler does nothing. A handler removed while the event runs is not called any
// more; one added while it runs is called from the next raise. A handler may destroy the list's
// owner (a button destroyed by its own click): the raise then stops without touching the list.
template <class... Args> class HandlerList
{
public:
    using Handler = std::function<void(Args...)>;

    HandlerList() = default;
    HandlerList(const HandlerList& other) : _handlers(other._handlers), _nextId(other._nextId) {}
    HandlerList& operator=(const HandlerList& other)
    {
        _handlers = other._handlers;
        _nextId = other._nextId;
        return *this;
    }
    ~HandlerList()
    {
        if (_destroyedFlag)
            *_destroyedFlag = true;
    }

    int Add(Handler handler)
    {
        int id = _nextId++;
        _handlers.push_back({id, std::move(handler)});
        return id;
    }

    void Remove(int id)
    {
        for (auto& entry : _handlers)
        {
            if (entry.id == id)
                entry.id = 0;
        }
        if (_raising == 0)
            Compact();
    }

    void Clear()
    {
        for (auto& entry : _handlers)
            entry.id = 0;
        if (_raising == 0)
            _handlers.clear();
    }

    void Raise(Args... args)
    {
        bool destroyed = false;
        bool* outer = _destroyedFlag;
        _destroyedFlag = &destroyed;
        ++_raising;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (_handlers[i].id == 0)
                continue;
            // Copy: the handler may add handlers, which can move the vector's storage.
            Handler handler = _handlers[i].fn;
            handler(args...);
            if (destroyed)
            {
                if (outer)
                    *outer = true; // an enclosing raise of this list stops too
                return;
            }
        }
        _destroyedFlag = outer;
        if (--_raising == 0)
            Compact();
    }

    bool Empty() const
    {
        for (const auto& entry : _handlers)
        {
            if (entry.id != 0)
                return false;
        }
        return true;
    }

private:
    struct Entry
    {
        int id;
        Handler fn;
    };

    void Compact()
    {
        std::erase_if(_handlers, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> _handlers;
    int _nextId = 1;
    int _raising = 0;
    bool* _destroyedFlag = nullptr; // set while raising: tells the raise that the list died
};
} // namespace engine::ui
