#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
// A mono 16-bit PCM sound held in memory. Immutable once made; shared by every source that plays
// it (std::shared_ptr<const AudioClip>).
class AudioClip
{
public:
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t SampleCount() const { return _samples.size(); }
    float Length() const; // seconds
    // Unique for the run: the sound device keeps its uploaded copy under it.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
    std::uint64_t _id;
};
} // namespace engine
