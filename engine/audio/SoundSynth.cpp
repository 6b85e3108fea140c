/*
 * Makes the game's sounds by calculation instead of loading them, and caches each finished clip by
 * name. Get finds the recipe and runs a fixed chain: a zeroed Track is made, the recipe mixes
 * tones and noise into it, SoftenTop filters it, and Finish scales it and turns it into 16-bit
 * samples. Looped tracks have to meet themselves at the end, so drones and noise pulses run whole
 * cycles per loop and ringing notes wrap to the start. Random parts use fixed seeds, so a sound
 * comes out the same on every run.
 */
#include "engine/audio/SoundSynth.h"

// [SECTION] index: building blocks (Track, envelopes, tones, filtered noise, finishing) -> recipes
// (one function per sound) -> the recipe table -> SoundSynth.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "engine/core/Log.h"

namespace engine
{
namespace
{
constexpr float TAU = 6.28318530718f;

// [Building blocks]

// A float mix buffer. A looped track wraps writes past its end to its start, so a note that rings
// over the loop point continues seamlessly at the top.
struct Track
{
    // The length is rounded to whole samples: 1.4 s at 22050 Hz gives 30870. The buffer starts at
    // zero because every layer is added to what is there.
    Track(int sampleRate, float seconds, bool looped)
        : rate(sampleRate), loop(looped),
          s(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f)
    {
    }

    std::size_t Size() const { return s.size(); }
    // Taken from the rounded sample count, not from the requested time, so loop frequencies fit
    // the buffer that really repeats.
    float Seconds() const { return static_cast<float>(s.size()) / static_cast<float>(rate); }
    std::size_t Index(float seconds) const
    {
        // Negative times become 0, because converting a negative float to an unsigned size is
        // undefined; fractions are cut off.
        return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
    }
    void Add(std::size_t i, float v)
    {
        // In a 22050-sample loop, index 22060 lands on sample 10. A one-shot drops whatever falls
        // past its end.
        if (loop)
            s[i % s.size()] += v;
        else if (i < s.size())
            s[i] += v;
    }
    // A whole-loop drone must repeat exactly: whole cycles per loop.
    float LoopFrequency(float hz) const
    {
        // Rounds to the nearest whole number of cycles, at least one. Over a 2 s loop 440.3 Hz
        // would make 880.6 cycles, so 881 are used, giving 440.5 Hz.
        return loop ? std::max(1.0f, std::round(hz * Seconds())) / Seconds() : hz;
    }

    int rate;
    bool loop;
    std::vector<float> s;
};

struct Envelope
{
    float attack = 0.005f; // seconds to full level (smooth curve)
    float decay = 0.0f;    // exponential decay time constant after the attack; 0 = hold
    float release = 0.02f; // seconds of fade at the end of the note
};

// Level of a note at t seconds: a rise, then a hold or decay, with the release multiplied over
// either. With attack 0.002 and decay 0.06 the level is 0.37 at 0.062 s. The release counts back
// from the note's end, so a note fades out there however slowly it decays.
float EnvelopeAt(const Envelope& e, float t, float duration)
{
    float level = 1.0f;
    if (t < e.attack)
    {
        float x = t / e.attack;
        level = x * x * (3.0f - 2.0f * x);
    }
    else if (e.decay > 0.0f)
        level = std::exp(-(t - e.attack) / e.decay);
    float left = duration - t;
    if (e.release > 0.0f && left < e.release)
        level *= std::max(0.0f, left / e.release);
    return level;
}

// Harmonic recipe: (frequency ratio, amplitude) pairs.
using Timbre = std::vector<std::pair<float, float>>;
const Timbre SINE{{1.0f, 1.0f}};
const Timbre SOFT{{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.08f}};
const Timbre BELL{{1.0f, 1.0f}, {2.76f, 0.35f}, {5.4f, 0.12f}};
const Timbre BRASS{{1.0f, 1.0f}, {2.0f, 0.55f}, {3.0f, 0.35f}, {4.0f, 0.2f}, {5.0f, 0.1f}, {6.0f, 0.05f}};
// Upper partials matter: a phone speaker plays little below 200 Hz, so they carry the engines.
const Timbre ENGINE{{1.0f, 1.0f},  {2.0f, 0.6f}, {3.0f, 0.35f}, {4.0f, 0.25f},
                    {5.0f, 0.15f}, {6.0f, 0.1f}, {8.0f, 0.06f}};
const Timbre METAL{{1.0f, 1.0f}, {2.35f, 0.6f}, {3.94f, 0.4f}, {5.6f, 0.15f}};

// The recipes fill this with designated initializers, which must follow the order of declaration,
// so fields cannot be reordered freely. The timbre is pointed to, not owned, and has to outlive
// the call.
struct ToneDesc
{
    float start = 0.0f;    // seconds
    float duration = 0.2f; // seconds
    float frequency = 440.0f;
    float endFrequency = 0.0f; // glide target (exponential); 0 = no glide
    float amplitude = 0.5f;
    Envelope envelope;
    const Timbre* timbre = &SINE;
    float vibratoRate = 0.0f;  // Hz
    float vibratoDepth = 0.0f; // fraction of the frequency
    float tremoloRate = 0.0f;  // Hz
    float tremoloDepth = 0.0f; // 0..1
};

// A steady tone (no glide, no vibrato): each partial is a rotating phasor, one complex multiply a
// sample instead of a sine, which keeps the long music loop quick to make.
void SteadyTone(Track& track, const ToneDesc& d)
{
    const std::size_t begin = track.Index(d.start);
    const std::size_t count = static_cast<std::size_t>(d.duration * static_cast<float>(track.rate));
    // Double precision, because rounding errors build up as the phasors are multiplied thousands
    // of times.
    const double dt = 1.0 / track.rate;
    // Partials above 0.45 of the sample rate are left out, as those past half the rate would fold
    // back as false tones. At 22050 Hz the limit is 9922.5 Hz, so a 2637 Hz BELL note keeps its
    // 7278 Hz partial and loses the one at 14240 Hz.
    const double nyquist = 0.45 * track.rate;
    // re and im hold the cosine and sine of the partial's phase; the step pair is the turn made
    // per sample.
    struct Partial
    {
        double re = 1.0, im = 0.0, stepRe, stepIm;
        float amp;
    };
    std::vector<Partial> partials;
    for (auto [ratio, amp] : *d.timbre)
    {
        const double f = static_cast<double>(d.frequency) * ratio;
        if (f < nyquist)
            partials.push_back({1.0, 0.0, std::cos(TAU * f * dt), std::sin(TAU * f * dt), amp});
    }
    Partial tremolo{1.0, 0.0, std::cos(TAU * d.tremoloRate * dt), std::sin(TAU * d.tremoloRate * dt), 1.0f};
    for (std::size_t i = 0; i < count; ++i)
    {
        float v = 0.0f;
        for (Partial& p : partials)
        {
            // The sine is read before the turn, so the first sample is 0 and the tone starts
            // without a jump.
            v += p.amp * static_cast<float>(p.im);
            // Kept in a local because the im line still needs the old re.
            const double re = p.re * p.stepRe - p.im * p.stepIm;
            p.im = p.re * p.stepIm + p.im * p.stepRe;
            p.re = re;
        }
        // Runs every 1024 samples; the bit mask works as a modulo because 1024 is a power of two.
        // Rounding would otherwise slowly change the loudness of a long tone.
        if ((i & 1023u) == 0)
            for (Partial& p : partials) // hold the phasors on the unit circle
            {
                const double n = std::sqrt(p.re * p.re + p.im * p.im);
                p.re /= n;
                p.im /= n;
            }
        const float t = static_cast<float>(static_cast<double>(i) * dt);
        float level = d.amplitude * EnvelopeAt(d.envelope, t, d.duration);
        if (d.tremoloDepth > 0.0f)
        {
            // Swings between 1 and 1 - depth: a depth of 0.2 moves the level between full and 0.8.
            level *= 1.0f - d.tremoloDepth * 0.5f * (1.0f - static_cast<float>(tremolo.re));
            const double re = tremolo.re * tremolo.stepRe - tremolo.im * tremolo.stepIm;
            tremolo.im = tremolo.re * tremolo.stepIm + tremolo.im * tremolo.stepRe;
            tremolo.re = re;
        }
        track.Add(begin + i, v * level);
    }
}

// Adds one note to the track. Steady notes go to SteadyTone; a glide or vibrato changes the
// frequency at every sample, which a fixed phasor step cannot follow, so those are computed sine
// by sine here.
void Tone(Track& track, const ToneDesc& d)
{
    if (d.endFrequency <= 0.0f && d.vibratoDepth <= 0.0f)
    {
        SteadyTone(track, d);
        return;
    }
    const std::size_t begin = track.Index(d.start);
    const std::size_t count = static_cast<std::size_t>(d.duration * static_cast<float>(track.rate));
    const float dt = 1.0f / static_cast<float>(track.rate);
    const float nyquist = 0.45f * static_cast<float>(track.rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        float t = static_cast<float>(i) * dt;
        float f = d.frequency;
        // Equal times give equal musical intervals: from 40 to 110 Hz, half the duration reaches
        // about 66 Hz, not 75. Both frequencies must be above 0.
        if (d.endFrequency > 0.0f)
            f = d.frequency * std::pow(d.endFrequency / d.frequency, t / d.duration);
        if (d.vibratoDepth > 0.0f)
            f *= 1.0f + d.vibratoDepth * std::sin(TAU * d.vibratoRate * t);
        // The phase is summed sample by sample because the frequency moves; sin(TAU * f * t) with
        // a changing f would give the wrong pitch.
        phase += TAU * f * dt;
        // Removing 1000 whole turns takes whole turns off each partial as well, for example 2.76 *
        // 1000 = 2760, so no click results. That holds for ratios with up to three decimals, as
        // all the timbres have.
        if (phase > TAU * 1000.0f)
            phase -= TAU * 1000.0f; // keep precision; harmonic ratios here are < 10
        float v = 0.0f;
        for (auto [ratio, amp] : *d.timbre)
            if (f * ratio < nyquist)
                v += amp * std::sin(phase * ratio);
        float level = d.amplitude * EnvelopeAt(d.envelope, t, d.duration);
        if (d.tremoloDepth > 0.0f)
            level *= 1.0f - d.tremoloDepth * 0.5f * (1.0f - std::cos(TAU * d.tremoloRate * t));
        track.Add(begin + i, v * level);
    }
}

// A drone over the whole loop whose partials complete whole cycles, with an amplitude wobble.
void Drone(Track& track, float hz, const Timbre& timbre, float amplitude, float wobbleHz, float wobbleDepth)
{
    // Both the pitch and the wobble are fitted to the loop, so waveform and level meet at the
    // join. A wobble of 0 gives cos(0) = 1 and a constant level.
    const float f = track.LoopFrequency(hz);
    const float wobble = wobbleHz > 0.0f ? track.LoopFrequency(wobbleHz) : 0.0f;
    const double dt = 1.0 / track.rate;
    for (std::size_t i = 0; i < track.Size(); ++i)
    {
        double t = static_cast<double>(i) * dt;
        float v = 0.0f;
        for (auto [ratio, amp] : timbre)
        {
            // Whole-number ratios keep the loop exact; others are rounded to whole cycles too.
            float partial = track.LoopFrequency(f * ratio);
            v += amp * static_cast<float>(std::sin(TAU * partial * t));
        }
        float level = 1.0f - wobbleDepth * 0.5f * (1.0f - static_cast<float>(std::cos(TAU * wobble * t)));
        track.s[i] += amplitude * level * v;
    }
}

// Topology-preserving state-variable filter: cheap, stable when its cutoff moves every sample.
class Filter
{
public:
    enum class Mode
    {
        LowPass,
        BandPass,
        HighPass
    };
    // _k is the damping, the inverse of q, so q must not be 0. A higher q narrows the band.
    Filter(Mode mode, float q) : _mode(mode), _k(1.0f / q) {}
    // Filters one sample and updates the two state values, so calls must follow the signal's order
    // and each signal needs its own Filter. All three outputs come from the same state update; the
    // mode only selects which is returned.
    float Process(float x, float cutoff, int rate)
    {
        // The tangent grows without limit towards half the sample rate, so the cutoff is capped at
        // 0.45 of the rate.
        float g = std::tan(3.14159265f * std::min(cutoff, 0.45f * static_cast<float>(rate)) /
                           static_cast<float>(rate));
        float a1 = 1.0f / (1.0f + g * (g + _k));
        float v3 = x - _ic2;
        float v1 = a1 * _ic1 + g * a1 * v3;
        float v2 = _ic2 + g * v1;
        _ic1 = 2.0f * v1 - _ic1;
        _ic2 = 2.0f * v2 - _ic2;
        switch (_mode)
        {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            // Scaling by the damping keeps the gain at the centre frequency at 1 for every q.
            return v1 * _k;
        case Mode::HighPass:
            return x - _k * v1 - v2;
        }
        return v2;
    }

private:
    Mode _mode;
    float _k;
    float _ic1 = 0.0f;
    float _ic2 = 0.0f;
};

// Field order matters to the recipes, as in ToneDesc. Two bursts with the same seed and settings
// are identical and would only add up to a louder one, so layers take different seeds.
struct NoiseDesc
{
    float start = 0.0f;
    float duration = 0.2f;
    float amplitude = 0.5f;
    Envelope envelope;
    Filter::Mode mode = Filter::Mode::BandPass;
    float cutoff = 1000.0f;
    float endCutoff = 0.0f; // sweep target (exponential); 0 = fixed
    float q = 0.8f;
    std::uint32_t seed = 1;
};

void Noise(Track& track, const NoiseDesc& d)
{
    std::mt19937 rng(d.seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    Filter filter(d.mode, d.q);
    const std::size_t begin = track.Index(d.start);
    const std::size_t count = static_cast<std::size_t>(d.duration * static_cast<float>(track.rate));
    const float dt = 1.0f / static_cast<float>(track.rate);
    for (std::size_t i = 0; i < count; ++i)
    {
        float t = static_cast<float>(i) * dt;
        // Sweeps as Tone glides: from 900 to 150 Hz the halfway cutoff is about 367 Hz.
        float cutoff =
            d.endCutoff > 0.0f ? d.cutoff * std::pow(d.endCutoff / d.cutoff, t / d.duration) : d.cutoff;
        // The filter starts from silence for every burst, and the envelope is applied after it, so
        // the filter's ringing fades with the note.
        float v = filter.Process(white(rng), cutoff, track.rate);
        track.Add(begin + i, v * d.amplitude * EnvelopeAt(d.envelope, t, d.duration));
    }
}

// Filtered noise over a whole loop: the filter runs over the noise twice and keeps the second pass,
// which starts from the state the first pass ended in, so the loop point has no seam. `shape`
// scales it over the loop (a whole-loop periodic function of the time in seconds).
void LoopNoise(Track& track, Filter::Mode mode, float cutoff, float q, float amplitude, std::uint32_t seed,
               const std::function<float(float)>& shape)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    std::vector<float> source(track.Size());
    for (float& v : source)
        v = white(rng);
    Filter filter(mode, q);
    // Only the filter's state is wanted from this pass. The noise was stored so that both passes
    // hear the same samples.
    for (float v : source)
        filter.Process(v, cutoff, track.rate);
    const float dt = 1.0f / static_cast<float>(track.rate);
    // shape is not fitted to the loop here, so the caller must give it whole cycles: 10 Hz in 1 s
    // makes 10, while 10.25 Hz would jump at the join.
    for (std::size_t i = 0; i < source.size(); ++i)
        track.s[i] +=
            amplitude * shape(static_cast<float>(i) * dt) * filter.Process(source[i], cutoff, track.rate);
}

// Takes the fizz off the top so nothing sounds harsh on a small speaker. A loop is filtered once
// to warm the filter up, then again for real, so its end still meets its start.
void SoftenTop(Track& track, float cutoff)
{
    if (cutoff <= 0.0f)
        return;
    Filter filter(Filter::Mode::LowPass, 0.707f);
    // v is a copy here, so the first pass leaves the track untouched.
    if (track.loop)
        for (float v : track.s)
            filter.Process(v, cutoff, track.rate);
    for (float& v : track.s)
        v = filter.Process(v, cutoff, track.rate);
}

// Ready to play: no offset, soft ends on one-shots, a set peak, then 16-bit.
std::vector<std::int16_t> Finish(Track& track, float peak)
{
    std::vector<float>& s = track.s;
    if (track.loop)
    {
        // A loop gets a plain subtraction of its mean: a high-pass starting from silence would
        // treat the first samples differently from the last and open a seam. The sum is a double
        // because many thousands of floats are added.
        double mean = 0.0;
        for (float v : s)
            mean += v;
        mean /= static_cast<double>(s.size());
        for (float& v : s)
            v -= static_cast<float>(mean);
    }
    else
    {
        Filter dcBlock(Filter::Mode::HighPass, 0.7f);
        for (float& v : s)
            v = dcBlock.Process(v, 25.0f, track.rate);
        // At 22050 Hz the fades take 44 samples (2 ms) and 367 samples (about 17 ms). min keeps
        // them inside very short tracks.
        const std::size_t fadeIn = std::min(s.size(), static_cast<std::size_t>(track.rate / 500));
        const std::size_t fadeOut = std::min(s.size(), static_cast<std::size_t>(track.rate / 60));
        for (std::size_t i = 0; i < fadeIn; ++i)
            s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
        // Counts from the last sample backwards, and that sample becomes exactly 0, so playback
        // stops without a click.
        for (std::size_t i = 0; i < fadeOut; ++i)
            s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    float maxAbs = 0.0f;
    for (float v : s)
        maxAbs = std::max(maxAbs, std::abs(v));
    // The mix may go past 1 while layers add up; only here is it scaled so its loudest sample
    // equals peak. A silent track keeps gain 0 instead of dividing by 0.
    const float gain = maxAbs > 0.0f ? peak / maxAbs : 0.0f;
    std::vector<std::int16_t> out(s.size());
    // A peak of 0.55 puts the loudest sample at 18022. The clamp is symmetric, so -32768 is never
    // produced.
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(s[i] * gain * 32767.0f), -32767L, 32767L));
    return out;
}

// Equal temperament around A4 = 440 Hz: 12 gives 880, 3 gives about 523.3 (C5) and -9 gives about
// 261.6 (C4).
float Note(int semitonesFromA4)
{
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// [Recipes] each fills a track and gives its peak level (how loud it sits in the mix).

struct Recipe
{
    const char* name;
    float seconds;
    bool loop;
    // Share of full scale that Finish gives the loudest sample, whatever amplitudes the recipe
    // used; those set only the balance between layers.
    float peak;
    float topCutoff; // Hz of the final softening low-pass; 0 = none
    std::function<void(Track&)> make;
};

void MusicAmbient(Track& t)
{
    // Four slow chords (Cmaj7, Am7, Fmaj7, Gsus4) of soft pads, a warm bass and a sparse pentatonic
    // pluck on top; 64 bpm-ish, every note rings into the next and over the loop point.
    const float bar = t.Seconds() / 4.0f;
    const int chords[4][4] = {
        {-21, -17, -14, -10}, {-21, -17, -14, -12}, {-16, -12, -9, -5}, {-26, -19, -14, -9}};
    const int roots[4] = {-33, -24, -28, -26};
    for (int c = 0; c < 4; ++c)
    {
        float start = static_cast<float>(c) * bar;
        for (int n : chords[c])
        {
            // Two copies a quarter percent either side beat slowly: for C3, 130.5 and 131.1 Hz
            // drift through each other about 0.65 times a second.
            for (float detune : {-0.0025f, 0.0025f})
            {
                // With a 4 s bar a pad lasts 5.6 s. Its 1.6 s release starts as the next chord's
                // 1.4 s attack does, so chords cross-fade. The last pad runs from 12 to 17.6 s and
                // wraps 1.6 s onto the start.
                ToneDesc pad{.start = start,
                             .duration = bar + 1.6f,
                             .frequency = Note(n) * (1.0f + detune),
                             .amplitude = 0.08f,
                             .envelope = {1.4f, 0.0f, 1.6f},
                             .timbre = &SOFT,
                             .tremoloRate = 0.25f,
                             .tremoloDepth = 0.2f};
                Tone(t, pad);
            }
        }
        Tone(t, {.start = start,
                 .duration = bar + 0.8f,
                 .frequency = Note(roots[c]),
                 .amplitude = 0.16f,
                 .envelope = {0.3f, 2.5f, 0.8f},
                 .timbre = &SOFT});
    }
    // The pluck walks chord tones an octave up on a fixed, gentle pattern.
    const int pentatonic[] = {3, 5, 7, 10, 12, 15, 17, 19};
    // Indices into pentatonic, one per 1 s step, so values must stay within 0 to 7.
    const int pattern[] = {0, 2, 4, 3, 5, 4, 2, 1, 3, 5, 7, 6, 4, 2, 3, 1};
    const float step = bar / 4.0f;
    for (int i = 0; i < 16; ++i)
    {
        if (i % 4 == 3)
            continue; // breathing space
        Tone(t, {.start = static_cast<float>(i) * step,
                 .duration = 1.6f,
                 .frequency = Note(pentatonic[pattern[i]]),
                 .amplitude = 0.07f,
                 .envelope = {0.01f, 0.45f, 0.3f},
                 .timbre = &BELL});
    }
}

void LoaderIdle(Track& t)
{
    // The hum and the noise pulse at the same 10 Hz, which makes them sound like one engine. Ten
    // cycles fill the 1 s loop exactly.
    Drone(t, 40.0f, ENGINE, 0.5f, 10.0f, 0.45f);
    LoopNoise(t, Filter::Mode::LowPass, 480.0f, 0.7f, 0.5f, 11,
              [](float s) { return 0.6f + 0.4f * std::sin(TAU * 10.0f * s); });
}

void LoaderDrive(Track& t)
{
    Drone(t, 52.0f, ENGINE, 0.5f, 17.0f, 0.35f);
    Drone(t, 104.0f, SOFT, 0.12f, 0.0f, 0.0f);
    LoopNoise(t, Filter::Mode::LowPass, 600.0f, 0.7f, 0.6f, 12,
              [](float s) { return 0.7f + 0.3f * std::sin(TAU * 17.0f * s); });
}

void LoaderTurnOn(Track& t)
{
    // Starter cranks three times, then the engine catches and settles to idle.
    for (int i = 0; i < 3; ++i)
    {
        // Cranks start at 0.05, 0.21 and 0.37 s. The last ends at 0.51 s, just after the engine
        // tone enters at 0.5 s, so no gap opens.
        float at = 0.05f + 0.16f * static_cast<float>(i);
        Tone(t, {.start = at,
                 .duration = 0.14f,
                 .frequency = 48.0f,
                 .amplitude = 0.4f,
                 .envelope = {0.02f, 0.06f, 0.03f},
                 .timbre = &ENGINE});
        Noise(t, {.start = at,
                  .duration = 0.12f,
                  .amplitude = 0.5f,
                  .envelope = {0.005f, 0.04f, 0.02f},
                  .mode = Filter::Mode::BandPass,
                  .cutoff = 900.0f,
                  .q = 1.2f,
                  .seed = 20u + static_cast<unsigned>(i)});
    }
    Tone(t, {.start = 0.5f,
             .duration = 0.85f,
             .frequency = 60.0f,
             .endFrequency = 32.0f,
             .amplitude = 0.55f,
             .envelope = {0.04f, 0.0f, 0.3f},
             .timbre = &ENGINE,
             .tremoloRate = 10.0f,
             .tremoloDepth = 0.4f});
    Noise(t, {.start = 0.5f,
              .duration = 0.85f,
              .amplitude = 0.5f,
              .envelope = {0.03f, 0.4f, 0.3f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 500.0f,
              .q = 0.7f,
              .seed = 24});
}

void BoerTurnOn(Track& t)
{
    // The two glides end at 110 and 660 Hz, the drone pitches of BoerIdle, so the start-up leads
    // into that loop.
    Tone(t, {.duration = 1.4f,
             .frequency = 40.0f,
             .endFrequency = 110.0f,
             .amplitude = 0.5f,
             .envelope = {0.25f, 0.0f, 0.35f},
             .timbre = &ENGINE});
    Tone(t, {.start = 0.2f,
             .duration = 1.2f,
             .frequency = 260.0f,
             .endFrequency = 660.0f,
             .amplitude = 0.12f,
             .envelope = {0.4f, 0.0f, 0.4f},
             .timbre = &SINE});
    Noise(t, {.duration = 1.4f,
              .amplitude = 0.25f,
              .envelope = {0.3f, 0.0f, 0.4f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 300.0f,
              .endCutoff = 1200.0f,
              .q = 0.9f,
              .seed = 40});
}

void BoerIdle(Track& t)
{
    Drone(t, 110.0f, ENGINE, 0.45f, 8.0f, 0.3f);
    Drone(t, 660.0f, SINE, 0.05f, 4.0f, 0.6f);
    LoopNoise(t, Filter::Mode::BandPass, 700.0f, 0.8f, 0.25f, 41, [](float) { return 1.0f; });
}

void BoerTurnOff(Track& t)
{
    // Starts at BoerIdle's two pitches and lets both fall, the high one ending sooner. Change the
    // pitches in both places together.
    Tone(t, {.duration = 1.2f,
             .frequency = 110.0f,
             .endFrequency = 28.0f,
             .amplitude = 0.5f,
             .envelope = {0.01f, 0.45f, 0.3f},
             .timbre = &ENGINE});
    Tone(t, {.duration = 0.9f,
             .frequency = 660.0f,
             .endFrequency = 200.0f,
             .amplitude = 0.1f,
             .envelope = {0.01f, 0.3f, 0.3f},
             .timbre = &SINE});
    Noise(t, {.start = 0.02f,
              .duration = 0.3f,
              .amplitude = 0.3f,
              .envelope = {0.005f, 0.08f, 0.1f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 800.0f,
              .q = 0.7f,
              .seed = 42});
}

void BoerSawingIdle(Track& t)
{
    // The blade's whine with a slow waver, and the grind of stone against it.
    const float f = t.LoopFrequency(420.0f);
    const float vib = t.LoopFrequency(6.0f);
    const double dt = 1.0 / t.rate;
    for (std::size_t i = 0; i < t.Size(); ++i)
    {
        double s = static_cast<double>(i) * dt;
        // Swinging the phase by 3 radians at 6 Hz moves the pitch by 3 * 6 = 18 Hz, between 402
        // and 438 Hz. The harmonics use multiples of the same phase and so follow the waver.
        double phase = TAU * f * s + 3.0 * std::sin(TAU * vib * s);
        t.s[i] += static_cast<float>(0.3 * std::sin(phase) + 0.12 * std::sin(2.0 * phase) +
                                     0.05 * std::sin(3.0 * phase));
    }
    LoopNoise(t, Filter::Mode::BandPass, 1500.0f, 1.5f, 0.9f, 70,
              [](float s) { return 0.65f + 0.35f * std::sin(TAU * 12.0f * s); });
    LoopNoise(t, Filter::Mode::LowPass, 250.0f, 0.7f, 0.4f, 71, [](float) { return 1.0f; });
}

void BoerFuelLow(Track& t)
{
    // The two beeps end at 0.36 s of a 1 s loop; the silence after them is the pause between
    // warnings.
    for (float at : {0.0f, 0.22f})
        Tone(t, {.start = at,
                 .duration = 0.14f,
                 .frequency = 880.0f,
                 .amplitude = 0.5f,
                 .envelope = {0.01f, 0.0f, 0.05f},
                 .timbre = &SOFT});
}

// One crack in three layers: a falling noise burst, a low thump and three tiny chips. pitch scales
// all frequencies but no times, so variants keep the same length. seed picks both the noise and
// the chip times.
void RockCrack(Track& t, std::uint32_t seed, float pitch)
{
    Noise(t, {.duration = 0.3f,
              .amplitude = 0.8f,
              .envelope = {0.002f, 0.05f, 0.1f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 1400.0f * pitch,
              .endCutoff = 700.0f * pitch,
              .q = 1.1f,
              .seed = seed});
    Tone(t, {.duration = 0.25f,
             .frequency = 110.0f * pitch,
             .endFrequency = 70.0f * pitch,
             .amplitude = 0.5f,
             .envelope = {0.002f, 0.06f, 0.1f},
             .timbre = &SOFT});
    // A separate generator places the chips, seeded from seed so each variant scatters them
    // differently. The latest chip starts by 0.2 s and ends by 0.25 s.
    std::mt19937 rng(seed * 7u + 1u);
    std::uniform_real_distribution<float> when(0.03f, 0.2f);
    for (int i = 0; i < 3; ++i)
        Noise(t, {.start = when(rng),
                  .duration = 0.05f,
                  .amplitude = 0.35f,
                  .envelope = {0.001f, 0.01f, 0.02f},
                  .mode = Filter::Mode::BandPass,
                  .cutoff = 2200.0f * pitch,
                  .q = 1.5f,
                  .seed = seed + 100u + static_cast<unsigned>(i)});
}

void WallBoom(Track& t)
{
    Tone(t, {.duration = 1.5f,
             .frequency = 75.0f,
             .endFrequency = 32.0f,
             .amplitude = 0.7f,
             .envelope = {0.004f, 0.45f, 0.5f},
             .timbre = &SOFT});
    Noise(t, {.duration = 1.6f,
              .amplitude = 0.9f,
              .envelope = {0.005f, 0.5f, 0.6f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 900.0f,
              .endCutoff = 150.0f,
              .q = 0.7f,
              .seed = 100});
    Noise(t, {.duration = 0.25f,
              .amplitude = 0.5f,
              .envelope = {0.001f, 0.05f, 0.1f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 1800.0f,
              .q = 0.9f,
              .seed = 101});
    for (int i = 0; i < 5; ++i) // falling debris
        RockCrack(t, 110u + static_cast<unsigned>(i), 0.6f);
}

void CoinChime(Track& t)
{
    Tone(t, {.duration = 0.12f,
             .frequency = Note(14),
             .amplitude = 0.35f,
             .envelope = {0.002f, 0.06f, 0.04f},
             .timbre = &BELL});
    Tone(t, {.start = 0.07f,
             .duration = 0.28f,
             .frequency = Note(19),
             .amplitude = 0.4f,
             .envelope = {0.002f, 0.1f, 0.08f},
             .timbre = &BELL});
}

void GemChime(Track& t)
{
    const int notes[] = {19, 23, 26, 31};
    // Each note starts 0.06 s later and is 0.06 s shorter, so all four end together at 0.6 s.
    for (int i = 0; i < 4; ++i)
        Tone(t, {.start = 0.06f * static_cast<float>(i),
                 .duration = 0.6f - 0.06f * static_cast<float>(i),
                 .frequency = Note(notes[i]),
                 .amplitude = 0.28f,
                 .envelope = {0.002f, 0.15f, 0.1f},
                 .timbre = &BELL,
                 .tremoloRate = 14.0f,
                 .tremoloDepth = 0.3f});
}

// pitch moves only the metal ring; the 70 Hz thump and the noise stay put, so the weight of the
// hit stays the same.
void BarrelClunk(Track& t, float pitch)
{
    Tone(t, {.duration = 0.3f,
             .frequency = 180.0f * pitch,
             .amplitude = 0.5f,
             .envelope = {0.002f, 0.07f, 0.08f},
             .timbre = &METAL});
    Tone(t, {.duration = 0.2f,
             .frequency = 70.0f,
             .amplitude = 0.5f,
             .envelope = {0.002f, 0.05f, 0.06f},
             .timbre = &SINE});
    Noise(t, {.duration = 0.08f,
              .amplitude = 0.4f,
              .envelope = {0.001f, 0.02f, 0.03f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 1200.0f,
              .q = 0.7f,
              .seed = 130});
}

void RocksDrop(Track& t)
{
    std::mt19937 rng(140);
    std::uniform_real_distribution<float> when(0.0f, 0.22f);
    for (int i = 0; i < 6; ++i)
    {
        // The first rock lands at 0, so the sound answers at once. The others start by 0.22 s and
        // their noise ends by 0.34 s, within the 0.4 s track.
        float at = i == 0 ? 0.0f : when(rng);
        Noise(t, {.start = at,
                  .duration = 0.12f,
                  .amplitude = 0.5f,
                  .envelope = {0.001f, 0.03f, 0.05f},
                  .mode = Filter::Mode::BandPass,
                  .cutoff = 700.0f + 150.0f * static_cast<float>(i),
                  .q = 1.0f,
                  .seed = 141u + static_cast<unsigned>(i)});
        Tone(t, {.start = at,
                 .duration = 0.1f,
                 .frequency = 130.0f + 25.0f * static_cast<float>(i),
                 .amplitude = 0.25f,
                 .envelope = {0.001f, 0.03f, 0.04f},
                 .timbre = &SOFT});
    }
}

void SoftBump(Track& t)
{
    Tone(t, {.duration = 0.25f,
             .frequency = 80.0f,
             .endFrequency = 55.0f,
             .amplitude = 0.6f,
             .envelope = {0.003f, 0.07f, 0.08f},
             .timbre = &SOFT});
    Noise(t, {.duration = 0.1f,
              .amplitude = 0.35f,
              .envelope = {0.002f, 0.03f, 0.04f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 500.0f,
              .q = 0.7f,
              .seed = 150});
}

void FuelSpawn(Track& t)
{
    // The rising sweep ends at 0.16 s, and the metal clank enters just before that, at 0.14 s.
    Tone(t, {.duration = 0.16f,
             .frequency = 280.0f,
             .endFrequency = 720.0f,
             .amplitude = 0.4f,
             .envelope = {0.005f, 0.0f, 0.06f},
             .timbre = &SOFT});
    Tone(t, {.start = 0.14f,
             .duration = 0.25f,
             .frequency = 160.0f,
             .amplitude = 0.35f,
             .envelope = {0.002f, 0.06f, 0.08f},
             .timbre = &METAL});
}

void ConverterWorking(Track& t)
{
    // The wobble at 2 Hz, the noise pulse at 4 Hz and the clanks at every 0.5 s all fit the 2 s
    // loop and share one beat.
    Drone(t, 60.0f, ENGINE, 0.3f, 2.0f, 0.3f);
    LoopNoise(t, Filter::Mode::BandPass, 450.0f, 0.9f, 0.35f, 170,
              [](float s) { return 0.8f + 0.2f * std::sin(TAU * 4.0f * s); });
    for (int i = 0; i < 4; ++i) // the press clanks on every half second
        Tone(t, {.start = 0.5f * static_cast<float>(i),
                 .duration = 0.35f,
                 .frequency = i % 2 ? 240.0f : 200.0f,
                 .amplitude = 0.2f,
                 .envelope = {0.002f, 0.06f, 0.1f},
                 .timbre = &METAL});
}

void Whoosh(Track& t, bool rising)
{
    float from = rising ? 400.0f : 2600.0f;
    float to = rising ? 2600.0f : 400.0f;
    Noise(t, {.duration = t.Seconds(),
              .amplitude = 0.8f,
              .envelope = {t.Seconds() * 0.45f, 0.0f, t.Seconds() * 0.5f},
              .mode = Filter::Mode::BandPass,
              .cutoff = from,
              .endCutoff = to,
              .q = 1.4f,
              .seed = rising ? 180u : 181u});
    // When rising, the chime comes at 0.165 s, after the noise has peaked; when falling, it opens
    // the sound with a lower note.
    Tone(t, {.start = rising ? t.Seconds() * 0.55f : 0.0f,
             .duration = 0.12f,
             .frequency = rising ? Note(15) : Note(8),
             .amplitude = 0.15f,
             .envelope = {0.003f, 0.04f, 0.04f},
             .timbre = &BELL});
}

void UpgradeBuy(Track& t)
{
    Tone(t, {.duration = 0.2f,
             .frequency = Note(15),
             .amplitude = 0.35f,
             .envelope = {0.003f, 0.09f, 0.05f},
             .timbre = &BELL});
    // Seven semitones above the first note, a fifth, from about 1047 to 1568 Hz. The noise below
    // starts with it and adds sparkle.
    Tone(t, {.start = 0.09f,
             .duration = 0.4f,
             .frequency = Note(22),
             .amplitude = 0.4f,
             .envelope = {0.003f, 0.14f, 0.12f},
             .timbre = &BELL});
    Noise(t, {.start = 0.09f,
              .duration = 0.35f,
              .amplitude = 0.12f,
              .envelope = {0.01f, 0.12f, 0.1f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 4000.0f,
              .q = 2.0f,
              .seed = 190});
}

void NoMoney(Track& t)
{
    for (int i = 0; i < 2; ++i)
        Tone(t, {.start = 0.14f * static_cast<float>(i),
                 .duration = 0.16f,
                 .frequency = i == 0 ? 220.0f : 196.0f,
                 .amplitude = 0.45f,
                 .envelope = {0.004f, 0.06f, 0.05f},
                 .timbre = &SOFT});
}

void Click(Track& t, float hz)
{
    // Falls to 70 percent of hz, as from 1000 to 700 Hz, over the whole track. The 0.018 s decay
    // makes it a tick rather than a note.
    Tone(t, {.duration = t.Seconds(),
             .frequency = hz,
             .endFrequency = hz * 0.7f,
             .amplitude = 0.5f,
             .envelope = {0.001f, 0.018f, 0.02f},
             .timbre = &SOFT});
    Noise(t, {.duration = 0.02f,
              .amplitude = 0.15f,
              .envelope = {0.001f, 0.004f, 0.01f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 3000.0f,
              .q = 1.0f,
              .seed = 200});
}

void LevelFinish(Track& t)
{
    // A bright little fanfare: C, E, G then the full chord, held with a soft vibrato.
    const int run[] = {3, 7, 10};
    for (int i = 0; i < 3; ++i)
        Tone(t, {.start = 0.13f * static_cast<float>(i),
                 .duration = 0.22f,
                 .frequency = Note(run[i]),
                 .amplitude = 0.22f,
                 .envelope = {0.01f, 0.0f, 0.08f},
                 .timbre = &BRASS});
    // 15 is the C an octave above 3. The vibrato of 0.4 percent sways C5 by about 2 Hz, and it
    // sends these notes down the slower path in Tone.
    for (int n : {3, 7, 10, 15})
        Tone(t, {.start = 0.42f,
                 .duration = 1.7f,
                 .frequency = Note(n),
                 .amplitude = 0.16f,
                 .envelope = {0.03f, 0.0f, 0.9f},
                 .timbre = &BRASS,
                 .vibratoRate = 5.0f,
                 .vibratoDepth = 0.004f});
    Tone(t, {.start = 0.42f,
             .duration = 1.7f,
             .frequency = Note(-9),
             .amplitude = 0.25f,
             .envelope = {0.03f, 0.8f, 0.8f},
             .timbre = &SOFT});
    Noise(t, {.start = 0.42f,
              .duration = 1.0f,
              .amplitude = 0.04f,
              .envelope = {0.01f, 0.3f, 0.4f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 5000.0f,
              .q = 2.0f,
              .seed = 210});
}

void PourFuel(Track& t)
{
    Noise(t, {.duration = t.Seconds(),
              .amplitude = 0.35f,
              .envelope = {0.05f, 0.0f, 0.2f},
              .mode = Filter::Mode::LowPass,
              .cutoff = 700.0f,
              .q = 0.7f,
              .seed = 220});
    std::mt19937 rng(221);
    std::uniform_real_distribution<float> pitch(180.0f, 320.0f);
    for (int i = 0; i < 9; ++i) // glugs
    {
        // Drawn once per glug, since both ends of the glide depend on it: 200 Hz would rise to
        // 360.
        float f = pitch(rng);
        // A glug lasts 0.06 s and the next starts 0.08 s after it, leaving 0.02 s gaps. The ninth
        // ends at 0.72 s of 0.8.
        Tone(t, {.start = 0.02f + 0.08f * static_cast<float>(i),
                 .duration = 0.06f,
                 .frequency = f,
                 .endFrequency = f * 1.8f,
                 .amplitude = 0.4f,
                 .envelope = {0.004f, 0.0f, 0.03f},
                 .timbre = &SINE});
    }
}

void RockPickup(Track& t)
{
    Tone(t, {.duration = 0.18f,
             .frequency = 150.0f,
             .amplitude = 0.45f,
             .envelope = {0.002f, 0.04f, 0.05f},
             .timbre = &SOFT});
    Tone(t, {.duration = 0.12f,
             .frequency = 410.0f,
             .amplitude = 0.2f,
             .envelope = {0.002f, 0.025f, 0.04f},
             .timbre = &SINE});
    Noise(t, {.duration = 0.08f,
              .amplitude = 0.35f,
              .envelope = {0.001f, 0.02f, 0.03f},
              .mode = Filter::Mode::BandPass,
              .cutoff = 900.0f,
              .q = 1.0f,
              .seed = 230});
}

// [Recipe table] names match the game's sound types; a few have variants ("_2", "_3").
const std::vector<Recipe>& Recipes()
{
    // Built on the first call and never changed, so pointers into it from FindRecipe stay valid.
    // Columns are name, seconds, loop, peak, topCutoff and recipe. Loops rely on the seconds given
    // here: changing them can put a noise shape off whole cycles.
    static const std::vector<Recipe> recipes = {
        {"MusicSceneAmbient", 16.0f, true, 0.55f, 5000.0f, MusicAmbient},
        {"LoaderTurnOn", 1.4f, false, 0.7f, 3000.0f, LoaderTurnOn},
        {"LoaderIdle", 1.0f, true, 0.45f, 2500.0f, LoaderIdle},
        {"LoaderDrive", 1.0f, true, 0.55f, 3000.0f, LoaderDrive},
        {"BoerTurnOn", 1.5f, false, 0.7f, 4000.0f, BoerTurnOn},
        {"BoerIdle", 1.0f, true, 0.5f, 3500.0f, BoerIdle},
        {"BoerTurnOff", 1.3f, false, 0.65f, 3500.0f, BoerTurnOff},
        {"BoerSawingIdle", 1.0f, true, 0.5f, 4000.0f, BoerSawingIdle},
        {"BoerFuelLow", 1.0f, true, 0.5f, 0.0f, BoerFuelLow},
        {"RockTakeOff", 0.35f, false, 0.7f, 6000.0f, [](Track& t) { RockCrack(t, 90, 1.0f); }},
        {"RockTakeOff_2", 0.35f, false, 0.7f, 6000.0f, [](Track& t) { RockCrack(t, 91, 0.85f); }},
        {"RockTakeOff_3", 0.35f, false, 0.7f, 6000.0f, [](Track& t) { RockCrack(t, 92, 1.15f); }},
        {"WallBoom", 1.8f, false, 0.9f, 5000.0f, WallBoom},
        {"LoaderCollectSoftCurrency", 0.4f, false, 0.6f, 0.0f, CoinChime},
        {"LoaderCollectHardCurrency", 0.65f, false, 0.6f, 0.0f, GemChime},
        {"LoaderCollectFuel", 0.32f, false, 0.65f, 5000.0f, [](Track& t) { BarrelClunk(t, 1.0f); }},
        {"LoaderDropRocksConverter", 0.4f, false, 0.65f, 5000.0f, RocksDrop},
        {"LoaderBumped", 0.3f, false, 0.6f, 3000.0f, SoftBump},
        {"FuelSpawn", 0.42f, false, 0.55f, 0.0f, FuelSpawn},
        {"ConverterWorking", 2.0f, true, 0.5f, 4000.0f, ConverterWorking},
        {"UIUpgradeWindowShow", 0.3f, false, 0.45f, 6000.0f, [](Track& t) { Whoosh(t, true); }},
        {"UIUpgradeWindowHide", 0.3f, false, 0.45f, 6000.0f, [](Track& t) { Whoosh(t, false); }},
        {"UIUpgradeBuy", 0.5f, false, 0.6f, 7000.0f, UpgradeBuy},
        {"UIUpgradeBuyNoMoney", 0.32f, false, 0.55f, 0.0f, NoMoney},
        {"UIUpgradeChangeTab", 0.1f, false, 0.45f, 0.0f, [](Track& t) { Click(t, 1400.0f); }},
        {"UIClick", 0.08f, false, 0.45f, 0.0f, [](Track& t) { Click(t, 1000.0f); }},
        {"LevelFinish", 2.2f, false, 0.75f, 7000.0f, LevelFinish},
        {"LoaderDropFuel", 0.8f, false, 0.55f, 4000.0f, PourFuel},
        {"LoaderCollectResource", 0.22f, false, 0.55f, 5000.0f, RockPickup},
    };
    return recipes;
}

const Recipe* FindRecipe(std::string_view name)
{
    for (const Recipe& r : Recipes())
        if (name == r.name)
            return &r;
    return nullptr;
}
} // namespace

// [SoundSynth]

SoundSynth::SoundSynth(int sampleRate) : _sampleRate(sampleRate > 0 ? sampleRate : DEFAULT_SAMPLE_RATE) {}

// Returns the clip for a name, making it on the first request only. Later calls hand out the same
// object and thus the same clip id, so an AudioSystem uploads it once. An unknown name gives null
// and is not cached, so it warns on every request.
std::shared_ptr<const AudioClip> SoundSynth::Get(std::string_view name)
{
    if (auto it = _cache.find(name); it != _cache.end())
        return it->second;
    const Recipe* recipe = FindRecipe(name);
    if (!recipe)
    {
        Log::Warning("No synthesised sound is named '" + std::string(name) + "'");
        return nullptr;
    }
    Track track(_sampleRate, recipe->seconds, recipe->loop);
    recipe->make(track);
    // Softening comes before Finish, which sets the peak and the end fades; filtering afterwards
    // would change both.
    SoftenTop(track, recipe->topCutoff);
    auto clip = std::make_shared<const AudioClip>(recipe->name, _sampleRate, Finish(track, recipe->peak));
    _cache.emplace(recipe->name, clip);
    return clip;
}

bool SoundSynth::Has(std::string_view name) const
{
    return FindRecipe(name) != nullptr;
}

bool SoundSynth::IsLoop(std::string_view name) const
{
    const Recipe* recipe = FindRecipe(name);
    // False for an unknown name. The clip itself carries no loop mark, so whoever plays it has to
    // set looping on the source.
    return recipe && recipe->loop;
}

std::vector<std::string> SoundSynth::Names() const
{
    std::vector<std::string> names;
    for (const Recipe& r : Recipes())
        names.emplace_back(r.name);
    return names;
}
} // namespace engine
