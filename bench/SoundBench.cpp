// Sound and animation costs: making each synthesised clip (paid once, on its first request), and a
// steady-state frame of 24 playing 3D sources, an animated saw and truck, an aiming arm and the
// camera rig. Reports the frame time and heap allocations per frame after warm-up (the aim is none).
//
//     build/<name>/bench/bench_SoundBench
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraRig.h"
#include "engine/animation/SpinAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/World.h"

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Times the making of one clip by name. DoNotOptimize keeps the result in use, so the work can't
// be dropped as having no effect.
void BM_SynthesiseClip(benchmark::State& state, std::string name)
{
    for (auto _ : state)
    {
        // The synth is made anew in every iteration so that Get is always a first request. One
        // synth kept outside the loop would pay for the clip once and spread that cost over all
        // the iterations.
        engine::SoundSynth synth;
        benchmark::DoNotOptimize(synth.Get(name));
    }
}

// Builds one scene, runs it for 240 frames to warm up, then measures. Warm-up and measurement
// share the step lambda and its frame counter, so the measured frames carry on the same pattern of
// events instead of starting it again.
void BM_SoundAndAnimationFrame(benchmark::State& state)
{
    engine::World world;
    engine::AudioSystem audio(world, {.openDevice = false});
    engine::SoundSynth synth;
    auto loop = synth.Get("BoerIdle");
    auto crack = synth.Get("RockTakeOff");

    engine::GameObject& camera = world.CreateObject("camera");
    camera.AddComponent<engine::AudioListener>();
    auto& animator = camera.AddComponent<engine::Animator>();
    auto& rig = camera.AddComponent<engine::CameraRig>();
    engine::GameObject& truck = world.CreateObject("truck");
    // Both states follow the truck and the second sets its own offset. Their names must match the
    // triggers that step sets below.
    rig.AddState({.name = "IdleEnter", .framing = {.follow = &truck.GetTransform()}});
    rig.AddState(
        {.name = "BoerStart", .framing = {.follow = &truck.GetTransform(), .offset = {0.0f, 6.0f, -5.0f}}});

    // The emitters stand one unit apart along x, from 0 to 23, so their distances to a listener
    // differ. Looping keeps all 24 playing for the whole run; without it the load would fall as
    // clips ended.
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 24; ++i)
    {
        engine::GameObject& o = world.CreateObject("emitter");
        o.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 5.0f});
        auto& s = o.AddComponent<engine::AudioSource>();
        s.SetSpatial(engine::AudioSource::Spatial::ThreeD);
        s.SetClip(loop);
        s.SetLoop(true);
        s.Play();
        sources.push_back(&s);
    }
    engine::GameObject& wheel = world.CreateObject("wheel", &truck.GetTransform());
    auto& truckAnimator = truck.AddComponent<engine::Animator>();
    truckAnimator.AddBehaviour<engine::SpinAnimation>(wheel.GetTransform(), engine::SpinDesc{});
    truckAnimator.SetFloat("Blend", 1.0f);
    // A two-joint arm: elbow and tip each sit one unit along z from their parent, so the tip is
    // two units from the shoulder. Its target is the truck, which moves every frame, so the aim
    // has new work to do.
    engine::GameObject& shoulder = world.CreateObject("shoulder");
    engine::GameObject& elbow = world.CreateObject("elbow", &shoulder.GetTransform());
    elbow.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    engine::GameObject& tip = world.CreateObject("tip", &elbow.GetTransform());
    tip.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto& ik = shoulder.AddComponent<engine::AimConstraint>();
    ik.SetJoints({{&shoulder.GetTransform(), 90.0f}, {&elbow.GetTransform(), 120.0f}});
    ik.SetEffector(&tip.GetTransform());
    ik.SetTarget(&truck.GetTransform());

    int frame = 0;
    auto step = [&]
    {
        // The truck's x goes from 0 to 4.95 over 100 frames and then jumps back to 0.
        truck.GetTransform().SetPosition({static_cast<float>(frame % 100) * 0.05f, 0.0f, 1.0f});
        // Each one-shot goes to the next source: frame 0 uses source 0, frame 30 source 1, and
        // frame 720 comes round to source 0 again.
        if (frame % 30 == 0)
            sources[static_cast<std::size_t>(frame / 30) % sources.size()]->PlayOneShot(crack);
        // Frames 0, 240 and 480 trigger BoerStart, frames 120 and 360 IdleEnter, so the camera
        // changes state every two seconds of game time.
        if (frame % 120 == 0)
            animator.SetTrigger(frame % 240 == 0 ? "BoerStart" : "IdleEnter");
        if (frame % 45 == 0)
            rig.AddShake(engine::ShakePreset::Small());
        world.RunFrame(FRAME);
        ++frame;
    };
    // 240 frames take in both camera triggers, eight one-shots and six shakes, so each kind of
    // event has happened before counting starts.
    for (int i = 0; i < 240; ++i)
        step();
    const std::size_t before = bench::AllocationCounter::Count();
    std::size_t frames = 0;
    for (auto _ : state)
    {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCounter::Count() - before) / static_cast<double>(frames);
}
} // namespace

// The second argument only labels the result; the string is what the synth is asked for. Change
// both together.
BENCHMARK_CAPTURE(BM_SynthesiseClip, MusicSceneAmbient, std::string("MusicSceneAmbient"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, WallBoom, std::string("WallBoom"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, RockTakeOff, std::string("RockTakeOff"))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundAndAnimationFrame)->Unit(benchmark::kMicrosecond);
