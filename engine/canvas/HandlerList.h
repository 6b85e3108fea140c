#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui
{
// An event as a list of handlers. Add returns an id that removes the handler again; raising the
// event with no handler does nothing. Handlers added or removed while the event runs take effect
// from the next raise.
template <class... Args> class HandlerList
{
public:
    using Handler = std::function<void(Args...)>;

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
        ++_raising;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (_handlers[i].id == 0)
                continue;
            // Copy: the handler may add handlers, which can move the vector's storage.
            Handler handler = _handlers[i].fn;
            handler(args...);
        }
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
};
} // namespace engine::ui
