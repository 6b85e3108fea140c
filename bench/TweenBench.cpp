// Tweens in steady state: a frame of the boot capacity's worth of running tweens and sequences,
// and a frame that starts and finishes short tweens (pooled slots: no heap allocations expected).
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Fills the manager exactly: 400 moves plus 50 sequences of two scales each make 500 tweens, and
// the 50 sequences use the whole sequence capacity. Adding tweens here means raising the
// capacities too.
void BM_TweenFrameAtCapacity(benchmark::State& state)
{
    engine::World world;
    engine::TweenManager tweens(world, {.tweenCapacity = 500, .sequenceCapacity = 50});
    for (int i = 0; i < 400; ++i)
    {
        engine::Transform& t = world.CreateObject("Piece").GetTransform();
        // Durations run from 0.5 to 0.899 seconds, so the moves don't all turn round in the same
        // frame. Endless loops keep the load constant, and odd and even pieces split it between
        // the two update modes.
        tweens.LocalMove(t, {1.0f, 2.0f, 3.0f}, 0.5f + i * 0.001f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(i % 2 ? engine::TweenUpdate::Step : engine::TweenUpdate::Frame);
    }
    for (int i = 0; i < 50; ++i)
    {
        engine::Transform& t = world.CreateObject("Button").GetTransform();
        engine::Sequence s = tweens.CreateSequence();
        s.Append(tweens.Scale(t, 1.2f, 0.1f).SetEase(engine::Ease::OutBack))
            .Append(tweens.Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutElastic, 0.5f))
            .AppendInterval(0.2f);
        s.SetLoops(-1, engine::LoopType::Restart);
    }
    // Two seconds of warm-up: the longest move has turned at least twice, and the 0.6 second
    // sequences have restarted.
    for (int i = 0; i < 120; ++i)
        world.RunFrame(FRAME);

    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        // The count is read right around the frame, so allocations made elsewhere in the loop are
        // left out.
        const std::size_t before = bench::AllocationCounter::Count();
        world.RunFrame(FRAME);
        allocations += bench::AllocationCounter::Count() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TweenFrameAtCapacity)
    ->ComputeStatistics("median",
                        [](const std::vector<double>& v)
                        {
                            // Sorts a copy because the input is const. For an even number of
                            // repetitions this takes the upper middle value: index 2 of 4.
                            std::vector<double> sorted = v;
                            std::sort(sorted.begin(), sorted.end());
                            return sorted[sorted.size() / 2];
                        });

// Starts 20 moves in every frame, each lasting 0.1 seconds or about six frames. Roughly 120
// therefore run at once, well below the capacity of 500, while about as many finish per frame as
// start.
void BM_TweenChurn(benchmark::State& state)
{
    engine::World world;
    engine::TweenManager tweens(world, {.tweenCapacity = 500, .sequenceCapacity = 50});
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < 20; ++i)
        pieces.push_back(&world.CreateObject("Coin").GetTransform());
    int finished = 0;
    auto startFlights = [&]
    {
        for (engine::Transform* t : pieces)
        {
            tweens.LocalMove(*t, {0.0f, 1.0f, 0.0f}, 0.1f).OnComplete([&finished] { ++finished; });
        }
    };
    // One second is about ten tween lifetimes, so slots are already being given back and taken
    // again when counting begins.
    for (int i = 0; i < 60; ++i)
    {
        startFlights();
        world.RunFrame(FRAME);
    }
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        // Starting the moves is counted along with the frame, because taking a slot and storing
        // the callback are the steps that could allocate.
        const std::size_t before = bench::AllocationCounter::Count();
        startFlights();
        world.RunFrame(FRAME);
        allocations += bench::AllocationCounter::Count() - before;
        ++frames;
    }
    benchmark::DoNotOptimize(finished);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_TweenChurn);
} // namespace
