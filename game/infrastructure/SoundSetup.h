#pragma once
// The clips of one sound kind, played in turn (linear) or at random.
#include <memory>
#include <string>
#include <vector>

#include "game/shared/SoundType.h"

namespace engine
{
class AudioClip;
class Random;
} // namespace engine

namespace game
{
class SoundSetup
{
public:
    SoundSetup() = default;
    SoundSetup(SoundType audioType, std::vector<std::shared_ptr<const engine::AudioClip>> clips,
               bool isLinear)
        : _audioType(audioType), _clips(std::move(clips)), _isLinear(isLinear)
    {
    }

    SoundType AudioType() const { return _audioType; }
    const std::vector<std::shared_ptr<const engine::AudioClip>>& Clips() const { return _clips; }
    // The next clip when linear (wrapping after the last), otherwise a random one; none when empty.
    std::shared_ptr<const engine::AudioClip> GetAudioClip(engine::Random& random);

private:
    SoundType _audioType = SoundType::MusicSceneAmbient;
    std::vector<std::shared_ptr<const engine::AudioClip>> _clips;
    bool _isLinear = false;
    std::size_t _index = 0;
};
} // namespace game
