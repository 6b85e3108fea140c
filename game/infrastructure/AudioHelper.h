#pragma once
// Throttles a repeated sound: a caller keeps the earliest real time of its next sound in a field.
#include "engine/core/Math.h"
#include "game/shared/SoundType.h"

namespace game
{
class AudioManager;

class AudioHelper
{
public:
    static void TryPlay2DSound(AudioManager& audioManager, SoundType type, float& nextSoundTime,
                               float soundDelayMultiplier = 1.0f);
    static void TryPlay3DSound(AudioManager& audioManager, SoundType type, engine::Vec3 position,
                               float& nextSoundTime, float soundDelayMultiplier = 1.0f, float pitch = 1.0f,
                               float vol = 1.0f);
};
} // namespace game
