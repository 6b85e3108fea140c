#pragma once
// [SECTION] TaskScheduler: the waits a task can await, resumed by the World's frame loop.
//
// Each wait is an awaiter that lives in the awaiting coroutine's frame and links itself into one
// of the scheduler's two queues (checked after the frame's physics steps, or after each step), so
// a steady-state wait allocates nothing. A wait whose token is cancelled resumes at the next check
// of either queue and throws OperationCanceled into the task.
#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/async/Cancellation.h"

namespace engine
{
class Time;

// Where a timed wait is checked: after the frame's physics steps, or after each physics step.
enum class Timing
{
    Frame,
    Step
};

namespace detail
{
struct TaskWait
{
    enum class Kind
    {
        Yield,    // the next check
        GameTime, // scaled game time reaches `deadline`
        Realtime, // real time since start-up reaches `deadline`
        Predicate // `predicate(predicateState)` turns true
    };

    TaskWait* next = nullptr;
    std::coroutine_handle<> handle;
    CancellationToken token;
    Kind kind = Kind::Yield;
    double deadline = 0.0;
    bool (*predicate)(void*) = nullptr;
    void* predicateState = nullptr;
    bool cancelled = false;
};

class TaskWaitQueue
{
public:
    void Push(TaskWait& wait);
    TaskWait* TakeAll();
    bool Empty() const { return _head == nullptr; }

private:
    TaskWait* _head = nullptr;
    TaskWait* _tail = nullptr;
};
} // namespace detail

class TaskScheduler
{
public:
    explicit TaskScheduler(const Time& time) : _time(time) {}
    // Resumes every waiting task with OperationCanceled so their frames unwind and are freed.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The awaitable returned by every wait below.
    class Awaiter
    {
    public:
        Awaiter(TaskScheduler& scheduler, Timing timing, detail::TaskWait wait);
        bool await_ready() const noexcept { return _ready; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const;
        // Continues at once (a delay of no time).
        void MarkReady() { _ready = true; }

    protected:
        TaskScheduler& _scheduler;
        Timing _timing;
        detail::TaskWait _wait;
        bool _ready = false;
    };

    template <class Predicate> class UntilAwaiter : public Awaiter
    {
    public:
        template <class P>
        UntilAwaiter(TaskScheduler& scheduler, Timing timing, P&& predicate, CancellationToken token)
            : Awaiter(scheduler, timing, MakeWait(std::move(token))), _predicate(std::forward<P>(predicate))
        {
        }
        bool await_ready() noexcept { return _ready || _wait.token.IsCancelled() || _predicate(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            _wait.predicateState = &_predicate;
            Awaiter::await_suspend(handle);
        }

    private:
        static detail::TaskWait MakeWait(CancellationToken token)
        {
            detail::TaskWait wait;
            wait.kind = detail::TaskWait::Kind::Predicate;
            wait.token = std::move(token);
            wait.predicate = [](void* state)
            { return static_cast<bool>((*static_cast<Predicate*>(state))()); };
            return wait;
        }
        Predicate _predicate;
    };

    // The next frame's check (after its physics steps).
    Awaiter NextFrame(CancellationToken token = {});
    // The end of the next physics step. Steps do not run while the time scale is 0.
    Awaiter NextStep(CancellationToken token = {});
    // `seconds` of scaled game time; 0 or less continues at once. Checked each frame by default.
    Awaiter Delay(float seconds, CancellationToken token = {}, Timing timing = Timing::Frame);
    // `seconds` of real time since start-up, unaffected by the time scale or pauses.
    Awaiter DelayRealtime(float seconds, CancellationToken token = {}, Timing timing = Timing::Frame);
    // Until `predicate()` is true: checked now, then at each frame (or step).
    template <class Predicate>
    UntilAwaiter<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate, CancellationToken token = {},
                                                    Timing timing = Timing::Frame)
    {
        return UntilAwaiter<std::decay_t<Predicate>>(*this, timing, std::forward<Predicate>(predicate),
                                                     std::move(token));
    }

    // Called by the World: after the frame's physics steps, and after each step.
    void ResumeFrame();
    void ResumeStep();
    // Ends the waits whose tokens are cancelled now. The World calls it when it destroys objects,
    // after their OnDestroy and before their memory goes, so a task bound to an object unwinds
    // while the object still exists.
    void ResumeCancelled();

    // Tasks waiting right now (tests and the validate build).
    int WaitingCount() const { return _waiting; }

private:
    void Resume(detail::TaskWaitQueue& queue, Timing timing, bool onlyCancelled);
    bool IsDue(const detail::TaskWait& wait, Timing timing) const;
    void Enqueue(Timing timing, detail::TaskWait& wait);

    const Time& _time;
    detail::TaskWaitQueue _frameQueue;
    detail::TaskWaitQueue _stepQueue;
    double _stepTime = 0.0; // scaled seconds of physics steps run
    int _waiting = 0;
    bool _closing = false;
};
} // namespace engine
