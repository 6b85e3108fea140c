// A frame of the drill cutting a wall of the shipped templates while 300 loose pieces lie on the
// ground behind it: the loader has boarded, the camera has closed in on the drill (the saw's surface
// probe aims from it), the finger is down and sweeps the saw across the wall's face. Reports the
// median and the worst frame (manual timing per frame, milliseconds), heap allocations per frame and
// the pieces freed, which shows that the sweep brings the first wall down.
//
//   build/<dir>/bench/bench_DrillBench
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "content/walls/WallTemplates.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/Saw.h"
#include "game/drilling/SawFractureActivator.h"
#include "game/drilling/WallContainer.h"
#include "tests/content/vehicles/DriveWorld.h"

namespace
{
constexpr int LOOSE = 300;
constexpr engine::Vec2 FINGER{540.0f, 900.0f};

struct CuttingDay
{
    drivetest::DriveWorld day;
    game::BoerController* boer = nullptr;
    game::WallContainer* walls = nullptr;
    float sweep = 0.0f;

    CuttingDay()
    {
        day.user->SetLevelIndex(1);
        content::WallTemplates::Register(day.world, day.wallSettings);
        day.world.BeginBuild();
        engine::GameObject& row = day.world.CreateObject("Walls");
        row.GetTransform().SetPosition({0.0f, 0.0f, 5.6f});
        walls = &row.AddComponent<game::WallContainer>(engine::Vec3{0.0f, 0.0f, 6.0f});
        day.world.EndBuild(&day.container);
        day.Spawn(content::GameCameraTemplate::NAME, {0.0f, 10.0f, -10.0f});
        boer =
            day.Spawn(content::BoerTemplate::NAME, {0.0f, 0.0f, 0.0f}).GetComponent<game::BoerController>();
        day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, -4.6f});
        for (int i = 0; i < LOOSE; ++i)
            day.LooseRock({-12.0f + 0.8f * static_cast<float>(i % 30), 0.2f,
                           -8.0f - 0.8f * static_cast<float>(i / 30)});
        day.Seconds(3.0f); // boarded, the camera on the drill, the loose pieces asleep
        day.input.InjectPointerDown(FINGER);
        day.Frames(1);
    }

    // One frame of work: the finger sweeps left and right across the wall.
    void Frame()
    {
        sweep += 1.0f;
        const float x = 180.0f * std::sin(sweep * 0.05f);
        const float y = 80.0f * std::sin(sweep * 0.013f);
        day.input.InjectPointerMove(FINGER + engine::Vec2{x, y});
        day.world.RunFrame(drivetest::FRAME);
        // A full tank lasts 22 s of drilling: keep it topped up so the bench keeps cutting.
        if (boer->Fuel().Value() < 20.0f)
            boer->FillFuel(1000.0f);
    }
};

void BM_DrillCuttingBeside300Pieces(benchmark::State& state)
{
    CuttingDay scene;
    std::vector<double> frames;
    frames.reserve(4096);
    std::size_t allocated = 0;
    for (auto _ : state)
    {
        const std::size_t allocationsBefore = bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        allocated += bench::AllocationCounter::Count() - allocationsBefore;
        const double seconds = std::chrono::duration<double>(end - start).count();
        frames.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
    {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["worst_ms"] = frames.back();
        // Shows the saw really cut during the measured frames.
        state.counters["pieces_freed"] = static_cast<double>(scene.walls->DestroyedWallPartCount());
        state.counters["touching"] =
            static_cast<double>(scene.boer->GetSaw()->Activator()->Destructibles().size());
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocated) / static_cast<double>(frames.size());
    }
}
BENCHMARK(BM_DrillCuttingBeside300Pieces)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);
} // namespace
