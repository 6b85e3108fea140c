/*
 * Picks a clip from one sound kind's list, either by a cursor kept between calls or by a random
 * index.
 */
#include "game/infrastructure/SoundSetup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace game
{
std::shared_ptr<const engine::AudioClip> SoundSetup::GetAudioClip(engine::Random& random)
{
    if (_clips.empty())
        return nullptr;
    if (_isLinear)
    {
        if (_index >= _clips.size())
            _index = 0;
        std::shared_ptr<const engine::AudioClip> clip = _clips[_index];
        // With three clips the cursor runs 0, 1, 2, 0.
        _index = (_index + 1) % _clips.size();
        return clip;
    }
    return _clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(_clips.size())))];
}
} // namespace game
