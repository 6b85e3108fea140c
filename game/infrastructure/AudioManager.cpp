/*
 * Finds a clip for a sound kind and plays it on one of three 2D sources or on a pooled emitter in
 * the world. GetSound is the shared lookup, and a kind without a clip is skipped without an error.
 * The sound methods report the clip's length, 0 when nothing plays, so that callers can time a
 * repeat. Init must run before the 2D and music calls, which use the sources unchecked.
 */
#include "game/infrastructure/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/PooledAudio.h"
#include "game/progress/LocalConfig.h"

namespace game
{
void AudioManager::Construct(PoolManager* poolManager)
{
    _poolManager = poolManager;
}

void AudioManager::Init()
{
    InjectedManager::Init();
    _audioSource = &MakeSource("OneShotSource", false);
    _loopedAudioSource = &MakeSource("LoopedSource", true);
    _musicSource = &MakeSource("MusicSource", true);
}

engine::AudioSource& AudioManager::MakeSource(const char* name, bool loop)
{
    engine::GameObject& object = GetWorld().CreateObject(name, &GetTransform());
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.SetSpatial(engine::AudioSource::Spatial::TwoD);
    source.SetLoop(loop);
    return source;
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetSound(SoundType type)
{
    for (SoundSetup& setup : _setups)
    {
        // The first setup of a kind is used; a later one of the same kind is never reached.
        if (setup.AudioType() == type)
            return setup.GetAudioClip(GetWorld().GetRandom());
    }
    return nullptr;
}

float AudioManager::Play2DSound(SoundType type, bool isLooped)
{
    if (!LocalConfig::IsSoundEnabled())
        return 0.0f;
    std::shared_ptr<const engine::AudioClip> clip = GetSound(type);
    if (!clip)
    {
        // A looped request without a clip silences the loop that was playing, rather than leaving
        // the old sound on.
        if (isLooped)
            _loopedAudioSource->Stop();
        return 0.0f;
    }
    // Read before the clip is moved into a source, which leaves this pointer null.
    const float length = clip->Length();
    if (isLooped)
    {
        // All loops share this source, so a new one takes the place of the last.
        _loopedAudioSource->SetClip(std::move(clip));
        _loopedAudioSource->Play();
    }
    else
    {
        _audioSource->PlayOneShot(std::move(clip));
    }
    return length;
}

void AudioManager::Stop2DSound(bool isLooped)
{
    Get2DAudioSource(isLooped)->Stop();
}

engine::AudioSource* AudioManager::Get2DAudioSource(bool isLooped) const
{
    return isLooped ? _loopedAudioSource : _audioSource;
}

PooledAudio* AudioManager::Play3DSound(SoundType type, engine::Vec3 position, float& length, bool isLooped,
                                       float pitch, float vol)
{
    (void)vol; // emitters play at their own volume
    // Reset before the early returns, so the caller never reads a length left from an earlier
    // sound.
    length = 0.0f;
    if (!LocalConfig::IsSoundEnabled() || !_poolManager)
        return nullptr;
    std::shared_ptr<const engine::AudioClip> clip = GetSound(type);
    if (!clip)
        return nullptr;
    length = clip->Length();
    auto& audio = _poolManager->Get<PooledAudio>(_poolManager->PoolSettings.PooledAudio, position,
                                                 engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    if (isLooped)
        audio.SetupLooped(std::move(clip), pitch);
    else
        audio.Setup(std::move(clip), pitch);
    return &audio;
}

void AudioManager::PlayMusic(SoundType type)
{
    if (!LocalConfig::IsMusicEnabled())
        return;
    std::shared_ptr<const engine::AudioClip> clip = GetSound(type);
    if (!clip)
        return;
    // Asking for the kind already playing starts it over.
    if (_musicSource->IsPlaying())
        _musicSource->Stop();
    _musicSource->SetClip(std::move(clip));
    _musicSource->Play();
}

void AudioManager::StopMusic()
{
    _musicSource->Stop();
}
} // namespace game
