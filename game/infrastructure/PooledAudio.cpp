/*
 * Plays a clip on a pooled audio source, once or looped. Setup has to follow the spawn, since the
 * timed return of a one-shot starts only on an active object.
 */
#include "game/infrastructure/PooledAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game
{
void PooledAudio::Awake()
{
    _source = GetComponent<engine::AudioSource>();
    if (!_source)
        _source = &Owner().AddComponent<engine::AudioSource>();
    _source->SetSpatial(engine::AudioSource::Spatial::ThreeD);
}

void PooledAudio::Setup(std::shared_ptr<const engine::AudioClip> clip, float pitch)
{
    // Read before the clip is moved away. A null clip gives 0, which starts no timed return.
    const float length = clip ? clip->Length() : 0.0f;
    _source->SetClip(std::move(clip));
    _source->SetPitch(pitch);
    _source->SetLoop(false);
    SetFreeTimeout(length);
    _source->Play();
}

void PooledAudio::SetupLooped(std::shared_ptr<const engine::AudioClip> clip, float pitch)
{
    _source->SetClip(std::move(clip));
    _source->SetPitch(pitch);
    _source->SetLoop(true);
    _source->Play();
}

void PooledAudio::BeforeReturnToPool()
{
    PooledBehaviour::BeforeReturnToPool();
    // Without this reset the next spawn would start a timed return with the old clip's length and
    // could cut off a looped sound.
    ResetFreeTimeout();
}
} // namespace game
