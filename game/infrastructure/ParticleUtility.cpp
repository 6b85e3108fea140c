/*
 * Finds the longest start lifetime in a set of emitters. The object overload gathers the emitters
 * and passes them to the list overload, so both share one check for an empty set.
 */
#include "game/infrastructure/ParticleUtility.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/particles/Particles.h"

namespace game
{
float ParticleUtility::CalculateMaxLifetime(const engine::GameObject& object)
{
    return CalculateMaxLifetime(object.GetComponentsInChildren<engine::ParticleSystem>(true));
}

float ParticleUtility::CalculateMaxLifetime(const std::vector<engine::ParticleSystem*>& particleSystems)
{
    if (particleSystems.empty())
        throw std::runtime_error(std::string(TYPE_NAME) +
                                 " CalculateMaxLifetime: particle systems is null or empty");
    // Starting from the first entry is valid only after the empty check above. Maxima of 0.5, 2.0
    // and 1.2 give 2.0.
    const engine::ParticleSystem* longest = particleSystems.front();
    for (const engine::ParticleSystem* emitter : particleSystems)
    {
        if (emitter->Desc().startLifetime.max > longest->Desc().startLifetime.max)
            longest = emitter;
    }
    return GetMaxLifetime(*longest);
}

float ParticleUtility::GetMaxLifetime(const engine::ParticleSystem& particleSystem)
{
    return particleSystem.Desc().startLifetime.max;
}
} // namespace game
