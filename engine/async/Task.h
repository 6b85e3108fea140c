#pragma once
// [SECTION] Task<T>: a C++20 coroutine that runs on the World's frame loop.
//
// A function returning Task<T> (or Task<>) is a coroutine. It starts at once, runs until its first
// wait, and continues from the World's loop:
//
//     engine::Task<> Blink(engine::World& world, engine::GameObject& lamp, engine::CancellationToken token)
//     {
//         while (true)
//         {
//             lamp.SetActive(!lamp.IsActiveSelf());
//             co_await world.Tasks().Delay(0.5f, token);          // scaled game time
//         }
//     }
//     Blink(world, lamp, lamp.DestroyToken()).Forget();           // ends when the lamp is destroyed
//
// Waits (all take a CancellationToken): `NextFrame(token)`, `NextStep(token)`,
// `Delay(seconds, token)`, `DelayRealtime(seconds, token)`, `WaitUntil(predicate, token)`.
// A task may await another: `int n = co_await CountRocks(token);` rethrows the callee's error.
//
// Cancellation: a cancelled token makes the current wait throw OperationCanceled. A forgotten task
// that ends with it ends silently; an awaiting caller sees the exception. Any other error that
// escapes a forgotten task, or a finished task nobody awaited, is logged with Log::Error.
// Bind a task to an object's life by passing `component.DestroyToken()`, or
// `CancellationSource::Linked(_source.Token(), DestroyToken())` for a restartable activity. A
// bound task unwinds while its object is being destroyed (after OnDestroy, before the memory is
// freed), so guards and locals of the task may still touch the object; code after a caught
// OperationCanceled must not wait on the object again.
//
// GCC 12 destroys a lambda's by-value captures twice when the lambda is a temporary inside a
// co_await expression. Name such a lambda before awaiting (`auto loaded = [op] { ... };
// co_await world.Tasks().WaitUntil(loaded, token);`) or capture only references and pointers.
//
// Dropping a Task that is still running lets it run on as if forgotten; its frame is freed when
// it ends. Tasks run on the main thread only.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskScheduler.h"

namespace engine
{
template <class T = void> class Task;

namespace detail
{
// Logs an error that no one will see otherwise (defined in Task.cpp).
void ReportUnobservedTaskError(std::exception_ptr error);

class TaskPromiseBase
{
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            TaskPromiseBase& promise = handle.promise();
            if (promise._continuation)
                return promise._continuation;
            if (promise._detached)
            {
                // Nobody holds the frame any more: report what went wrong, then free it.
                promise.ReportIfUnobserved();
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { _error = std::current_exception(); }

    void ReportIfUnobserved() noexcept
    {
        if (_error && !_observed)
            ReportUnobservedTaskError(_error);
        _observed = true;
    }
    void RethrowIfFailed()
    {
        _observed = true;
        if (_error)
            std::rethrow_exception(_error);
    }
    bool Failed() const { return static_cast<bool>(_error); }
    bool Canceled() const;

    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
    bool _detached = false;
    bool _observed = false;
};

template <class T> class TaskPromise : public TaskPromiseBase
{
public:
    Task<T> get_return_object() noexcept;
    template <class U> void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }
    T TakeResult()
    {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <> class TaskPromise<void> : public TaskPromiseBase
{
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};
} // namespace detail

template <class T> class [[nodiscard]] Task
{
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Finished, normally or with an error. A forgotten or empty task reports true.
    bool IsCompleted() const { return !_handle || _handle.done(); }
    bool IsFaulted() const { return _handle && _handle.done() && _handle.promise().Failed(); }
    bool IsCanceled() const { return _handle && _handle.done() && _handle.promise().Canceled(); }

    // Lets the task run on by itself: its frame is freed when it ends, a cancellation ends it
    // silently and any other error is logged.
    void Forget() noexcept { Release(); }

    // The result of a finished task (rethrows its error). For tests and synchronous callers.
    T Result()
    {
        ExpectDone();
        return _handle.promise().TakeResult();
    }

    // Awaiting a task waits for it and yields its result or rethrows its error. A stored task may
    // be awaited once: `co_await task;` or `co_await std::move(task);`.
    auto operator co_await() & noexcept { return Awaiter{_handle}; }
    auto operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    struct Awaiter
    {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            handle.promise()._continuation = awaiting;
        }
        T await_resume()
        {
            if (!handle)
                throw std::logic_error("awaiting an empty or forgotten task");
            return handle.promise().TakeResult();
        }
    };

    void Release() noexcept
    {
        if (!_handle)
            return;
        if (_handle.done())
        {
            _handle.promise().ReportIfUnobserved();
            _handle.destroy();
        }
        else
        {
            _handle.promise()._detached = true;
        }
        _handle = {};
    }
    void ExpectDone() const
    {
        if (!_handle || !_handle.done())
            throw std::logic_error("Task::Result() on a task that has not finished");
    }

    Handle _handle;
};

namespace detail
{
template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace detail
// Finishes when every task has finished. Every task's error is observed; the first one (in the
// list's order) is rethrown, so a cancellation of one of them reaches the caller.
inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstError;
    for (Task<>& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}
} // namespace engine
