/*
 * Plays sounds in a World and checks, frame by frame, which voices are still in use. The
 * AudioModes tests run both with a device and without one, so a sound's length must follow from
 * its clip, its pitch and the frames run, not from the device. Some go through AudioSource
 * components, others use the handles returned by AudioSystem::Play. Where a test has an
 * AudioSystem, it is created after the World it refers to and is therefore destroyed first. The
 * last tests look at what reaches the device, and at a world without audio.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

std::shared_ptr<const AudioClip> ToneClip(float seconds, int rate = 22050)
{
    // The number of samples sets the length: 0.5 s at 22050 a second gives 11025. Their value
    // plays no part in the checks.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 1000);
    return std::make_shared<const AudioClip>("test tone", rate, std::move(samples));
}

// Voices the device knows nothing about are left out, so the list can be shorter than the number
// of playing voices.
std::vector<DeviceVoiceInfo> DeviceVoices(const AudioSystem& audio)
{
    std::vector<VoiceHandle> handles;
    audio.PlayingVoices(handles);
    std::vector<DeviceVoiceInfo> out;
    for (VoiceHandle h : handles)
        if (auto info = audio.InspectDeviceVoice(h))
            out.push_back(*info);
    return out;
}

void RunSeconds(World& world, float seconds)
{
    // Rounds to the nearest whole frame, so 0.1 s gives 6. Plain truncation would lose a frame
    // whenever the division came out just under a whole number.
    for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5f); i < n; ++i)
        world.RunFrame(FRAME);
}

// Each test runs once with the null device of a headless run and once with no device at all: the
// game must behave the same either way.
class AudioModes : public ::testing::TestWithParam<bool>
{
protected:
    AudioSystemDesc Desc() const
    {
        AudioSystemDesc desc;
        desc.openDevice = GetParam();
        return desc;
    }
};
} // namespace

TEST_P(AudioModes, LoopedAndOneShot3DSoundsWithPitchKeepTheirTimeAndTheOneShotIsReleased)
{
    World world;
    AudioSystem audio(world, Desc());
    EXPECT_EQ(audio.HasDevice(), GetParam());

    GameObject& camera = world.CreateObject("camera");
    camera.AddComponent<AudioListener>();
    GameObject& drill = world.CreateObject("drill");
    drill.GetTransform().SetPosition({4.0f, 0.0f, 10.0f});
    auto& hum = drill.AddComponent<AudioSource>();
    hum.SetSpatial(AudioSource::Spatial::ThreeD);
    hum.SetClip(ToneClip(0.5f));
    hum.SetLoop(true);
    hum.SetPitch(0.5f);
    hum.Play();

    GameObject& rock = world.CreateObject("rock");
    auto& crack = rock.AddComponent<AudioSource>();
    crack.SetSpatial(AudioSource::Spatial::ThreeD);
    crack.SetPitch(2.0f);
    crack.PlayOneShot(ToneClip(0.6f)); // 0.6 s at double speed: 0.3 s
    EXPECT_EQ(audio.ActiveVoiceCount(), 2);

    // The one-shot lasts 0.3 s. The checks fall at 0.25 s and, after the next call, at 0.35 s, one
    // on each side of its end.
    RunSeconds(world, 0.25f);
    EXPECT_TRUE(crack.IsPlaying());
    RunSeconds(world, 0.1f);
    EXPECT_FALSE(crack.IsPlaying());
    EXPECT_EQ(audio.ActiveVoiceCount(), 1) << "the one-shot's voice goes back after its clip length";

    // At half speed one pass of the 0.5 s clip takes 1 s, so this covers several passes.
    RunSeconds(world, 3.0f);
    EXPECT_TRUE(hum.IsPlaying()) << "a looped sound plays until stopped";
    hum.Stop();
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(audio.ActiveVoiceCount(), 0);
}

TEST_P(AudioModes, NonLoopedClipLastsItsLengthOverPitchAndPitchIsClamped)
{
    struct Case
    {
        float clipSeconds, pitch, expectedSeconds;
    };
    // The expected time is the clip length divided by the pitch after clamping, so the last two
    // rows use the limits instead of the pitch they ask for.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},
        {1.0f, 2.0f, 0.5f},
        {0.5f, 0.5f, 1.0f},
        {0.2f, 0.0f, 0.2f / AudioSystem::MIN_PITCH}, // a pitch of 0 would never end
        {2.0f, 40.0f, 2.0f / AudioSystem::MAX_PITCH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "clip " << c.clipSeconds << " pitch " << c.pitch);
        World world;
        AudioSystem audio(world, Desc());
        GameObject& o = world.CreateObject("o");
        auto& source = o.AddComponent<AudioSource>();
        source.SetClip(ToneClip(c.clipSeconds));
        source.SetPitch(c.pitch);
        source.Play();
        // Looks two frames before the expected end and one frame after it. For an expected 0.5 s,
        // that is frames 28 and 31 around an end at frame 30.
        RunSeconds(world, c.expectedSeconds - 2.0f * FRAME);
        EXPECT_TRUE(source.IsPlaying());
        RunSeconds(world, 3.0f * FRAME);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_P(AudioModes, PitchChangeWhilePlayingChangesTheRemainingTime)
{
    World world;
    AudioSystem audio(world, Desc());
    VoiceHandle voice = audio.Play({.clip = ToneClip(1.0f)});
    RunSeconds(world, 0.5f);
    audio.SetPitch(voice, 2.0f); // the remaining half second now takes a quarter
    // The checks at 0.2 s and 0.3 s after the change enclose the new end at 0.25 s. At the old
    // pitch the voice would still be playing at both.
    RunSeconds(world, 0.2f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    RunSeconds(world, 0.1f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_P(AudioModes, PauseHoldsTimeAndResumeContinues)
{
    World world;
    AudioSystem audio(world, Desc());
    VoiceHandle voice = audio.Play({.clip = ToneClip(0.5f)});
    RunSeconds(world, 0.3f);
    audio.Pause();
    // Only 0.2 s of the clip is left, so the voice would be long finished if frames counted while
    // paused. After Resume, 0.25 s is enough to end it.
    RunSeconds(world, 5.0f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Resume();
    RunSeconds(world, 0.25f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_P(AudioModes, BusyVoicesGiveWayOldestOneShotFirstButLoopsAreNeverCut)
{
    World world;
    AudioSystemDesc desc = Desc();
    desc.voiceCount = 3;
    AudioSystem audio(world, desc);
    VoiceHandle loop = audio.Play({.clip = ToneClip(0.5f), .loop = true});
    VoiceHandle first = audio.Play({.clip = ToneClip(2.0f)});
    // Puts a frame between the two one-shots, so that first is clearly the older one when a voice
    // has to be given up.
    world.RunFrame(FRAME);
    VoiceHandle second = audio.Play({.clip = ToneClip(2.0f)});
    VoiceHandle third = audio.Play({.clip = ToneClip(2.0f)}); // takes the oldest one-shot's voice
    EXPECT_TRUE(third.IsValid());
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(loop));

    // A stale handle names nothing: stopping it leaves the voice's new sound alone.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(third));

    audio.Stop(second);
    audio.Stop(third);
    // With the one-shots stopped, two more loops fill all three voices. A further one-shot then
    // finds nothing it may replace and gets an invalid handle.
    audio.Play({.clip = ToneClip(1.0f), .loop = true});
    audio.Play({.clip = ToneClip(1.0f), .loop = true});
    EXPECT_FALSE(audio.Play({.clip = ToneClip(1.0f)}).IsValid()) << "three loops hold every voice";
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST_P(AudioModes, SourcesStopWhenDisabledOrDestroyedAndRefuseEmptyClips)
{
    World world;
    AudioSystem audio(world, Desc());
    GameObject& a = world.CreateObject("a");
    auto& source = a.AddComponent<AudioSource>();
    source.SetClip(ToneClip(0.5f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(ToneClip(1.0f));
    EXPECT_EQ(audio.ActiveVoiceCount(), 2);
    // One source can hold several voices; disabling its object must release both the loop and the
    // one-shot.
    a.SetActive(false);
    EXPECT_EQ(audio.ActiveVoiceCount(), 0);

    a.SetActive(true);
    // Gives Destroy a playing voice to release. The count is read after a frame because Destroy
    // does not remove the object at once.
    source.Play();
    world.Destroy(a);
    world.RunFrame(FRAME);
    EXPECT_EQ(audio.ActiveVoiceCount(), 0);

    // A missing clip and a clip without samples are both refused with an invalid handle.
    EXPECT_FALSE(audio.Play({}).IsValid());
    EXPECT_FALSE(
        audio.Play({.clip = std::make_shared<const AudioClip>("empty", 22050, std::vector<std::int16_t>{})})
            .IsValid());
}

TEST_P(AudioModes, ListenerFollowsItsTransform)
{
    World world;
    AudioSystem audio(world, Desc());
    GameObject& rig = world.CreateObject("rig");
    GameObject& camera = world.CreateObject("camera", &rig.GetTransform());
    camera.GetTransform().SetLocalPosition({0.0f, 12.0f, -9.0f});
    camera.AddComponent<AudioListener>();
    rig.GetTransform().SetPosition({5.0f, 0.0f, 3.0f});
    world.RunFrame(FRAME);
    // The listener uses the world position: the local (0, 12, -9) under a rig at (5, 0, 3) gives
    // (5, 12, -6).
    Vec3 heard = audio.ListenerPosition();
    EXPECT_FLOAT_EQ(heard.x, 5.0f);
    EXPECT_FLOAT_EQ(heard.y, 12.0f);
    EXPECT_FLOAT_EQ(heard.z, -6.0f);
}

INSTANTIATE_TEST_SUITE_P(Device, AudioModes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param)
                         { return param.param ? std::string("NullDevice") : std::string("NoDevice"); });

TEST(AudioDevice, SourcesReachTheNullDeviceWithTheirPlacePitchAndVolume)
{
    World world;
    AudioSystem audio(world);
    ASSERT_TRUE(audio.HasDevice()) << "headless runs use OpenAL's null output";
    GameObject& drill = world.CreateObject("drill");
    drill.GetTransform().SetPosition({2.0f, 1.0f, 7.0f});
    auto& hum = drill.AddComponent<AudioSource>();
    hum.SetSpatial(AudioSource::Spatial::ThreeD);
    hum.SetClip(ToneClip(0.5f));
    hum.SetLoop(true);
    hum.SetPitch(0.5f);
    hum.SetVolume(0.8f);
    hum.Play();
    GameObject& ui = world.CreateObject("ui");
    auto& click = ui.AddComponent<AudioSource>();
    click.SetClip(ToneClip(0.2f));
    click.Play();
    world.RunFrame(FRAME);

    std::vector<DeviceVoiceInfo> voices = DeviceVoices(audio);
    ASSERT_EQ(voices.size(), 2u);
    // The order of the voices is not relied on; the spatial flag tells the drill's hum from the
    // click.
    const DeviceVoiceInfo& loop = voices[0].spatial ? voices[0] : voices[1];
    const DeviceVoiceInfo& flat = voices[0].spatial ? voices[1] : voices[0];
    EXPECT_TRUE(loop.playing);
    EXPECT_TRUE(loop.looping);
    EXPECT_FLOAT_EQ(loop.pitch, 0.5f);
    EXPECT_FLOAT_EQ(loop.gain, 0.8f);
    EXPECT_LT(math::Distance(loop.position, {2.0f, 1.0f, 7.0f}), 1e-5f);
    EXPECT_TRUE(flat.playing);
    EXPECT_FALSE(flat.spatial) << "a 2D sound sits on the listener";

    drill.GetTransform().SetPosition({-3.0f, 0.0f, 1.0f});
    world.RunFrame(FRAME);
    // Starts as false, so the check also fails if no spatial voice is found.
    bool moved = false;
    for (const DeviceVoiceInfo& info : DeviceVoices(audio))
        if (info.spatial)
            moved = math::Distance(info.position, {-3.0f, 0.0f, 1.0f}) < 1e-5f;
    EXPECT_TRUE(moved) << "a 3D sound follows its transform";

    hum.Stop();
    click.Stop();
    // Read without running a frame: Stop must release the voices at once.
    EXPECT_TRUE(DeviceVoices(audio).empty());
}

TEST(AudioSource, WithoutAnAudioSystemStaysQuiet)
{
    World world;
    GameObject& o = world.CreateObject("o");
    auto& source = o.AddComponent<AudioSource>();
    source.SetClip(ToneClip(1.0f));
    // No AudioSystem exists in this world, so both calls must start nothing, and the frame
    // afterwards must still run with the source present.
    source.Play();
    source.PlayOneShot(ToneClip(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    world.RunFrame(FRAME);
}
