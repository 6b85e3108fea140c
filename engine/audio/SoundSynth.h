#pragma once
// [SECTION] SoundSynth: every sound of the game made from oscillators, noise and envelopes, so no
// sound files ship. Clips are made the first time they are asked for and kept.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine
{
class SoundSynth
{
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 22050;

    explicit SoundSynth(int sampleRate = DEFAULT_SAMPLE_RATE);

    // The clip of that name, made on first request; null (with a warning) for an unknown name.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    bool Has(std::string_view name) const;
    // Made to be played looped: its end runs seamlessly into its start.
    bool IsLoop(std::string_view name) const;
    // Every name Get knows, in a fixed order.
    std::vector<std::string> Names() const;
    std::size_t CachedCount() const { return _cache.size(); }
    int SampleRate() const { return _sampleRate; }

private:
    int _sampleRate;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _cache;
};
} // namespace engine
