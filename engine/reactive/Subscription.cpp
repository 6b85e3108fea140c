/*
 * Ends a handler's connection at most once: a move passes the id on and leaves 0 behind, which
 * Dispose takes as nothing to disconnect.
 */
#include "engine/reactive/Subscription.h"

#include <utility>

namespace engine
{
Subscription::Subscription(Subscription&& other) noexcept
    : _list(std::move(other._list)), _id(std::exchange(other._id, 0))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        // Without this, the handler held so far would stay connected with no handle left to remove
        // it.
        Dispose();
        _list = std::move(other._list);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Subscription::Dispose()
{
    if (_id == 0)
        return;
    if (auto list = _list.lock())
        list->Disconnect(_id);
    _list.reset();
    _id = 0;
}
} // namespace engine
