#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/reactive/Observable.h"

namespace game
{
// The subscriptions one owner holds, grouped by key so that a group can be dropped alone (for
// instance the subscriptions made for one carried object). Owners free everything when disabled,
// destroyed or disposed.
class SubscriptionContainer
{
public:
    using Key = const void*;

    SubscriptionContainer() = default;
    SubscriptionContainer(const SubscriptionContainer&) = delete;
    SubscriptionContainer& operator=(const SubscriptionContainer&) = delete;

    // A property delivers its current value at once; collection and dictionary notifications
    // deliver only later events. A null key means the container itself.
    template <class T, class F>
    void Subscribe(const engine::IObservable<T>& source, F&& callback, Key subscriptionKey = nullptr)
    {
        // The map is looked up after subscribing: the first delivery may already re-enter us.
        engine::Subscription handle =
            source.Subscribe(std::function<void(const T&)>(std::forward<F>(callback)));
        _subscribeMap[KeyOf(subscriptionKey)].push_back(std::move(handle));
    }

    // Disposes the key's subscriptions; the key stays known. An unused key does nothing.
    void FreeSubscribers(Key subscriptionKey = nullptr);
    void FreeAllSubscribers();
    bool IsEmpty() const;

private:
    Key KeyOf(Key key) const { return key ? key : this; }

    std::map<Key, std::vector<engine::Subscription>> _subscribeMap;
};
} // namespace game
