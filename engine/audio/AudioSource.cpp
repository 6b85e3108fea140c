/*
 * Turns a component's settings into voices of the world's AudioSystem and keeps only their
 * handles. One handle belongs to Play and a list of others to PlayOneShot, while Describe builds
 * the request for both. The system is looked up again on each call, so the component still works
 * in a world without one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine
{
AudioSystem* AudioSource::System() const
{
    return GetWorld().Service<AudioSystem>();
}

void AudioSource::SetPitch(float pitch)
{
    // Kept even without a system, as the next Play reads it; one-shots already sounding keep their
    // old pitch.
    _pitch = pitch;
    if (AudioSystem* system = System())
        system->SetPitch(_voice, pitch);
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    if (AudioSystem* system = System())
        system->SetVolume(_voice, volume);
}

void AudioSource::SetSpatial(Spatial spatial)
{
    _spatial = spatial;
    // Only a 3D source has to follow its transform each frame.
    SetTicking(spatial == Spatial::ThreeD ? Tick::Late : Tick::None);
}

VoiceDesc AudioSource::Describe(std::shared_ptr<const AudioClip> clip, float volume) const
{
    VoiceDesc desc;
    desc.clip = std::move(clip);
    desc.pitch = _pitch;
    desc.volume = volume;
    desc.spatial = _spatial == Spatial::ThreeD;
    desc.position = GetTransform().Position();
    return desc;
}

void AudioSource::Play()
{
    AudioSystem* system = System();
    if (!system)
        return;
    // Frees the old voice first, so its slot is available to the new one. A stale or default
    // handle is ignored.
    system->Stop(_voice);
    VoiceDesc desc = Describe(_clip, _volume);
    desc.loop = _loop;
    _voice = system->Play(desc);
}

void AudioSource::Stop()
{
    AudioSystem* system = System();
    if (!system)
        return;
    system->Stop(_voice);
    _voice = {};
    for (VoiceHandle oneShot : _oneShots)
        system->Stop(oneShot);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    AudioSystem* system = System();
    if (!system)
        return false;
    if (system->IsPlaying(_voice))
        return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [system](VoiceHandle v) { return system->IsPlaying(v); });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    AudioSystem* system = System();
    if (!system || !clip)
        return;
    // Drops ended handles here, so the list does not grow with every sound played.
    PruneOneShots(*system);
    if (_oneShots.capacity() == 0)
        _oneShots.reserve(4); // a few overlapping one-shots are usual; grow once, not per play
    // Describe leaves loop false, so a one-shot ends by itself even on a looping source.
    VoiceHandle voice = system->Play(Describe(std::move(clip), _volume * volumeScale));
    if (voice.IsValid())
        _oneShots.push_back(voice);
}

void AudioSource::PruneOneShots(AudioSystem& system)
{
    std::erase_if(_oneShots, [&system](VoiceHandle v) { return !system.IsPlaying(v); });
}

void AudioSource::LateUpdate()
{
    AudioSystem* system = System();
    if (!system)
        return;
    Vec3 position = GetTransform().Position();
    system->SetPosition(_voice, position);
    for (VoiceHandle oneShot : _oneShots)
        system->SetPosition(oneShot, position);
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    // When OnDisable has already run, this finds only cleared handles and changes nothing.
    Stop();
}
} // namespace engine
