/*
 * Hands its object's position and rotation to the world's AudioSystem, and does nothing when there
 * is none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine
{
void AudioListener::Follow()
{
    if (AudioSystem* system = GetWorld().Service<AudioSystem>())
        system->SetListener(GetTransform().Position(), GetTransform().Rotation());
}
} // namespace engine
