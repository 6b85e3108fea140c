/*
 * Carries cancellation through state shared by sources and tokens. Cancelling sets a flag, then
 * runs the registered callbacks in order. A linked source registers a callback with its parents
 * and also polls them, and its state unregisters those callbacks when it dies.
 */
#include "engine/async/Cancellation.h"

namespace engine
{
namespace detail
{
CancellationState::~CancellationState()
{
    for (auto& [weakParent, id] : parents)
    {
        if (auto parent = weakParent.lock())
            CancellationToken(parent).Unregister(id);
    }
}

bool CancellationState::IsCancelled() const
{
    if (cancelled)
        return true;
    // A parent that no longer exists counts as not cancelled.
    for (const auto& parent : parents)
    {
        auto state = parent.first.lock();
        if (state && state->IsCancelled())
            return true;
    }
    return false;
}
} // namespace detail

int CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
        return 0;
    // This polls the parents too, so a linked token runs the callback at once even before its own
    // flag is set.
    if (_state->IsCancelled())
    {
        callback();
        return 0;
    }
    int id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(int id) const
{
    if (!_state || id == 0)
        return;
    auto& list = _state->callbacks;
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (it->first == id)
        {
            list.erase(it);
            return;
        }
    }
}

void CancellationSource::Cancel()
{
    CancelState(_state);
}

void CancellationSource::CancelState(const std::shared_ptr<detail::CancellationState>& state)
{
    if (state->cancelled)
        return;
    // Set before the callbacks run, so a nested Cancel returns early and a callback registered
    // meanwhile runs at once instead of joining the list.
    state->cancelled = true;
    // Callbacks may register or cancel further work; run a private copy.
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& entry : callbacks)
        entry.second();
}

CancellationSource CancellationSource::Linked(const CancellationToken& a, const CancellationToken& b)
{
    CancellationSource linked;
    if (a.IsCancelled() || b.IsCancelled())
    {
        linked.Cancel();
        return linked;
    }
    // The parents store this callback; a strong pointer in it would keep the linked state alive,
    // and its destructor could not unregister.
    auto weak = std::weak_ptr<detail::CancellationState>(linked._state);
    auto cancel = [weak]
    {
        if (auto state = weak.lock())
            CancelState(state);
    };
    for (const CancellationToken* parent : {&a, &b})
    {
        if (!parent->_state)
            continue;
        int id = parent->Register(cancel);
        linked._state->parents.emplace_back(parent->_state, id);
    }
    return linked;
}
} // namespace engine
