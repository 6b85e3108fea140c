#pragma once
// [SECTION] ParticlesManager: one live emitter per effect kind, made at start-up; Emit plays the
// kind's bursts at a world point.
#include <map>

#include "engine/core/Math.h"
#include "game/infrastructure/ParticleSettings.h"
#include "game/shell/InjectedManager.h"

namespace game
{
class PooledParticle;

class ParticlesManager : public InjectedManager<ParticlesManager>
{
public:
    static constexpr const char* TYPE_NAME = "ParticlesManager";

    explicit ParticlesManager(ParticleSettings particleSettings = {})
        : _particleSettings(std::move(particleSettings))
    {
    }

    void Emit(ParticleType type, engine::Vec3 position);
    PooledParticle* Find(ParticleType type) const;

protected:
    void Init() override;

private:
    std::map<ParticleType, PooledParticle*> _particles;
    ParticleSettings _particleSettings;
};
} // namespace game
