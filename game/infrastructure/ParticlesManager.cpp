/*
 * Builds a lookup from effect kind to live emitter in Init, then serves Emit and Find from it.
 * Emit for a kind without an emitter quietly does nothing.
 */
#include "game/infrastructure/ParticlesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "game/infrastructure/PooledParticle.h"

namespace game
{
void ParticlesManager::Init()
{
    InjectedManager::Init();
    for (const ParticlePreset& preset : _particleSettings.ParticlePresets)
    {
        // The first preset that yields an emitter wins its kind. One that failed leaves no entry,
        // so a later preset of the same kind still gets its turn.
        if (_particles.count(preset.Type) != 0)
            continue;
        engine::GameObject* object = GetWorld().Templates().Instantiate(preset.Particle, &GetTransform());
        if (!object)
            continue;
        object->GetTransform().SetLocalPosition(engine::Vec3{0.0f});
        if (auto* particle = object->GetComponentInChildren<PooledParticle>(true))
            _particles[preset.Type] = particle;
    }
}

void ParticlesManager::Emit(ParticleType type, engine::Vec3 position)
{
    if (PooledParticle* particle = Find(type))
        particle->Emit(position);
}

PooledParticle* ParticlesManager::Find(ParticleType type) const
{
    auto it = _particles.find(type);
    return it == _particles.end() ? nullptr : it->second;
}
} // namespace game
