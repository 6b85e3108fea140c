/*
 * Drops held subscriptions by key or all together, taking the handles out of the map before
 * disposing them so that re-entrant code never changes a list being walked.
 */
#include "game/infrastructure/SubscriptionContainer.h"

namespace game
{
void SubscriptionContainer::FreeSubscribers(Key subscriptionKey)
{
    auto it = _subscribeMap.find(KeyOf(subscriptionKey));
    if (it == _subscribeMap.end())
        return;
    // Moved out first: disposing may run code that subscribes again under the same key.
    std::vector<engine::Subscription> handles = std::move(it->second);
    it->second.clear();
    for (auto& handle : handles)
        handle.Dispose();
}

void SubscriptionContainer::FreeAllSubscribers()
{
    // A subscription made while these are being disposed lands in the emptied member map and
    // survives the call.
    auto all = std::move(_subscribeMap);
    _subscribeMap.clear();
    for (auto& [key, handles] : all)
    {
        for (auto& handle : handles)
            handle.Dispose();
    }
}

bool SubscriptionContainer::IsEmpty() const
{
    // Checks the lists and not the map's size, since FreeSubscribers leaves its key behind with an
    // empty list.
    for (const auto& [key, handles] : _subscribeMap)
    {
        if (!handles.empty())
            return false;
    }
    return true;
}
} // namespace game
