#pragma once
// One long-lived effect emitter per effect kind: never parked, it serves every request of its
// kind by emitting at the asked point, child emitters keeping their offsets from the root.
#include <vector>

#include "engine/core/Math.h"
#include "game/infrastructure/PooledBehaviour.h"

namespace engine
{
class ParticleSystem;
}

namespace game
{
class PooledParticle : public PooledBehaviour
{
public:
    static constexpr int MAX_BURSTS = 10;

    void SpawnFromPool() override { SetIsFree(true); }
    void Free() override {}

    void Emit(engine::Vec3 targetPosition, int forceCount = 0);

    const std::vector<engine::ParticleSystem*>& ParticleSystems() const { return _particleSystems; }

protected:
    void Awake() override;

private:
    void EmitAt(engine::ParticleSystem& emitter, engine::Vec3 targetPosition, int count);

    std::vector<engine::ParticleSystem*> _particleSystems;
};
} // namespace game
