/*
 * Drives coroutine tasks by calling World::RunFrame, so waits are measured in frames of a virtual
 * clock. A task runs inside the call that creates it up to its first wait, and the scheduler
 * behind world.Tasks() resumes it during a later frame. Tables put the kinds of wait through
 * shared checks for completion and cancellation. The remaining tests cover tasks tied to a
 * component or world, errors left unread, and WhenAll. WaitingCount is used throughout to show
 * that no wait is left behind.
 */
#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Runs frames until the task is done; returns how many it took, or -1 past `limit`.
template <class T> int FramesUntilDone(World& world, const Task<T>& task, int limit = 400)
{
    // The check comes before the frame, so a task that never had to wait gives 0 and one that ends
    // in the thirtieth frame gives 30.
    for (int frames = 0; frames <= limit; ++frames)
    {
        if (task.IsCompleted())
            return frames;
        world.RunFrame(FRAME);
    }
    return -1;
}

// Test names from the case's text.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& param)
{
    std::string name = param.param.name;
    // GoogleTest accepts only letters, digits and underscores here, so "no delay" becomes
    // "no_delay". Names must still differ after the change. The cast is needed because isalnum is
    // undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// Has no normal way out: it ends when a cancelled wait throws. The counter rises after the wait,
// so a cancelled wait adds nothing. Both references are held across frames and must stay valid
// until then.
Task<> CountFrames(World& world, int& counter, CancellationToken token)
{
    while (true)
    {
        co_await world.Tasks().NextFrame(token);
        ++counter;
    }
}

Task<int> Add(World& world, int a, int b, CancellationToken token)
{
    co_await world.Tasks().NextFrame(token);
    co_return a + b;
}

Task<int> Sum(World& world, CancellationToken token)
{
    // Each Add costs one frame: 1 + 2 gives 3 on the first, then 3 + 10 gives 13 on the second.
    int first = co_await Add(world, 1, 2, token);
    int second = co_await Add(world, first, 10, token);
    co_return second;
}
} // namespace

// [SECTION] Usage and results

TEST(Task, StartsAtOnceAndContinuesOnTheFrameLoop)
{
    World world;
    std::vector<std::string> log;
    // A coroutine lambda reaches its captures through the closure object, so run must live as long
    // as the task it returns. The world comes in as a parameter, which the coroutine keeps for
    // itself.
    auto run = [&](World& w) -> Task<>
    {
        log.push_back("start");
        co_await w.Tasks().NextFrame();
        log.push_back("frame");
        co_await w.Tasks().Delay(0.5f);
        log.push_back("half a second");
    };
    Task<> task = run(world);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    world.RunFrame(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame"}));
    // The delay begins inside the frame just run, so the count covers only the delay: 0.5 s at 60
    // frames a second.
    EXPECT_EQ(FramesUntilDone(world, task), 30);
    EXPECT_EQ(log.back(), "half a second");
}

TEST(Task, AwaitedTasksPassTheirResultsUp)
{
    World world;
    Task<int> sum = Sum(world, {});
    EXPECT_EQ(FramesUntilDone(world, sum), 2);
    EXPECT_EQ(sum.Result(), 13);
    EXPECT_EQ(world.Tasks().WaitingCount(), 0);
}

TEST(Task, AwaitedErrorReachesTheCallerAndIsNotLogged)
{
    World world;
    auto failing = [](World& w) -> Task<int>
    {
        co_await w.Tasks().NextFrame();
        throw std::runtime_error("bad rock");
    };
    std::string caught;
    auto caller = [&](World& w) -> Task<>
    {
        try
        {
            // The exception thrown after the frame wait is stored in the inner task and thrown
            // again here, where the handler can take it.
            co_await failing(w);
        }
        catch (const std::runtime_error& e)
        {
            caught = e.what();
        }
    };
    caller(world).Forget();
    world.RunFrame(FRAME);
    EXPECT_EQ(caught, "bad rock");
}

// [SECTION] Every wait, on the virtual clock

struct WaitCase
{
    const char* name;
    float timeScale;
    std::function<Task<>(World&)> start;
    int expectedFrames; // frames of 1/60 s until the task is done
};

class TaskWaits : public ::testing::TestWithParam<WaitCase>
{
};

TEST_P(TaskWaits, CompleteOnTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    World world;
    // Set before the wait starts, so the whole delay runs at this scale. At 0.5 a frame is worth
    // 1/120 s of game time, and half a second takes 60 frames.
    world.GetTime().SetTimeScale(c.timeScale);
    Task<> task = c.start(world);
    EXPECT_EQ(FramesUntilDone(world, task), c.expectedFrames) << c.name;
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(world.Tasks().WaitingCount(), 0);
}

// A step is due every 0.02 s, or 1.2 frames. Five steps make 0.1 s, which is why the delay counted
// in steps takes 6 frames. Waits expected to take 0 frames must finish inside the call that starts
// them.
INSTANTIATE_TEST_SUITE_P(
    AllWaits, TaskWaits,
    ::testing::Values(
        WaitCase{"next frame", 1.0f, [](World& w) -> Task<> { co_await w.Tasks().NextFrame(); }, 1},
        // 1/60 s frames against 0.02 s steps: the first step runs on the second frame.
        WaitCase{"next step", 1.0f, [](World& w) -> Task<> { co_await w.Tasks().NextStep(); }, 2},
        WaitCase{"two steps", 1.0f,
                 [](World& w) -> Task<>
                 {
                     co_await w.Tasks().NextStep();
                     // Starts while the first step is being handled, so it has to hold out for the
                     // second one at 0.04 s. That is 2.4 frames, hence 3.
                     co_await w.Tasks().NextStep();
                 },
                 3},
        WaitCase{"half a second", 1.0f, [](World& w) -> Task<> { co_await w.Tasks().Delay(0.5f); }, 30},
        WaitCase{"half a second at half speed", 0.5f,
                 [](World& w) -> Task<> { co_await w.Tasks().Delay(0.5f); }, 60},
        WaitCase{"no delay", 1.0f, [](World& w) -> Task<> { co_await w.Tasks().Delay(0.0f); }, 0},
        WaitCase{"negative delay", 1.0f, [](World& w) -> Task<> { co_await w.Tasks().Delay(-1.0f); }, 0},
        WaitCase{"delay counted in steps", 1.0f,
                 [](World& w) -> Task<> { co_await w.Tasks().Delay(0.1f, {}, Timing::Step); }, 6},
        WaitCase{"real time ignores the time scale", 0.25f,
                 [](World& w) -> Task<> { co_await w.Tasks().DelayRealtime(0.5f); }, 30},
        WaitCase{"real time while paused", 0.0f,
                 [](World& w) -> Task<> { co_await w.Tasks().DelayRealtime(0.25f); }, 15},
        WaitCase{"predicate", 1.0f,
                 [](World& w) -> Task<>
                 { co_await w.Tasks().WaitUntil([&w] { return w.GetTime().FrameCount() >= 5; }); },
                 5},
        WaitCase{"predicate already true", 1.0f,
                 [](World& w) -> Task<> { co_await w.Tasks().WaitUntil([] { return true; }); }, 0}),
    CaseName<WaitCase>);

TEST(Task, WaitingAgainFromAResumeWaitsForTheNextCheck)
{
    World world;
    int frames = 0;
    int steps = 0;
    CancellationSource source;
    CountFrames(world, frames, source.Token()).Forget();
    auto countSteps = [&](World& w) -> Task<>
    {
        while (true)
        {
            co_await w.Tasks().NextStep(source.Token());
            ++steps;
        }
    };
    countSteps(world).Forget();
    // A frame of 0.05 s holds 2.5 steps, so the step loop must resume more than once in a frame
    // and the frame loop just once. If a wait renewed during a resume were met in the same pass,
    // these loops would count too much or never return.
    for (int i = 0; i < 10; ++i)
        world.RunFrame(0.05f); // two or three steps a frame
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(steps, static_cast<int>(world.GetTime().StepCount()));
    source.Cancel();
    // The cancelled waits are resumed with the exception in this frame, which ends both endless
    // loops.
    world.RunFrame(FRAME);
    EXPECT_EQ(world.Tasks().WaitingCount(), 0);
}

namespace
{
// Logs its three update calls as fixed marks, so that the places where tasks resume can be read
// from the order of the entries.
class OrderProbe : public Component
{
public:
    explicit OrderProbe(std::vector<std::string>& log) : _log(log)
    {
        SetTicking(Tick::Frame | Tick::Step | Tick::Late);
    }

protected:
    void Update() override { _log.push_back("Update"); }
    void FixedUpdate() override { _log.push_back("FixedUpdate"); }
    void LateUpdate() override { _log.push_back("LateUpdate"); }

private:
    std::vector<std::string>& _log;
};
} // namespace

TEST(Task, StepWaitsResumeAfterTheStepAndFrameWaitsAfterAllSteps)
{
    World world;
    std::vector<std::string> log;
    world.CreateObject("probe").AddComponent<OrderProbe>(log);
    // A frame of zero length starts the component without adding time, so the 0.04 s frame below
    // yields exactly two steps.
    world.RunFrame(0.0f); // Start the probe
    auto onStep = [&](World& w) -> Task<>
    {
        co_await w.Tasks().NextStep();
        log.push_back("step task");
    };
    auto onFrame = [&](World& w) -> Task<>
    {
        co_await w.Tasks().NextFrame();
        log.push_back("frame task");
    };
    // Started before the step task yet expected to resume after it: the phase of the frame decides
    // the order, not the order of starting.
    onFrame(world).Forget();
    onStep(world).Forget();
    log.clear();
    world.RunFrame(0.04f); // two steps
    // The step task waits once, so it appears after the first FixedUpdate and not after the
    // second.
    std::vector<std::string> expected{"Update",      "FixedUpdate", "step task",
                                      "FixedUpdate", "frame task",  "LateUpdate"};
    EXPECT_EQ(log, expected);
}

// [SECTION] Cancellation

struct CancelCase
{
    const char* name;
    float timeScale;
    // Only builds the wait; the co_await happens in WaitThenMark. One coroutine can therefore
    // serve every row of the table.
    std::function<TaskScheduler::Awaiter(World&, CancellationToken)> wait;
};

class TaskCancellation : public ::testing::TestWithParam<CancelCase>
{
};

namespace
{
// A cancelled wait throws past the assignment, so reachedEnd stays false unless the wait ended
// normally. The case is held by reference for the whole wait.
Task<> WaitThenMark(World& world, const CancelCase& c, CancellationToken token, bool& reachedEnd)
{
    co_await c.wait(world, token);
    reachedEnd = true;
}

// The predicate never turns true, which leaves the token as the only way out of the wait.
Task<> WaitUntilNever(World& world, CancellationToken token, bool& reachedEnd)
{
    co_await world.Tasks().WaitUntil([] { return false; }, token);
    reachedEnd = true;
}
} // namespace

TEST_P(TaskCancellation, ForgottenTaskEndsSilentlyAtItsWait)
{
    const CancelCase& c = GetParam();
    World world;
    world.GetTime().SetTimeScale(c.timeScale);
    world.RunFrame(FRAME);
    CancellationSource source;
    bool reachedEnd = false;
    WaitThenMark(world, c, source.Token(), reachedEnd).Forget();
    // Shows that the task is really waiting before the cancel. Without this, the count of 0 at the
    // end could also come from a wait that never began.
    EXPECT_EQ(world.Tasks().WaitingCount(), 1);
    source.Cancel();
    world.RunFrame(FRAME);
    EXPECT_FALSE(reachedEnd) << c.name;
    EXPECT_EQ(world.Tasks().WaitingCount(), 0) << c.name;
}

TEST_P(TaskCancellation, AwaitingCallerSeesTheCancellation)
{
    const CancelCase& c = GetParam();
    World world;
    world.GetTime().SetTimeScale(c.timeScale);
    CancellationSource source;
    bool reachedEnd = false;
    auto caller = [&](World& w) -> Task<bool>
    {
        try
        {
            co_await WaitThenMark(w, c, source.Token(), reachedEnd);
        }
        catch (const OperationCanceled&)
        {
            co_return true;
        }
        co_return false;
    };
    Task<bool> task = caller(world);
    source.Cancel();
    // One frame, not zero: Cancel does not resume the waiting task itself, the next RunFrame does.
    // This holds for the paused case too.
    EXPECT_EQ(FramesUntilDone(world, task, 3), 1);
    EXPECT_TRUE(task.Result()) << c.name;
    EXPECT_FALSE(reachedEnd);
}

TEST_P(TaskCancellation, AlreadyCancelledTokenThrowsWithoutWaiting)
{
    const CancelCase& c = GetParam();
    World world;
    CancellationSource source;
    source.Cancel();
    bool reachedEnd = false;
    Task<> task = WaitThenMark(world, c, source.Token(), reachedEnd);
    // No frame has been run, so the wait must have thrown inside the call that started the task.
    // The exception is kept in the task until Result throws it.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(reachedEnd);
    EXPECT_THROW(task.Result(), OperationCanceled);
}

// The 10 s delays would take 600 frames, so within these tests only the token can end them. The
// plain frame wait is due on the very frame that handles the cancel, and reachedEnd staying false
// shows that cancellation wins over a wait that is due.
INSTANTIATE_TEST_SUITE_P(
    AllWaits, TaskCancellation,
    ::testing::Values(
        CancelCase{"frame", 1.0f,
                   [](World& w, CancellationToken token) { return w.Tasks().NextFrame(token); }},
        CancelCase{"step", 1.0f, [](World& w, CancellationToken token) { return w.Tasks().NextStep(token); }},
        // No steps run while paused: the cancelled step wait still ends on the next frame.
        CancelCase{"step while paused", 0.0f,
                   [](World& w, CancellationToken token) { return w.Tasks().NextStep(token); }},
        CancelCase{"delay", 1.0f,
                   [](World& w, CancellationToken token) { return w.Tasks().Delay(10.0f, token); }},
        CancelCase{"step delay", 1.0f,
                   [](World& w, CancellationToken token)
                   { return w.Tasks().Delay(10.0f, token, Timing::Step); }},
        CancelCase{"realtime", 1.0f,
                   [](World& w, CancellationToken token) { return w.Tasks().DelayRealtime(10.0f, token); }}),
    CaseName<CancelCase>);

TEST(Task, CancelledPredicateWaitStopsCheckingItsPredicate)
{
    World world;
    CancellationSource source;
    bool reachedEnd = false;
    WaitUntilNever(world, source.Token(), reachedEnd).Forget();
    // Gives the predicate a frame in which to fail, so the cancel meets a wait that has already
    // been checked.
    world.RunFrame(FRAME);
    source.Cancel();
    world.RunFrame(FRAME);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(world.Tasks().WaitingCount(), 0);
}

TEST(Task, LinkedTokenEndsTheTaskWhenEitherSourceIsCancelled)
{
    for (int cancelFirst : {0, 1})
    {
        World world;
        CancellationSource activity;
        CancellationSource owner;
        int frames = 0;
        CancellationSource linked = CancellationSource::Linked(activity.Token(), owner.Token());
        CountFrames(world, frames, linked.Token()).Forget();
        world.RunFrame(FRAME);
        (cancelFirst == 0 ? activity : owner).Cancel();
        world.RunFrame(FRAME);
        world.RunFrame(FRAME);
        // Only the frame before the cancel counts. If the linked token missed either source, the
        // two later frames would bring this to 3.
        EXPECT_EQ(frames, 1) << cancelFirst;
        EXPECT_EQ(world.Tasks().WaitingCount(), 0);
    }
}

// [SECTION] Bound to an object's life

namespace
{
class Ticker : public Component
{
public:
    explicit Ticker(int& ticks) : _ticks(ticks) {}

protected:
    // Frame waits resume after Start within the same RunFrame, so the first tick falls in the
    // starting frame and two frames give two ticks.
    void Start() override { Run().Forget(); }

private:
    Task<> Run()
    {
        while (true)
        {
            // The task is forgotten, so this token is all that ties it to the component. Each new
            // wait has to pass it, or the loop would resume into a destroyed object.
            co_await GetWorld().Tasks().NextFrame(DestroyToken());
            ++_ticks; // touches the component: must never run after it is gone
        }
    }
    int& _ticks;
};
} // namespace

TEST(Task, TaskBoundToAnObjectEndsWhenTheObjectIsDestroyed)
{
    World world;
    int ticks = 0;
    GameObject& rock = world.CreateObject("rock");
    GameObject& chip = world.CreateObject("chip", &rock.GetTransform());
    chip.AddComponent<Ticker>(ticks);
    world.RunFrame(FRAME); // Start, then the first tick
    world.RunFrame(FRAME);
    EXPECT_EQ(ticks, 2);
    world.Destroy(rock); // the child's task ends with its parent
    world.RunFrame(FRAME);
    EXPECT_EQ(ticks, 3); // destroyed at the end of that frame
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(world.Tasks().WaitingCount(), 0);
}

namespace
{
// Holds a drill "busy" while its task runs; the task's guard clears the flag on the way out.
class BusyDrill : public Component
{
public:
    BusyDrill(bool& freed, bool& guardSawLiveDrill) : _freed(freed), _guardSawLiveDrill(guardSawLiveDrill) {}
    ~BusyDrill() override { _freed = true; }
    bool busy = false;

protected:
    void Start() override { Work().Forget(); }

private:
    struct BusyScope
    {
        BusyDrill& drill;
        ~BusyScope()
        {
            drill._guardSawLiveDrill = !drill._freed;
            drill.busy = false; // writes into the component: it must still exist
        }
    };
    Task<> Work()
    {
        busy = true;
        // Lives in the coroutine's frame, so it is destroyed when the cancelled delay throws out
        // of Work. It must come after busy is set, since its destructor is what clears the flag.
        BusyScope scope{*this};
        co_await GetWorld().Tasks().Delay(100.0f, DestroyToken());
    }
    // Both flags belong to the test rather than the drill, so their values can be read after the
    // drill is gone.
    bool& _freed;
    bool& _guardSawLiveDrill;
};
} // namespace

TEST(Task, BoundTaskUnwindsWhileItsObjectStillExists)
{
    // DestroyImmediate must unwind the task before it returns, while Destroy leaves that to the
    // following frame. In both cases the guard has to run before the drill's destructor.
    for (bool immediate : {false, true})
    {
        World world;
        bool freed = false;
        bool guardSawLiveDrill = false;
        GameObject& drill = world.CreateObject("drill");
        drill.AddComponent<BusyDrill>(freed, guardSawLiveDrill);
        world.RunFrame(FRAME);
        ASSERT_EQ(world.Tasks().WaitingCount(), 1);
        if (immediate)
            world.DestroyImmediate(drill);
        else
        {
            world.Destroy(drill);
            world.RunFrame(FRAME);
        }
        EXPECT_TRUE(freed);
        // Starts as false, so this also fails if the guard never ran at all.
        EXPECT_TRUE(guardSawLiveDrill) << immediate;
        EXPECT_EQ(world.Tasks().WaitingCount(), 0);
    }
}

TEST(Task, DestroyingTheWorldUnwindsWaitingTasks)
{
    // Declared outside the world's block because the flags add to it while the world is being
    // destroyed.
    int unwound = 0;
    struct Flag
    {
        int& count;
        ~Flag() { ++count; }
    };
    {
        World world;
        auto waitForever = [&](World& w) -> Task<>
        {
            // Flag keeps its own reference to the counter. The lambdas are declared after the
            // world and so are destroyed before it, which means the unwinding cannot go through
            // their captures.
            Flag flag{unwound};
            co_await w.Tasks().Delay(1000.0f);
        };
        // Swallows the first cancellation and waits again, so tearing down must also end a wait
        // that begins during the teardown.
        auto waitAgainAfterCancel = [&](World& w) -> Task<>
        {
            Flag flag{unwound};
            try
            {
                co_await w.Tasks().NextStep();
            }
            catch (const OperationCanceled&)
            {
            }
            // Placed after the handler because C++ does not allow co_await inside a catch block.
            co_await w.Tasks().NextFrame(); // throws at once while the world is torn down
        };
        waitForever(world).Forget();
        waitAgainAfterCancel(world).Forget();
        // A frame of 1/60 s is shorter than a 0.02 s step, so the NextStep wait is still pending
        // when the world goes.
        world.RunFrame(FRAME);
    }
    EXPECT_EQ(unwound, 2);
}

// [SECTION] Errors nobody awaits

struct ErrorCase
{
    const char* name;
    std::function<void(World&)> run;
};

class TaskErrors : public ::testing::TestWithParam<ErrorCase>
{
};

namespace
{
Task<> FailAfterAFrame(World& world)
{
    co_await world.Tasks().NextFrame();
    throw std::runtime_error("drill jammed");
}

Task<> FailAtOnce()
{
    throw std::runtime_error("drill jammed");
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call directly instead of being stored in the task.
    co_return;
}
} // namespace

TEST_P(TaskErrors, AreLogged)
{
    // Must exist before the task is started, since one of the cases fails inside run itself.
    testsupport::ExpectLoggedErrors guard({"drill jammed"});
    World world;
    GetParam().run(world);
    world.RunFrame(FRAME);
    // The error is thrown by the first frame at the latest. This one gives a second report the
    // chance to appear, and the count must stay at 1.
    world.RunFrame(FRAME);
    EXPECT_EQ(guard.Count(), 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Unobserved, TaskErrors,
    ::testing::Values(ErrorCase{"forgotten, fails later", [](World& w) { FailAfterAFrame(w).Forget(); }},
                      ErrorCase{"forgotten, fails at once", [](World&) { FailAtOnce().Forget(); }},
                      ErrorCase{"dropped while running",
                                [](World& w) { Task<> dropped = FailAfterAFrame(w); }},
                      ErrorCase{"finished, never awaited",
                                [](World& w)
                                {
                                    Task<> held = FailAfterAFrame(w);
                                    w.RunFrame(FRAME);
                                    // Asking for the state does not count as reading the error, so
                                    // it must still be logged once the task is dropped.
                                    EXPECT_TRUE(held.IsFaulted());
                                }}),
    CaseName<ErrorCase>);

TEST(Task, ErrorReadThroughResultIsNotLoggedAgain)
{
    World world;
    Task<> task = FailAfterAFrame(world);
    world.RunFrame(FRAME);
    // Result throws the stored error to the caller. That counts as reading it, unlike the
    // IsFaulted check in the table above.
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(Task, StoredTaskCanBeAwaitedAfterItFinished)
{
    World world;
    Task<int> early = Add(world, 20, 22, {});
    world.RunFrame(FRAME);
    ASSERT_TRUE(early.IsCompleted());
    auto later = [&]() -> Task<int> { co_return co_await early; };
    // The awaited task is already finished, so nothing suspends and the result is ready without
    // another frame.
    Task<int> result = later();
    EXPECT_EQ(result.Result(), 42);
}

TEST(Task, AwaitingAnEmptyTaskIsAnErrorNotACrash)
{
    Task<int> empty;
    // A default-made task has no coroutine behind it. The co_await throws inside the caller, whose
    // own task stores the logic_error, so the call itself returns normally.
    auto caller = [&]() -> Task<int> { co_return co_await empty; };
    Task<int> result = caller();
    EXPECT_TRUE(result.IsFaulted());
    EXPECT_THROW(result.Result(), std::logic_error);
}

TEST(Task, WhenAllWaitsForTheSlowestAndPassesTheFirstErrorOn)
{
    World world;
    auto wait = [](World& w, float seconds, CancellationToken token) -> Task<>
    { co_await w.Tasks().Delay(seconds, token); };
    std::vector<Task<>> flights;
    flights.push_back(wait(world, 0.1f, {}));
    flights.push_back(wait(world, 0.5f, {}));
    flights.push_back(wait(world, 0.2f, {}));
    // The tasks have been running since they were created, so their delays overlap: the longest,
    // 0.5 s, gives 30 frames where the sum of 0.8 s would give 48.
    Task<> all = WhenAll(std::move(flights));
    EXPECT_EQ(FramesUntilDone(world, all), 30);
    EXPECT_FALSE(all.IsFaulted());

    CancellationSource source;
    std::vector<Task<>> cancelled;
    cancelled.push_back(wait(world, 0.1f, {}));
    cancelled.push_back(wait(world, 10.0f, source.Token()));
    Task<> some = WhenAll(std::move(cancelled));
    world.RunFrame(FRAME);
    source.Cancel();
    // 0.1 s is 6 frames and one has passed, so 5 remain. The cancelled task ends sooner, but
    // WhenAll keeps its exception back until the other is done.
    EXPECT_EQ(FramesUntilDone(world, some), 5); // the 0.1 s wait still runs to its end
    EXPECT_TRUE(some.IsCanceled());
}
