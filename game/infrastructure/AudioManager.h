#pragma once
// [SECTION] AudioManager: the game's sounds by kind. Interface sounds, looped engine sounds and
// music play on the manager's own 2D sources; sounds placed in the world play on pooled emitters.
// Sound and music each obey the player's switch.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/infrastructure/PoolManager.h"
#include "game/infrastructure/SoundSetup.h"
#include "game/shell/InjectedManager.h"

namespace engine
{
class AudioClip;
class AudioSource;
} // namespace engine

namespace game
{
class PooledAudio;

class AudioManager : public InjectedManager<AudioManager>
{
public:
    static constexpr const char* TYPE_NAME = "AudioManager";

    explicit AudioManager(std::vector<SoundSetup> setups = {}) : _setups(std::move(setups)) {}

    void Construct(PoolManager* poolManager);

    float Play2DSound(SoundType type, bool isLooped = false);
    void Stop2DSound(bool isLooped);
    engine::AudioSource* Get2DAudioSource(bool isLooped) const;
    PooledAudio* Play3DSound(SoundType type, engine::Vec3 position, float& length, bool isLooped = false,
                             float pitch = 1.0f, float vol = 1.0f);
    void PlayMusic(SoundType type);
    void StopMusic();
    engine::AudioSource* MusicSource() const { return _musicSource; }

protected:
    void Init() override;

private:
    std::shared_ptr<const engine::AudioClip> GetSound(SoundType type);
    engine::AudioSource& MakeSource(const char* name, bool loop);

    std::vector<SoundSetup> _setups;
    engine::AudioSource* _audioSource = nullptr;
    engine::AudioSource* _loopedAudioSource = nullptr;
    engine::AudioSource* _musicSource = nullptr;
    PoolManager* _poolManager = nullptr;
};
} // namespace game
