#pragma once
#include <string>
#include <vector>

#include "game/shared/ParticleType.h"

namespace game
{
// One effect kind and the template of its emitter.
struct ParticlePreset
{
    ParticleType Type = ParticleType::CollectSoftCurrency;
    std::string Particle; // template name of a PooledParticle
};

struct ParticleSettings
{
    std::vector<ParticlePreset> ParticlePresets;
};
} // namespace game
