#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
// Thrown at a task's wait when its token is cancelled. A fire-and-forget task that ends with it
// ends silently; an awaiting caller sees it and may catch it.
class OperationCanceled : public std::exception
{
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

namespace detail
{
struct CancellationState
{
    CancellationState() = default;
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    // Cancelled itself or through one of its parents (linked sources). Parents are polled, so a
    // linked token is right even before the parents' callbacks have run.
    bool IsCancelled() const;

    bool cancelled = false;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    int nextId = 1;
    // Linked sources: the parents and our callback's id in each, released when this state dies
    // so restarting an activity many times does not grow the parent's callback list.
    std::vector<std::pair<std::weak_ptr<CancellationState>, int>> parents;
};
} // namespace detail

// A read-only view of a CancellationSource. A default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    bool IsCancelled() const { return _state && _state->IsCancelled(); }
    bool CanBeCancelled() const { return static_cast<bool>(_state); }
    static CancellationToken None() { return {}; }
    // Throws OperationCanceled when cancelled: for long synchronous work inside a task.
    void ThrowIfCancelled() const
    {
        if (IsCancelled())
            throw OperationCanceled();
    }

    // Runs `callback` once when the source is cancelled (at once if it already is). Returns an id
    // for Unregister; 0 when the token can never be cancelled.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    friend class CancellationSource;
    std::shared_ptr<detail::CancellationState> _state;
};

// Owner side of a cancellation: each restartable activity keeps one in a field.
class CancellationSource
{
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const { return _state->IsCancelled(); }
    void Cancel();

    // A source that is cancelled when this one, `a` or `b` is. Typical use: an activity's own
    // source linked with the destroy token of the object it animates.
    static CancellationSource Linked(const CancellationToken& a, const CancellationToken& b);

private:
    static void CancelState(const std::shared_ptr<detail::CancellationState>& state);
    std::shared_ptr<detail::CancellationState> _state;
};
} // namespace engine
