// [SECTION] index: [Device] open, close, pause, listener -> [Voices] play, stop, time -> [Internals].
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine
{
namespace
{
ALCdevice* AsDevice(void* p)
{
    return static_cast<ALCdevice*>(p);
}
ALCcontext* AsContext(void* p)
{
    return static_cast<ALCcontext*>(p);
}

// Our world is left-handed with Z forward; OpenAL is right-handed with -Z forward.
void ToAl(Vec3 v, ALfloat out[3])
{
    // Flipping Z alone converts both directions and positions: (1, 2, 3) becomes (1, 2, -3).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

float ClampPitch(float pitch)
{
    return math::Clamp(pitch, AudioSystem::MIN_PITCH, AudioSystem::MAX_PITCH);
}
} // namespace

AudioSystem::AudioSystem(World& world, AudioSystemDesc desc) : _world(world), _desc(desc)
{
    // Voices must exist before OpenDevice, which gives them their sources. The count is fixed from
    // here on, so indices in handles stay in range, and a count of 0 or less still gives one
    // voice.
    _voices.resize(static_cast<std::size_t>(std::max(1, _desc.voiceCount)));
    if (_desc.openDevice)
        OpenDevice();
    else
        Log::Info("Sound runs silent: no device asked for");
    _world.SetService<AudioSystem>(this);
    // The callback captures this, so the destructor has to remove it before the object goes.
    // Unscaled time keeps voices running at normal speed when game time is slowed.
    _inputCallback =
        _world.AddPhaseCallback(Phase::Input, [this] { Advance(_world.GetTime().UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem()
{
    _world.RemovePhaseCallback(_inputCallback);
    // Another system may have registered since; only this one's own entry is cleared.
    if (_world.Service<AudioSystem>() == this)
        _world.SetService<AudioSystem>(nullptr);
    CloseDevice();
}

// [Device]

void AudioSystem::OpenDevice()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
    {
        Log::Warning("No sound device could be opened; sound runs silent");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE)
    {
        Log::Warning("The sound device gave no context; sound runs silent");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    _device = device;
    _context = context;
    _devicePauseSupported = alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE;
    // With the default settings a 3D sound keeps full gain up to 8 m, then follows 8 / (8 + 0.6 *
    // (d - 8)): 0.4 at 28 m and about 0.16 at 80 m, where it stops falling.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Clears old errors, so the first check in the loop sees only what alGenSources did.
    alGetError();
    for (Voice& voice : _voices)
    {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            break; // the device gives fewer sources than asked: the rest stay silent voices
        alSourcef(source, AL_REFERENCE_DISTANCE, _desc.referenceDistance);
        alSourcef(source, AL_ROLLOFF_FACTOR, _desc.rolloff);
        alSourcef(source, AL_MAX_DISTANCE, _desc.maxDistance);
        voice.source = source;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Sound device: ") + (name ? name : "unnamed"));
}

void AudioSystem::CloseDevice()
{
    if (!_device)
        return;
    // The AL calls below act on the current context, so this system's own must be current first.
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source.
    MakeCurrent();
    for (Voice& voice : _voices)
    {
        if (voice.source != 0)
        {
            ALuint source = voice.source;
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(1, &source);
            voice.source = 0;
        }
    }
    for (auto& [id, buffer] : _buffers)
    {
        ALuint b = buffer;
        alDeleteBuffers(1, &b);
    }
    _buffers.clear();
    // A context must not be current when it is destroyed, and the device closes only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(_context));
    alcCloseDevice(AsDevice(_device));
    _context = nullptr;
    _device = nullptr;
}

// Several worlds (tests) may each hold a system; OpenAL has one current context per process.
bool AudioSystem::MakeCurrent() const
{
    // No context means the system runs silent, and callers then skip their AL calls.
    if (!_context)
        return false;
    if (alcGetCurrentContext() != AsContext(_context))
        alcMakeContextCurrent(AsContext(_context));
    return true;
}

void AudioSystem::Pause()
{
    if (_paused)
        return;
    // Set before the device check, so Advance stops voice time in silent runs too.
    _paused = true;
    if (!MakeCurrent())
        return;
    if (_devicePauseSupported)
    {
        auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(
            alcGetProcAddress(AsDevice(_device), "alcDevicePauseSOFT"));
        if (pause)
        {
            pause(AsDevice(_device));
            return;
        }
    }
    // Without the extension each sounding source is paused by itself; alSourcePlay in Resume
    // continues a paused source from where it stopped.
    for (const Voice& voice : _voices)
        if (voice.playing && voice.source)
            alSourcePause(voice.source);
}

void AudioSystem::Resume()
{
    if (!_paused)
        return;
    _paused = false;
    if (!MakeCurrent())
        return;
    if (_devicePauseSupported)
    {
        auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(AsDevice(_device), "alcDeviceResumeSOFT"));
        if (resume)
        {
            resume(AsDevice(_device));
            return;
        }
    }
    for (const Voice& voice : _voices)
        if (voice.playing && voice.source)
            alSourcePlay(voice.source);
}

void AudioSystem::SetMasterVolume(float volume)
{
    // Stored even when silent. Idle voices need no update, as Play applies the gain afresh.
    _masterVolume = math::Clamp01(volume);
    if (!MakeCurrent())
        return;
    for (const Voice& voice : _voices)
        if (voice.playing)
            ApplyGain(voice);
}

void AudioSystem::SetListener(Vec3 position, Quat rotation)
{
    _listenerPosition = position;
    if (!MakeCurrent())
        return;
    ALfloat p[3];
    ToAl(position, p);
    ALfloat orientation[6];
    // OpenAL takes the orientation as six floats, the forward vector followed by the up vector.
    ToAl(rotation * math::FORWARD, orientation);
    ToAl(rotation * math::UP, orientation + 3);
    alListenerfv(AL_POSITION, p);
    alListenerfv(AL_ORIENTATION, orientation);
}

// [Voices]

VoiceHandle AudioSystem::Play(const VoiceDesc& desc)
{
    if (!desc.clip || desc.clip->SampleCount() == 0)
        return {};
    int index = FreeVoiceIndex();
    if (index < 0)
    {
        // Reached only when every voice is playing a loop, as FreeVoiceIndex otherwise offers a
        // one-shot. The warning comes once in the system's life.
        if (!_warnedFull)
            Log::Warning("Every sound voice is busy; a sound was dropped");
        _warnedFull = true;
        return {};
    }
    Voice& voice = _voices[static_cast<std::size_t>(index)];
    // Release raises the generation, so the handle of the sound cut off here goes stale and cannot
    // stop or move the new one.
    if (voice.playing)
        Release(voice); // a one-shot voice taken over
    voice.clip = desc.clip;
    voice.pitch = ClampPitch(desc.pitch);
    voice.volume = std::max(0.0f, desc.volume);
    voice.loop = desc.loop;
    voice.spatial = desc.spatial;
    voice.played = 0.0;
    voice.startedAt = _clock;
    voice.playing = true;

    if (voice.source && MakeCurrent())
    {
        ALuint source = voice.source;
        // OpenAL does not accept a new buffer on a playing or paused source, so the source is
        // stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(*desc.clip)));
        alSourcei(source, AL_LOOPING, desc.loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_PITCH, voice.pitch);
        // A 2D sound sits at the origin relative to the listener, so moving or turning the
        // listener does not change it.
        alSourcei(source, AL_SOURCE_RELATIVE, desc.spatial ? AL_FALSE : AL_TRUE);
        ALfloat p[3] = {0.0f, 0.0f, 0.0f};
        if (desc.spatial)
            ToAl(desc.position, p);
        alSourcefv(source, AL_POSITION, p);
        ApplyGain(voice);
        alSourcePlay(source);
        // A refusal is only logged: the handle stays valid and the voice still keeps time by the
        // clock.
        if (ALenum error = alGetError(); error != AL_NO_ERROR)
            Log::Warning("The sound device refused to play '" + desc.clip->Name() + "'");
    }
    return {static_cast<std::uint32_t>(index), voice.generation};
}

void AudioSystem::Stop(VoiceHandle handle)
{
    if (Voice* voice = Find(handle))
        Release(*voice);
}

void AudioSystem::StopAll()
{
    for (Voice& voice : _voices)
        if (voice.playing)
            Release(voice);
}

bool AudioSystem::IsPlaying(VoiceHandle handle) const
{
    return Find(handle) != nullptr;
}

void AudioSystem::SetPosition(VoiceHandle handle, Vec3 position)
{
    Voice* voice = Find(handle);
    // A 2D voice ignores positions, which would otherwise act as an offset from the listener.
    if (!voice || !voice->spatial || !voice->source || !MakeCurrent())
        return;
    ALfloat p[3];
    ToAl(position, p);
    alSourcefv(voice->source, AL_POSITION, p);
}

void AudioSystem::SetPitch(VoiceHandle handle, float pitch)
{
    Voice* voice = Find(handle);
    if (!voice)
        return;
    voice->pitch = ClampPitch(pitch);
    if (voice->source && MakeCurrent())
        alSourcef(voice->source, AL_PITCH, voice->pitch);
}

void AudioSystem::SetVolume(VoiceHandle handle, float volume)
{
    Voice* voice = Find(handle);
    if (!voice)
        return;
    voice->volume = std::max(0.0f, volume);
    if (MakeCurrent())
        ApplyGain(*voice);
}

int AudioSystem::ActiveVoiceCount() const
{
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.playing; }));
}

void AudioSystem::Advance(float seconds)
{
    if (_paused || seconds <= 0.0f)
        return;
    _clock += seconds;
    for (Voice& voice : _voices)
    {
        if (!voice.playing)
            continue;
        // Measured in clip seconds: at pitch 2, a 2 s clip is done after 1 s. A pitch change
        // therefore affects only the time still to come.
        voice.played += static_cast<double>(seconds) * voice.pitch;
        if (!voice.loop && voice.played >= voice.clip->Length())
            Release(voice);
    }
}

void AudioSystem::PlayingVoices(std::vector<VoiceHandle>& out) const
{
    for (std::size_t i = 0; i < _voices.size(); ++i)
        if (_voices[i].playing)
            out.push_back({static_cast<std::uint32_t>(i), _voices[i].generation});
}

std::optional<DeviceVoiceInfo> AudioSystem::InspectDeviceVoice(VoiceHandle handle) const
{
    const Voice* voice = Find(handle);
    if (!voice || !voice->source || !MakeCurrent())
        return std::nullopt;
    DeviceVoiceInfo info;
    ALint state = 0, relative = 0, looping = 0;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    alGetSourcei(voice->source, AL_SOURCE_RELATIVE, &relative);
    alGetSourcei(voice->source, AL_LOOPING, &looping);
    ALfloat p[3] = {0.0f, 0.0f, 0.0f};
    alGetSourcefv(voice->source, AL_POSITION, p);
    alGetSourcef(voice->source, AL_PITCH, &info.pitch);
    alGetSourcef(voice->source, AL_GAIN, &info.gain);
    info.playing = state == AL_PLAYING || state == AL_PAUSED;
    info.spatial = relative == AL_FALSE;
    info.looping = looping == AL_TRUE;
    info.position = {p[0], p[1], -p[2]};
    return info;
}

// [Internals]

AudioSystem::Voice* AudioSystem::Find(VoiceHandle handle)
{
    // A default handle has the highest index and fails here. The generation check below rejects
    // handles of voices that ended or were reused.
    if (handle.index >= _voices.size())
        return nullptr;
    Voice& voice = _voices[handle.index];
    return voice.playing && voice.generation == handle.generation ? &voice : nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceHandle handle) const
{
    return const_cast<AudioSystem*>(this)->Find(handle);
}

// A free voice, else the oldest one-shot (a looped sound is never cut off by a newcomer).
int AudioSystem::FreeVoiceIndex() const
{
    // startedAt comes from _clock, so sounds begun between two Advance calls tie and the lowest
    // index is taken; -1 remains when all voices loop.
    int oldest = -1;
    for (std::size_t i = 0; i < _voices.size(); ++i)
    {
        const Voice& voice = _voices[i];
        if (!voice.playing)
            return static_cast<int>(i);
        if (!voice.loop &&
            (oldest < 0 || voice.startedAt < _voices[static_cast<std::size_t>(oldest)].startedAt))
            oldest = static_cast<int>(i);
    }
    return oldest;
}

void AudioSystem::Release(Voice& voice)
{
    // Clears the voice's state before the device work, so ending a sound works without a device.
    // Raising the generation turns every handle given out for it stale.
    voice.playing = false;
    voice.clip.reset();
    ++voice.generation;
    if (voice.source && MakeCurrent())
    {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
    }
}

std::uint32_t AudioSystem::BufferFor(const AudioClip& clip)
{
    // Clips built separately have different ids, so a later one does not pick up another's
    // samples. A buffer stays until CloseDevice, and replays share one upload.
    auto it = _buffers.find(clip.Id());
    if (it != _buffers.end())
        return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip.Samples();
    // alBufferData copies the samples and takes their size in bytes: 22050 samples are 44100.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR)
        Log::Warning("The sound device refused the clip '" + clip.Name() + "'");
    _buffers.emplace(clip.Id(), buffer);
    return buffer;
}

void AudioSystem::ApplyGain(const Voice& voice)
{
    if (voice.source)
        alSourcef(voice.source, AL_GAIN, voice.volume * _masterVolume);
}
} // namespace engine
