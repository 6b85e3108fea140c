#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
namespace detail
{
struct CancellationState
{
    bool cancelled = false;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    int nextId = 1;
};
} // namespace detail

// A read-only view of a CancellationSource. A default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    bool IsCancelled() const { return _state && _state->cancelled; }
    bool CanBeCancelled() const { return static_cast<bool>(_state); }
    static CancellationToken None() { return {}; }

    // Runs `callback` once when the source is cancelled (at once if it already is). Returns an id
    // for Unregister; 0 when the token can never be cancelled.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

// Owner side of a cancellation: each restartable activity keeps one in a field.
class CancellationSource
{
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const { return _state->cancelled; }
    void Cancel();

    // A source that is cancelled when either this one or `other` is.
    static CancellationSource Linked(const CancellationToken& a, const CancellationToken& b);

private:
    std::shared_ptr<detail::CancellationState> _state;
};
} // namespace engine
