// A wall of 200 shards collapsing onto the ground beside 300 resting pieces, freed 3 shards a step
// the way a collapsing wall does. Reports the mean step time while it falls ("Time", manual timing
// per step), the slowest step, and the game time until every freed shard sleeps (aim: under 3 s).
// Also times cutting one wall.
//
//   build/<dir>/bench/bench_FractureBench
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/fracture/SlabCutter.h"
#include "engine/physics/Physics.h"

namespace
{
using namespace engine;

constexpr float STEP = Time::FIXED_STEP;
constexpr int LOOSE = 300;
constexpr int SHARDS_PER_STEP = 3;
constexpr float GIVE_UP = 15.0f; // seconds of game time

const SlabCutDesc WALL_CUT{.size = {4.0f, 3.0f, 0.6f}, .pieceCount = 200, .seed = 3};
const Vec3 PUSH{0.0f, 0.0f, -2.0f}; // out of the wall's face, as the collapse pushes each piece
const Vec3 SPIN{1.0f, 0.0f, 0.0f};
const SlabCutDesc LOOSE_CUT{.size = {6.0f, 5.0f, 0.3f}, .pieceCount = LOOSE, .seed = 5};

struct CollapseScene
{
    World world;
    PhysicsWorld physics{world};
    FractureSystem fracture{world};
    FractureRoot* wall = nullptr;
    std::vector<RigidBody*> loose;

    CollapseScene()
    {
        GameObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<BoxCollider>(Vec3{60.0f, 1.0f, 60.0f});

        // Earlier pieces lying in front of the wall, where the new ones land among them.
        auto looseCut = fracture.Cut(LOOSE_CUT);
        FractureRootDesc rock;
        for (int i = 0; i < LOOSE; ++i)
        {
            GameObject& piece = world.CreateObject("Piece");
            Vec3 at{-8.0f + 0.8f * static_cast<float>(i % 20), 0.4f,
                    -2.0f - 0.8f * static_cast<float>(i / 20)};
            piece.GetTransform().SetPositionAndRotation(at, math::Euler(90.0f, 0.0f, 0.0f));
            RigidBodyDesc body{.mass = 20.0f,
                               .drag = rock.drag,
                               .angularDrag = rock.angularDrag,
                               .sleepLinearSpeed = rock.sleepLinearSpeed,
                               .sleepAngularSpeed = rock.sleepAngularSpeed,
                               .friction = rock.friction,
                               .rollingFriction = rock.rollingFriction,
                               .settles = true};
            loose.push_back(&piece.AddComponent<RigidBody>(body));
            piece.AddComponent<ConvexHullCollider>(looseCut->shards[i].hull);
        }
        for (int i = 0; i < 200; ++i)
            world.RunFrame(STEP);

        GameObject& wallObject = world.CreateObject("Wall");
        wallObject.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
        wall = &wallObject.AddComponent<FractureRoot>();
        wall->BuildShards(*fracture.Cut(WALL_CUT));
        world.RunFrame(STEP);
    }

    bool AllFreedAsleep() const
    {
        return std::all_of(wall->AllShards().begin(), wall->AllShards().end(),
                           [](FractureShard* s) { return s->GetRigidBody()->IsSleeping(); });
    }
};

void BM_WallCollapse(benchmark::State& state)
{
    double settleSeconds = 0.0;    // from the first shard freed
    double afterLastSeconds = 0.0; // from the last shard freed
    double slowestStep = 0.0;
    int runs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto scene = std::make_unique<CollapseScene>();
        state.ResumeTiming();

        using Clock = std::chrono::steady_clock;
        double total = 0.0;
        int steps = 0;
        float gameTime = 0.0f;
        float releasedAt = -1.0f;
        bool settled = false;
        while (!settled && gameTime < GIVE_UP)
        {
            // Free the next shards from the end of the list, 3 a step, each pushed out.
            auto start = Clock::now();
            for (int k = 0; k < SHARDS_PER_STEP && !scene->wall->AttachedShards().empty(); ++k)
            {
                FractureShard& shard = *scene->wall->AttachedShards().back();
                if (scene->wall->ActivateShard(shard))
                {
                    shard.GetRigidBody()->AddForce(PUSH, ForceMode::VelocityChange);
                    shard.GetRigidBody()->AddTorque(SPIN, ForceMode::VelocityChange);
                }
            }
            scene->world.RunFrame(STEP);
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            total += seconds;
            slowestStep = std::max(slowestStep, seconds);
            ++steps;
            gameTime += STEP;
            settled = scene->wall->AttachedShards().empty() && scene->AllFreedAsleep();
            if (scene->wall->AttachedShards().empty() && releasedAt < 0.0f)
                releasedAt = gameTime;
        }
        state.SetIterationTime(total / steps);
        settleSeconds += gameTime;
        afterLastSeconds += gameTime - releasedAt;
        ++runs;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["settle_s"] = settleSeconds / runs;
    state.counters["settle_after_last_s"] = afterLastSeconds / runs;
    state.counters["slowest_step_ms"] = slowestStep * 1000.0;
}
BENCHMARK(BM_WallCollapse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CutWall(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state)
    {
        SlabCut cut = SlabCutter::Cut(
            {.size = {4.0f, 3.0f, 1.0f}, .pieceCount = static_cast<int>(state.range(0)), .seed = seed++});
        benchmark::DoNotOptimize(cut.shards.data());
    }
}
BENCHMARK(BM_CutWall)->Arg(100)->Arg(200)->Arg(250)->Unit(benchmark::kMillisecond);
} // namespace
