#include "engine/async/Cancellation.h"

namespace engine
{
int CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
        return 0;
    if (_state->cancelled)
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
    if (_state->cancelled)
        return;
    _state->cancelled = true;
    // Callbacks may register or cancel further work; run a private copy.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& entry : callbacks)
        entry.second();
}

CancellationSource CancellationSource::Linked(const CancellationToken& a, const CancellationToken& b)
{
    CancellationSource linked;
    auto weak = std::weak_ptr<detail::CancellationState>(linked._state);
    auto cancel = [weak] {
        if (auto state = weak.lock())
        {
            CancellationSource s;
            s._state = state;
            s.Cancel();
        }
    };
    a.Register(cancel);
    b.Register(cancel);
    return linked;
}
} // namespace engine
