/*
 * Plays pooled particle effects at requested world points without moving their emitters. Awake
 * collects the particle systems of the object and its children, forces the scaling and simulation
 * modes expected of them and stops their own playback. Emit then goes through the same list: it
 * emits a given count at once, or replays each system's authored bursts as separate RunBurst tasks
 * that the object's destroy token cancels.
 */
#include "game/infrastructure/PooledParticle.h"

#include <algorithm>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"

namespace game
{
namespace
{
// The burst is taken by value, so the task owns a copy across its waits; the emitter and the world
// are references and must outlive it.
engine::Task<> RunBurst(engine::World& world, engine::ParticleSystem& emitter, engine::ParticleBurst burst,
                        engine::Vec3 target, engine::CancellationToken token)
{
    co_await world.Tasks().Delay(burst.time, token);
    // With time 0.5, three cycles and an interval of 0.2, particles come at about 0.5, 0.7 and 0.9
    // seconds, and the task ends one interval later. A cycle count of 0 emits nothing.
    for (int cycle = 0; cycle < burst.cycleCount; ++cycle)
    {
        emitter.Emit(engine::ParticleEmitParams{emitter.WorldToSimulationSpace(target), true},
                     burst.maxCount);
        co_await world.Tasks().Delay(burst.repeatInterval, token);
    }
}
} // namespace

void PooledParticle::Awake()
{
    const std::string& name = Owner().Name();
    _particleSystems = Owner().GetComponentsInChildren<engine::ParticleSystem>(true);
    for (engine::ParticleSystem* emitter : _particleSystems)
    {
        const std::string& emitterName = emitter->Owner().Name();
        if (emitter->ScalingMode() != engine::ParticleScalingMode::Hierarchy)
        {
            // The mismatch is corrected on this instance and still logged, so the effect plays
            // while the prefab stays reported.
            emitter->SetScalingMode(engine::ParticleScalingMode::Hierarchy);
            engine::Log::Error("[ParticlesManager] prefab:" + name + "; particles system: " + emitterName +
                               ". Must be scaled mode Hierarchy");
        }
        if (emitter->SimulationSpace() != engine::ParticleSimulationSpace::World)
        {
            emitter->SetSimulationSpace(engine::ParticleSimulationSpace::World);
            engine::Log::Error("[ParticlesManager] prefab:" + name + "; particle system: " + emitterName +
                               ". Must be in sumulation space World");
        }
        emitter->Stop();
    }
}

void PooledParticle::Emit(engine::Vec3 targetPosition, int forceCount)
{
    // With the root at (1, 0, 0), a child at (1, 2, 0) and a target of (5, 0, 0), that child emits
    // at (5, 2, 0).
    for (engine::ParticleSystem* emitter : _particleSystems)
    {
        // Each child emitter keeps its offset from the root.
        const engine::Vec3 point =
            targetPosition - GetTransform().Position() + emitter->GetTransform().Position();
        // A positive count replaces the authored bursts and their delays; 0 or less falls through
        // to them.
        if (forceCount > 0)
        {
            EmitAt(*emitter, point, forceCount);
            continue;
        }
        const std::vector<engine::ParticleBurst>& bursts = emitter->Bursts();
        // Bursts past the first MAX_BURSTS are ignored. Each of the others gets its own task, so
        // their delays overlap instead of adding up.
        const std::size_t count = std::min<std::size_t>(bursts.size(), MAX_BURSTS);
        for (std::size_t i = 0; i < count; ++i)
            RunBurst(GetWorld(), *emitter, bursts[i], point, DestroyToken()).Forget();
    }
}

void PooledParticle::EmitAt(engine::ParticleSystem& emitter, engine::Vec3 targetPosition, int count)
{
    emitter.Emit(engine::ParticleEmitParams{emitter.WorldToSimulationSpace(targetPosition), true}, count);
}
} // namespace game
