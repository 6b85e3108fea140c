// One frame of a busy day: 1,000 objects, each with an each-frame and a physics-step component,
// optionally with a waiting task per object. Reports the median frame time and the heap
// allocations per frame after warm-up (the aim is none).
//
//     build/<name>/bench/bench_FrameBench
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/async/Task.h"
#include "engine/core/World.h"

namespace
{
constexpr int OBJECT_COUNT = 1000;
constexpr float FRAME = 1.0f / 60.0f;
// At 60 frames a second this is two seconds of game time, enough for each Pulse task to pass its
// 0.1 s delay many times before anything is counted.
constexpr int WARM_UP_FRAMES = 120;

class Spinner : public engine::Component
{
public:
    Spinner() { SetTicking(engine::Tick::Frame); }

protected:
    // At 60 frames a second this adds 1.5 a frame, a small piece of real work per object.
    void Update() override { _angle += 90.0f * GetWorld().GetTime().DeltaTime(); }

private:
    float _angle = 0.0f;
};

class Faller : public engine::Component
{
public:
    Faller() { SetTicking(engine::Tick::Step); }

protected:
    void FixedUpdate() override
    {
        // Speed builds up for about 5.1 s until it passes -50, then starts again from zero, so the
        // value stays bounded however long the run is.
        _speed -= 9.81f * GetWorld().GetTime().DeltaTime();
        if (_speed < -50.0f)
            _speed = 0.0f;
    }

private:
    float _speed = 0.0f;
};

// Waits in turn on a frame, a physics step and a timer, so all three kinds of wait are exercised.
// The loop has no exit of its own: only the token given to each wait can end it.
engine::Task<> Pulse(engine::World& world, engine::CancellationToken token)
{
    while (true)
    {
        co_await world.Tasks().NextFrame(token);
        co_await world.Tasks().NextStep(token);
        co_await world.Tasks().Delay(0.1f, token);
    }
}

void RunFrames(benchmark::State& state, bool withTasks)
{
    engine::World world;
    for (int i = 0; i < OBJECT_COUNT; ++i)
    {
        engine::GameObject& object = world.CreateObject("Rock");
        object.AddComponent<Spinner>();
        object.AddComponent<Faller>();
        // No handle is kept, so the object's destroy token is the task's only tie to its object.
        if (withTasks)
            Pulse(world, object.DestroyToken()).Forget();
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        world.RunFrame(FRAME);

    std::vector<double> frameMicroseconds;
    // Room for 1,048,576 samples is taken up front, so storing a sample never allocates between
    // frames.
    frameMicroseconds.reserve(1 << 20);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state)
    {
        // The counter is read outside the two clock readings, so its cost stays out of the frame
        // time.
        const std::size_t before = bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        world.RunFrame(FRAME);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::AllocationCounter::Count() - before;
        ++frames;
        // Once the buffer is full, further samples are dropped instead of growing it. Allocations
        // and frames are still counted, so the average covers the whole run.
        if (frameMicroseconds.size() < frameMicroseconds.capacity())
            frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    const double median = frameMicroseconds.empty() ? 0.0 : frameMicroseconds[frameMicroseconds.size() / 2];
    state.counters["median_frame_us"] = median;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["objects"] = OBJECT_COUNT;
}

void BM_Frame1000Objects(benchmark::State& state)
{
    RunFrames(state, false);
}

// Differs from the plain variant only in the tasks, so the gap between the two is the cost of
// 1,000 waiting coroutines.
void BM_Frame1000ObjectsWithWaitingTasks(benchmark::State& state)
{
    RunFrames(state, true);
}
} // namespace

BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000ObjectsWithWaitingTasks)->Unit(benchmark::kMicrosecond);
