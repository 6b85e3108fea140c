/*
 * Checks which web addresses a Device agrees to open, how vibration presets become timed pulses,
 * and the form of the version text. Callbacks placed in a DeviceDesc take over from the system, so
 * the tests can see what a Device would have sent out. For vibration the path runs from Vibrate to
 * the rumble callback, with later pulses coming out as World::RunFrame advances time. The World is
 * declared before the Device built on it and so outlives it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

struct Pulse
{
    float at;
    float strength;
    int milliseconds;
};

// Keeps the pulses a Device plays, stamped with the world's unscaled time. The callback made by
// Desc holds this object's address, so a Recorder must stay in place and outlive the Device; the
// tests declare it first for that reason.
struct Recorder
{
    World* world;
    std::vector<Pulse> pulses;
    DeviceDesc Desc()
    {
        DeviceDesc desc;
        desc.rumble = [this](float strength, int ms) {
            pulses.push_back({static_cast<float>(world->GetTime().UnscaledTime()), strength, ms});
        };
        return desc;
    }
};
} // namespace

TEST(DeviceUrl, OnlyPlainHttpAndHttpsAddressesAreOpenable)
{
    struct Case
    {
        std::string url;
        bool openable;
    };
    // The accepted rows show that scheme case, a port, a query and a fragment do no harm. The
    // refused ones cover other schemes, a missing host, a user part, spaces, line breaks,
    // non-ASCII bytes and a port that is no number. The last row runs twelve characters past
    // MAX_URL_LENGTH: eight from the scheme and four from the ending.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.quarry.day", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/path#top", true},
        {"https://example.com:8443/a?b=c&d=%20e", true},
        {"", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"http:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https://exa mple.com", false},
        {" https://example.com", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://ex\xC3\xA4mple.com", false},
        {"https://example.com:port/", false},
        {"https://" + std::string(Device::MAX_URL_LENGTH, 'a') + ".com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::IsOpenableUrl(c.url), c.openable) << c.url.substr(0, 60);
}

TEST(DeviceUrl, RefusedAddressesNeverReachTheSystemAndAreWarnedAbout)
{
    World world;
    std::vector<std::string> opened;
    DeviceDesc desc;
    desc.openHaptics = false;
    desc.urlOpener = [&opened](const std::string& url)
    {
        opened.push_back(url);
        return true;
    };
    Device device(world, desc);
    EXPECT_TRUE(device.OpenUrl("https://example.com/rate"));
    EXPECT_FALSE(device.OpenUrl("file:///home/player/.ssh/id_rsa"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/rate"});
    auto warnings = testsupport::LoggedWarnings();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("file:///home"), std::string::npos);

    // An accepted address still depends on the opener: its false must come back through OpenUrl.
    DeviceDesc failing;
    failing.openHaptics = false;
    failing.urlOpener = [](const std::string&) { return false; };
    Device broken(world, failing);
    EXPECT_FALSE(broken.OpenUrl("https://example.com")) << "a system that cannot open it says so";
}

TEST(DeviceHaptics, PresetsPlayTheirPulsesOnTheFrameClock)
{
    struct Case
    {
        HapticPreset preset;
        std::size_t pulses;
    };
    const Case cases[] = {{HapticPreset::Selection, 1}, {HapticPreset::Light, 1},
                          {HapticPreset::Medium, 1},    {HapticPreset::Heavy, 1},
                          {HapticPreset::Success, 2},   {HapticPreset::Warning, 2},
                          {HapticPreset::Failure, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.preset));
        World world;
        Recorder recorder{&world, {}};
        Device device(world, recorder.Desc());
        ASSERT_TRUE(device.HasHaptics());
        world.RunFrame(FRAME);
        device.Vibrate(c.preset);
        ASSERT_EQ(recorder.pulses.size(), 1u) << "the first pulse is immediate";
        // Thirty frames of 1/60 second make half a second, so a pattern has to finish within that
        // time for its full count to be seen and nothing to stay pending.
        for (int i = 0; i < 30; ++i)
            world.RunFrame(FRAME);
        ASSERT_EQ(recorder.pulses.size(), c.pulses);
        const auto& pattern = Device::Pattern(c.preset);
        for (std::size_t i = 0; i < c.pulses; ++i)
        {
            // Delays count from the first pulse, not from the one before. Later pulses come out on
            // frames, so one may be up to a frame off: a delay of 0.11 falls between frame six
            // (0.100) and frame seven (0.117).
            EXPECT_NEAR(recorder.pulses[i].at - recorder.pulses[0].at, pattern[i].delay, FRAME + 1e-4f);
            EXPECT_GT(recorder.pulses[i].strength, 0.0f);
            EXPECT_LE(recorder.pulses[i].strength, 1.0f);
        }
        EXPECT_EQ(device.PendingPulses(), 0u);
    }
}

TEST(DeviceHaptics, ImpactsGrowFromSelectionToHeavyAndANewPresetReplacesTheRest)
{
    auto strength = [](HapticPreset p) { return Device::Pattern(p).front().strength; };
    EXPECT_LT(strength(HapticPreset::Selection), strength(HapticPreset::Light));
    EXPECT_LT(strength(HapticPreset::Light), strength(HapticPreset::Medium));
    EXPECT_LT(strength(HapticPreset::Medium), strength(HapticPreset::Heavy));

    World world;
    Recorder recorder{&world, {}};
    Device device(world, recorder.Desc());
    device.Vibrate(HapticPreset::Failure);
    device.Vibrate(HapticPreset::Light);
    for (int i = 0; i < 30; ++i)
        world.RunFrame(FRAME);
    // Failure plays one of its three pulses at once and Light adds its own, which makes two;
    // without the replacement there would be four.
    EXPECT_EQ(recorder.pulses.size(), 2u) << "the failure's later pulses were dropped";
}

TEST(DeviceHaptics, WithoutAMotorPresetsDoNothing)
{
    World world;
    DeviceDesc desc;
    desc.openHaptics = false;
    Device device(world, desc);
    EXPECT_FALSE(device.HasHaptics());
    device.Vibrate(HapticPreset::Heavy);
    world.RunFrame(FRAME);
    EXPECT_EQ(device.PendingPulses(), 0u);
}

TEST(DeviceHaptics, HeadlessSdlReportsNoMotorWithoutFailing)
{
    World world;
    Device device(world); // the real SDL path; CI machines have no vibration motor
    device.Vibrate(HapticPreset::Success);
    world.RunFrame(FRAME);
}

TEST(DeviceVersion, VersionTextIsThreeNumbers)
{
    const std::string version = Device::VersionText();
    int major = -1, minor = -1, patch = -1;
    char end = 0;
    // The %c catches text after the third number: 1.2.3 gives 3 conversions, but 1.2.3b gives 4
    // and 1.2 gives 2, so both fail.
    EXPECT_EQ(std::sscanf(version.c_str(), "%d.%d.%d%c", &major, &minor, &patch, &end), 3) << version;
    EXPECT_GE(major, 0);
}
