#include "engine/async/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine
{
namespace detail
{
void TaskWaitQueue::Push(TaskWait& wait)
{
    wait.next = nullptr;
    if (_tail)
        _tail->next = &wait;
    else
        _head = &wait;
    _tail = &wait;
}

TaskWait* TaskWaitQueue::TakeAll()
{
    TaskWait* head = _head;
    _head = nullptr;
    _tail = nullptr;
    return head;
}
} // namespace detail

// [SECTION] Awaiter
TaskScheduler::Awaiter::Awaiter(TaskScheduler& scheduler, Timing timing, detail::TaskWait wait)
    : _scheduler(scheduler), _timing(timing), _wait(std::move(wait))
{
    // A wait that starts cancelled, or on a scheduler being torn down, throws without suspending.
    _ready = _wait.token.IsCancelled() || scheduler._closing;
    _wait.cancelled = _ready;
}

void TaskScheduler::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    _wait.handle = handle;
    _scheduler.Enqueue(_timing, _wait);
}

void TaskScheduler::Awaiter::await_resume() const
{
    if (_wait.cancelled || (_ready && _wait.token.IsCancelled()))
        throw OperationCanceled();
}

// [SECTION] Waits
TaskScheduler::Awaiter TaskScheduler::NextFrame(CancellationToken token)
{
    detail::TaskWait wait;
    wait.token = std::move(token);
    return Awaiter(*this, Timing::Frame, std::move(wait));
}

TaskScheduler::Awaiter TaskScheduler::NextStep(CancellationToken token)
{
    detail::TaskWait wait;
    wait.token = std::move(token);
    return Awaiter(*this, Timing::Step, std::move(wait));
}

TaskScheduler::Awaiter TaskScheduler::Delay(float seconds, CancellationToken token, Timing timing)
{
    detail::TaskWait wait;
    wait.token = std::move(token);
    wait.kind = detail::TaskWait::Kind::GameTime;
    wait.deadline = (timing == Timing::Step ? _stepTime : _time.GameTime()) + seconds;
    Awaiter awaiter(*this, timing, std::move(wait));
    if (seconds <= 0.0f)
        awaiter.MarkReady();
    return awaiter;
}

TaskScheduler::Awaiter TaskScheduler::DelayRealtime(float seconds, CancellationToken token, Timing timing)
{
    detail::TaskWait wait;
    wait.token = std::move(token);
    wait.kind = detail::TaskWait::Kind::Realtime;
    wait.deadline = _time.RealtimeSinceStartup() + seconds;
    Awaiter awaiter(*this, timing, std::move(wait));
    if (seconds <= 0.0f)
        awaiter.MarkReady();
    return awaiter;
}

// [SECTION] Resuming
void TaskScheduler::Enqueue(Timing timing, detail::TaskWait& wait)
{
    (timing == Timing::Step ? _stepQueue : _frameQueue).Push(wait);
    ++_waiting;
}

bool TaskScheduler::IsDue(const detail::TaskWait& wait, Timing timing) const
{
    // The epsilon absorbs float frame lengths summing to just under a round delay.
    constexpr double EPSILON = 1e-6;
    switch (wait.kind)
    {
    case detail::TaskWait::Kind::Yield:
        return true;
    case detail::TaskWait::Kind::GameTime:
        return (timing == Timing::Step ? _stepTime : _time.GameTime()) + EPSILON >= wait.deadline;
    case detail::TaskWait::Kind::Realtime:
        return _time.RealtimeSinceStartup() + EPSILON >= wait.deadline;
    case detail::TaskWait::Kind::Predicate:
        return wait.predicate(wait.predicateState);
    }
    return true;
}

void TaskScheduler::Resume(detail::TaskWaitQueue& queue, Timing timing, bool onlyCancelled)
{
    // Waits added while this runs (a resumed task waiting again) belong to the next check.
    detail::TaskWait* wait = queue.TakeAll();
    while (wait)
    {
        detail::TaskWait* next = wait->next;
        wait->cancelled = _closing || wait->token.IsCancelled();
        if (wait->cancelled || (!onlyCancelled && IsDue(*wait, timing)))
        {
            --_waiting;
            wait->handle.resume(); // may free `wait` with its coroutine frame
        }
        else
        {
            queue.Push(*wait);
        }
        wait = next;
    }
}

void TaskScheduler::ResumeFrame()
{
    Resume(_frameQueue, Timing::Frame, false);
    // Cancelled step waits end here too, so they do not hang while no steps run.
    Resume(_stepQueue, Timing::Step, true);
}

void TaskScheduler::ResumeStep()
{
    _stepTime += static_cast<double>(_time.FixedDeltaTime()) * _time.TimeScale();
    Resume(_stepQueue, Timing::Step, false);
}

void TaskScheduler::ResumeCancelled()
{
    if (_waiting == 0)
        return;
    Resume(_frameQueue, Timing::Frame, true);
    Resume(_stepQueue, Timing::Step, true);
}

TaskScheduler::~TaskScheduler()
{
    _closing = true;
    // Unwinding tasks cannot wait again (their waits throw at once), so this ends.
    while (!_frameQueue.Empty() || !_stepQueue.Empty())
    {
        Resume(_frameQueue, Timing::Frame, true);
        Resume(_stepQueue, Timing::Step, true);
    }
}
} // namespace engine
