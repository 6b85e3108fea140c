#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine
{
// Plays clips from its object: 2D (the same everywhere, interface sounds and music) or 3D at its
// transform. Play/Stop drive its own clip; PlayOneShot layers extra clips that end by themselves.
// Without an AudioSystem in the world it stays quiet and never reports playing.
class AudioSource : public Component
{
public:
    enum class Spatial
    {
        TwoD,
        ThreeD
    };

    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    void SetSpatial(Spatial spatial);
    Spatial GetSpatial() const { return _spatial; }

    // Restarts the clip from its beginning (replacing what this source played with Play).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // The clip or a one-shot is still sounding. A non-looped clip sounds for its length / pitch.
    bool IsPlaying() const;
    // Plays `clip` once over whatever plays, at this source's pitch and volume x `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSystem* System() const;
    VoiceDesc Describe(std::shared_ptr<const AudioClip> clip, float volume) const;
    void PruneOneShots(AudioSystem& system);

    std::shared_ptr<const AudioClip> _clip;
    float _pitch = 1.0f;
    float _volume = 1.0f;
    bool _loop = false;
    Spatial _spatial = Spatial::TwoD;
    VoiceHandle _voice;
    std::vector<VoiceHandle> _oneShots;
};
} // namespace engine
