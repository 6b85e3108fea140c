#pragma once
#include <memory>

namespace engine
{
namespace detail
{
// What a Subscription disconnects from: the shared handler list of an event or observable.
class HandlerListBase
{
public:
    virtual ~HandlerListBase() = default;
    virtual void Disconnect(int id) = 0;
};
} // namespace detail

// A move-only handle to one handler of an event or observable. Dropping it or calling Dispose()
// disconnects the handler; it is safe when the observable is already gone.
class Subscription
{
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerListBase> list, int id) : _list(std::move(list)), _id(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose();
    // Holds a handler of an observable that still exists.
    bool IsActive() const { return _id != 0 && !_list.expired(); }

private:
    std::weak_ptr<detail::HandlerListBase> _list;
    int _id = 0;
};
} // namespace engine
