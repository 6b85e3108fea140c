// Walls: building a 16-wall day, and the frames of a 200-piece wall collapsing while 300 pieces
// lie on the ground. Reports median and worst frame times and heap allocations per frame.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/fracture/FractureRoot.h"
#include "game/drilling/WallContainer.h"
#include "tests/content/RockDayWorld.h"

namespace
{
using rocktest::DayWorld;
using rocktest::STEP;
using Clock = std::chrono::steady_clock;

constexpr float FRAME = 1.0f / 60.0f;
// Level index 0 is the tutorial day, so the fourth main day has index 4.
constexpr int SIXTEEN_WALL_LEVEL = 4; // the fourth day of the main flow has 16 walls
constexpr int COLLAPSE_FRAMES = 90;

// Gathers one time per Timed call and a running total of allocations. Report turns them into
// counters once the benchmark loop is over.
struct FrameStats
{
    std::vector<double> micros;
    std::size_t allocations = 0;

    // Sorts a copy, leaving the samples in the order they were taken. With an even count the
    // median is the upper middle sample. With no samples all three counters are 0, which avoids
    // both reading an empty vector and dividing by zero.
    void Report(benchmark::State& state) const
    {
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_frame_us"] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
        state.counters["worst_frame_us"] = sorted.empty() ? 0.0 : sorted.back();
        state.counters["allocs_per_frame"] =
            sorted.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(sorted.size());
    }
};

// Runs the work once and adds one sample. The clock is read inside the two allocation reads, so
// counting isn't timed, and the sample is stored after both, so growth of the micros vector isn't
// charged to the work.
template <class F> void Timed(FrameStats& stats, F&& work)
{
    const std::size_t before = bench::AllocationCounter::Count();
    const auto start = Clock::now();
    work();
    const auto end = Clock::now();
    stats.allocations += bench::AllocationCounter::Count() - before;
    stats.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
}

// Here one sample is the whole build of the wall row plus its first frame, so the "frame" counters
// describe that sum and not an ordinary frame.
void BM_BuildSixteenWallDay(benchmark::State& state)
{
    DayWorld day;
    day.user->SetLevelIndex(SIXTEEN_WALL_LEVEL);
    FrameStats stats;
    int walls = 0;
    for (auto _ : state)
    {
        // Set inside the timed lambda but needed after it, to count the walls and to remove the
        // row.
        engine::GameObject* row = nullptr;
        Timed(stats,
              [&]
              {
                  day.world.BeginBuild();
                  row = &day.world.CreateObject("Walls");
                  row->AddComponent<game::WallContainer>(engine::Vec3{0.0f, 0.0f, -6.0f});
                  day.world.EndBuild(&day.container);
                  day.world.RunFrame(FRAME);
              });
        walls = row->GetComponent<game::WallContainer>()->Walls().Count();
        state.PauseTiming();
        // The row goes while timing is paused, so every iteration builds into a day without one
        // and the removal isn't charged to the build.
        day.world.DestroyImmediate(*row);
        state.ResumeTiming();
    }
    stats.Report(state);
    state.counters["walls"] = walls;
}

// Collapses walls until about 300 pieces lie settled on the ground.
void LayGround(DayWorld& day)
{
    for (game::WallType type : {game::WallType::Wall_Granite_1, game::WallType::Wall_Sandstone_2})
    {
        game::Wall& wall = day.MakeWall(type);
        wall.Owner().GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
        wall.Activate();
        wall.OnWallDestroy();
    }
    // 600 frames give the pieces ten seconds to come to rest.
    for (int i = 0; i < 600; ++i)
        day.world.RunFrame(FRAME);
}

// The ground is made before LayGround because the fallen pieces need something to land on. They
// are laid once, ahead of the loop; each iteration then adds and removes its own wall.
void BM_WallCollapseOverGroundPieces(benchmark::State& state)
{
    DayWorld day;
    engine::GameObject& ground = day.world.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>(engine::Vec3{60.0f, 1.0f, 60.0f});
    LayGround(day);
    FrameStats stats;
    int pieces = 0;
    for (auto _ : state)
    {
        game::Wall& wall = day.MakeWall(game::WallType::Wall_Sandstone_1); // about 200 pieces
        wall.Activate();
        pieces = static_cast<int>(wall.RigidbodyRoot()->AllShards().size());
        // One frame passes between activating the wall and breaking it. It is left out of the
        // samples, though the benchmark's own time includes it.
        day.world.RunFrame(FRAME);
        // The first sample holds the break itself and the frame after it. With the 90 frames that
        // follow, an iteration gives 91 samples, and five iterations give 455.
        Timed(stats,
              [&]
              {
                  wall.OnWallDestroy();
                  day.world.RunFrame(FRAME);
              });
        for (int i = 0; i < COLLAPSE_FRAMES; ++i)
            Timed(stats, [&] { day.world.RunFrame(FRAME); });
        state.PauseTiming();
        day.world.DestroyImmediate(wall.Owner());
        state.ResumeTiming();
    }
    stats.Report(state);
    state.counters["wall_pieces"] = pieces;
}
} // namespace

BENCHMARK(BM_BuildSixteenWallDay)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WallCollapseOverGroundPieces)->Unit(benchmark::kMillisecond)->Iterations(5);
