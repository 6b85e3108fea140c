/*
 * Clears each emitter before playing it, so particles left from the last showing do not mix with
 * the new burst.
 */
#include "game/player/TruckUpgradeFx.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
void TruckUpgradeFx::OnEnable()
{
    for (engine::ParticleSystem* emitter : Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        emitter->Clear();
        emitter->Play();
    }
}
} // namespace game
