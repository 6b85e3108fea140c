/*
 * Makes each sound the synthesiser lists and judges its samples, then checks clip lengths, loop
 * flags, names, caching and the answer to an unknown name. Measure reduces a clip to level
 * figures, while SmoothedLoop, Bend and SharpestBend form a chain that compares the curve at the
 * loop point with the curve further off. Each test builds its own SoundSynth, so cache counts
 * start from nothing.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundSynth.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
// mean and rms are fractions of full scale, while peak stays in raw sample steps.
struct Stats
{
    double rms = 0.0, mean = 0.0;
    int peak = 0;
    std::size_t nearFull = 0; // samples at or beyond 97% of full scale
};

// The clip must not be empty, since both averages divide by its size; the caller asserts that
// first. Samples are widened to int before std::abs, so -32768 gives 32768, which 16 bits could
// not hold. The limit 31784 is 0.97 x 32767 rounded up.
Stats Measure(const std::vector<std::int16_t>& s)
{
    Stats st;
    double sum = 0.0, sq = 0.0;
    for (std::int16_t v : s)
    {
        sum += v;
        sq += static_cast<double>(v) * v;
        st.peak = std::max(st.peak, std::abs(static_cast<int>(v)));
        if (std::abs(static_cast<int>(v)) >= 31784)
            ++st.nearFull;
    }
    st.mean = sum / static_cast<double>(s.size()) / 32767.0;
    st.rms = std::sqrt(sq / static_cast<double>(s.size())) / 32767.0;
    return st;
}

// The clip played round and round, smoothed over 11 samples: what is left is the body of the
// sound, in which a jump at the loop point stands out as a sharp bend.
std::vector<int> SmoothedLoop(const std::vector<std::int16_t>& s)
{
    const std::size_t n = s.size();
    std::vector<int> out(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        int sum = 0;
        // The window runs from i - 5 to i + 5. Adding n before taking 5 away keeps the unsigned
        // index from wrapping: at i = 0 and k = 0 it reads sample n - 5.
        for (std::size_t k = 0; k < 11; ++k)
            sum += s[(i + n + k - 5) % n];
        out[i] = sum / 11;
    }
    return out;
}

// The second difference around sample i, with neighbours taken round the loop. A straight slope
// such as 10, 20, 30 gives 0; a peak such as 10, 20, 10 gives 20.
int Bend(const std::vector<int>& s, std::size_t i)
{
    const std::size_t n = s.size();
    return std::abs(s[(i + 1) % n] - 2 * s[i % n] + s[(i + n - 1) % n]);
}

// The sharpest bend within `from`..`to` samples of the loop point, on both sides of it.
int SharpestBend(const std::vector<int>& s, std::size_t from, std::size_t to)
{
    int sharpest = 0;
    // k counts forward from the first sample and size() - 1 - k back from the last, so `to` must
    // stay below the size or the unsigned subtraction wraps.
    for (std::size_t k = from; k <= to; ++k)
        sharpest = std::max({sharpest, Bend(s, s.size() - 1 - k), Bend(s, k)});
    return sharpest;
}
} // namespace

TEST(SoundSynth, EveryGameSoundIsAudibleUnclippedAndClickFree)
{
    SoundSynth synth;
    for (const std::string& name : synth.Names())
    {
        SCOPED_TRACE(name);
        auto clip = synth.Get(name);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->Samples();
        ASSERT_GT(s.size(), 100u);
        EXPECT_EQ(clip->SampleRate(), SoundSynth::DEFAULT_SAMPLE_RATE);
        Stats st = Measure(s);
        EXPECT_GT(st.rms, 0.02) << "silent";
        EXPECT_LT(st.peak, 31784) << "too close to full scale";
        EXPECT_EQ(st.nearFull, 0u);
        EXPECT_LT(std::abs(st.mean), 0.01) << "offset from zero clicks at start and stop";
        if (synth.IsLoop(name))
        {
            const std::vector<int> body = SmoothedLoop(s);
            // A jump between the last and first samples reaches 5 smoothed samples on each side
            // and Bend looks one further, so 0..6 holds all of it and 20..400 none. The loop point
            // may bend twice as sharply as its surroundings, plus 16: with 30 nearby the limit is
            // 76.
            EXPECT_LE(SharpestBend(body, 0, 6), 2 * SharpestBend(body, 20, 400) + 16)
                << "the loop point clicks";
        }
        else
        {
            // A loop may start away from zero as long as its ends join, but a single shot comes
            // out of silence and returns to it. 400 is about 1.2% of full scale.
            EXPECT_LT(std::abs(s.front()), 400) << "starts with a click";
            EXPECT_LT(std::abs(s.back()), 400) << "ends with a click";
        }
    }
}

TEST(SoundSynth, ClipsHaveTheirLengthsAndTheLoopsAreTheLoopedSounds)
{
    struct Case
    {
        const char* name;
        float seconds;
        bool loop;
    };
    const Case cases[] = {
        {"MusicSceneAmbient", 16.0f, true},  {"LoaderIdle", 1.0f, true},
        {"LoaderDrive", 1.0f, true},         {"BoerIdle", 1.0f, true},
        {"BoerSawingIdle", 1.0f, true},      {"BoerFuelLow", 1.0f, true},
        {"ConverterWorking", 2.0f, true},    {"BoerTurnOn", 1.5f, false},
        {"WallBoom", 1.8f, false},           {"LoaderCollectSoftCurrency", 0.4f, false},
        {"UIUpgradeChangeTab", 0.1f, false}, {"LevelFinish", 2.2f, false},
    };
    SoundSynth synth;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto clip = synth.Get(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 1.0f / SoundSynth::DEFAULT_SAMPLE_RATE);
        EXPECT_EQ(synth.IsLoop(c.name), c.loop);
    }
}

TEST(SoundSynth, EverySoundTypeOfTheGameHasAClip)
{
    const char* names[] = {"MusicSceneAmbient",
                           "LoaderTurnOn",
                           "LoaderIdle",
                           "LoaderDrive",
                           "BoerTurnOn",
                           "BoerIdle",
                           "BoerTurnOff",
                           "BoerSawingIdle",
                           "BoerFuelLow",
                           "RockTakeOff",
                           "WallBoom",
                           "LoaderCollectSoftCurrency",
                           "LoaderCollectHardCurrency",
                           "LoaderCollectFuel",
                           "LoaderDropRocksConverter",
                           "LoaderBumped",
                           "FuelSpawn",
                           "ConverterWorking",
                           "UIUpgradeWindowShow",
                           "UIUpgradeWindowHide",
                           "UIUpgradeBuy",
                           "UIUpgradeBuyNoMoney",
                           "UIUpgradeChangeTab",
                           "LevelFinish",
                           "LoaderDropFuel",
                           "LoaderCollectResource"};
    SoundSynth synth;
    for (const char* name : names)
        EXPECT_TRUE(synth.Has(name)) << name;
}

TEST(SoundSynth, ClipsAreMadeOnFirstRequestAndKept)
{
    SoundSynth synth;
    EXPECT_EQ(synth.CachedCount(), 0u) << "making the synthesiser makes no sound yet";
    auto first = synth.Get("WallBoom");
    auto again = synth.Get("WallBoom");
    // Compares pointers, not samples: the second request must hand back the same clip.
    EXPECT_EQ(first, again);
    EXPECT_EQ(synth.CachedCount(), 1u);
    // Variants differ from one another, so a burst of cracks does not sound like a machine gun.
    EXPECT_NE(synth.Get("RockTakeOff")->Samples(), synth.Get("RockTakeOff_2")->Samples());
}

TEST(SoundSynth, UnknownNameGivesNoClipAndAWarning)
{
    SoundSynth synth;
    EXPECT_EQ(synth.Get("NoSuchSound"), nullptr);
    EXPECT_EQ(synth.CachedCount(), 0u);
    // Read after Get, so the warning is already logged; searching for the name alone leaves the
    // wording free.
    auto warnings = testsupport::LoggedWarnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("NoSuchSound") != std::string::npos; }));
}
