#pragma once
// [SECTION] ReactiveProperty<T>: a value that notifies its changes.
//
// A new subscriber is called at once with the current value, then once per real change
// (SetValue with an equal value notifies nothing; SetValueAndForceNotify always notifies).
// Expose it read-only as `const IReadOnlyReactiveProperty<T>&`.
#include <functional>
#include <utility>

#include "engine/reactive/Observable.h"

namespace engine
{
template <class T> class IReadOnlyReactiveProperty : public IObservable<T>
{
public:
    virtual const T& Value() const = 0;
};

template <class T> class ReactiveProperty final : public IReadOnlyReactiveProperty<T>
{
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

    const T& Value() const override { return _value; }

    void SetValue(T value)
    {
        if (_value == value)
            return;
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value)
    {
        _value = std::move(value);
        // Handlers get the live value: one that sets the property again makes the rest see the
        // newest value, never a stale one.
        _changed.Raise(_value);
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) const override
    {
        handler(_value);
        return _changed.Subscribe(std::move(handler));
    }

private:
    T _value{};
    Event<const T&> _changed;
};
} // namespace engine
