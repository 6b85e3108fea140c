/*
 * Gives every sound built from samples its own id and a positive sample rate, so Length can divide
 * without a check.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
std::uint64_t NextClipId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)), _id(NextClipId())
{
    if (_sampleRate <= 0)
    {
        Log::Warning("Audio clip '" + _name + "' has no valid sample rate; treated as 22050 Hz");
        _sampleRate = 22050;
    }
}

float AudioClip::Length() const
{
    // Divides in double before narrowing: 11025 samples at 22050 Hz give 0.5 s.
    return static_cast<float>(static_cast<double>(_samples.size()) / _sampleRate);
}
} // namespace engine
