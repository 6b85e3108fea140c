#pragma once
#include <functional>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"

namespace engine
{
// The value of notifications that carry nothing (a collection reset).
struct Unit
{
    bool operator==(const Unit&) const = default;
};

// Something that notifies values of T to subscribed handlers.
template <class T> class IObservable
{
public:
    virtual ~IObservable() = default;
    [[nodiscard]] virtual Subscription Subscribe(std::function<void(const T&)> handler) const = 0;
};

// An observable its owner pushes values into.
template <class T> class Subject final : public IObservable<T>
{
public:
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) const override
    {
        return _event.Subscribe(std::move(handler));
    }
    void OnNext(const T& value) const { _event.Raise(value); }
    bool HasObservers() const { return _event.HandlerCount() > 0; }

private:
    Event<const T&> _event;
};
} // namespace engine
