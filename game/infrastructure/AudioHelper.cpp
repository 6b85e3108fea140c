/*
 * Starts a sound only when the caller's nextSoundTime has been reached, then moves that time on by
 * the clip's length times the multiplier. The helper has no state, so calls sharing one field hold
 * each other back.
 */
#include "game/infrastructure/AudioHelper.h"

#include "engine/core/World.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/PooledAudio.h"

namespace game
{
namespace
{
float Now(const AudioManager& audioManager)
{
    // Real time, so throttling goes on while the game is paused.
    return static_cast<float>(audioManager.GetWorld().GetTime().RealtimeSinceStartup());
}
} // namespace

void AudioHelper::TryPlay2DSound(AudioManager& audioManager, SoundType type, float& nextSoundTime,
                                 float soundDelayMultiplier)
{
    const float now = Now(audioManager);
    if (now < nextSoundTime)
        return;
    const float length = audioManager.Play2DSound(type);
    // A 2 s clip started at 10 with multiplier 0.5 may start again at 11, overlapping itself.
    nextSoundTime = now + length * soundDelayMultiplier;
}

void AudioHelper::TryPlay3DSound(AudioManager& audioManager, SoundType type, engine::Vec3 position,
                                 float& nextSoundTime, float soundDelayMultiplier, float pitch, float vol)
{
    const float now = Now(audioManager);
    if (now < nextSoundTime)
        return;
    float length = 0.0f;
    audioManager.Play3DSound(type, position, length, false, pitch, vol);
    // If nothing was played, length is 0 and the next call may try again at once.
    nextSoundTime = now + length * soundDelayMultiplier;
}
} // namespace game
