#pragma once
// [SECTION] AudioSystem: the sound device, a fixed set of voices, the listener.
//
// A world service (World::Service<AudioSystem>()). It opens the default OpenAL device; when no
// device opens, or when asked for none, it runs silent: every call still works and voices still
// keep time, so headless runs behave like real ones. A voice's time follows the world's frame
// clock (unscaled), not the device, which keeps tests deterministic: a non-looped voice ends after
// its clip length divided by its pitch. The system must be destroyed before its World.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine
{
class World;

struct AudioSystemDesc
{
    bool openDevice = true;         // false: no device at all (silent)
    int voiceCount = 32;            // simultaneous sounds
    float referenceDistance = 8.0f; // metres at which a 3D sound plays at full volume
    float rolloff = 0.6f;           // how fast 3D sounds fade beyond the reference distance
    float maxDistance = 80.0f;      // metres beyond which a 3D sound no longer fades
};

// Names one voice; knows when the voice has been reused.
struct VoiceHandle
{
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;
    bool IsValid() const { return index != 0xFFFFFFFFu; }
    bool operator==(const VoiceHandle&) const = default;
};

struct VoiceDesc
{
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool spatial = false; // 3D at `position`; otherwise 2D (heard the same anywhere)
    Vec3 position{0.0f};
};

// What the device itself holds for a voice (for checks and diagnostics), in world terms.
struct DeviceVoiceInfo
{
    bool playing = false; // the device is playing (or holding, while paused) the voice's clip
    bool spatial = false;
    Vec3 position{0.0f};
    float pitch = 1.0f;
    float gain = 1.0f;
    bool looping = false;
};

class AudioSystem
{
public:
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 4.0f;

    explicit AudioSystem(World& world, AudioSystemDesc desc = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a real device is open (the null device of a headless run counts as real).
    bool HasDevice() const { return _device != nullptr; }

    // [Voices] An invalid handle when the clip is missing or empty, or no voice can be had.
    VoiceHandle Play(const VoiceDesc& desc);
    void Stop(VoiceHandle voice);
    bool IsPlaying(VoiceHandle voice) const;
    void SetPosition(VoiceHandle voice, Vec3 position);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetVolume(VoiceHandle voice, float volume);
    void StopAll();
    int ActiveVoiceCount() const;
    int VoiceCapacity() const { return static_cast<int>(_voices.size()); }
    // Appends the handles of every playing voice (diagnostics).
    void PlayingVoices(std::vector<VoiceHandle>& out) const;
    // Nothing when silent or when the handle names no playing voice.
    std::optional<DeviceVoiceInfo> InspectDeviceVoice(VoiceHandle voice) const;

    // [Listener] the point the world is heard from (the camera, usually).
    void SetListener(Vec3 position, Quat rotation);
    Vec3 ListenerPosition() const { return _listenerPosition; }

    // [Device] pause and resume everything (the app going to the background); time stands still
    // for paused voices.
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _masterVolume; }

    // Advances voice time by `seconds`; the world calls it at the start of each frame.
    void Advance(float seconds);

private:
    struct Voice
    {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 1;
        std::uint32_t source = 0; // the device's source name; 0 when silent
        double played = 0.0;      // seconds of the clip played so far
        double startedAt = 0.0;   // system clock when it began (to pick a voice to reuse)
        float pitch = 1.0f;
        float volume = 1.0f;
        bool playing = false;
        bool loop = false;
        bool spatial = false;
    };

    void OpenDevice();
    void CloseDevice();
    bool MakeCurrent() const;
    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    int FreeVoiceIndex() const;
    void Release(Voice& voice);
    std::uint32_t BufferFor(const AudioClip& clip);
    void ApplyGain(const Voice& voice);

    World& _world;
    AudioSystemDesc _desc;
    int _inputCallback = 0;
    void* _device = nullptr;  // ALCdevice*
    void* _context = nullptr; // ALCcontext*
    bool _devicePauseSupported = false;
    std::vector<Voice> _voices;
    std::unordered_map<std::uint64_t, std::uint32_t> _buffers; // clip id -> device buffer
    Vec3 _listenerPosition{0.0f};
    double _clock = 0.0;
    float _masterVolume = 1.0f;
    bool _paused = false;
    bool _warnedFull = false;
};
} // namespace engine
