#pragma once
// [SECTION] Device: the phone's vibration and the system browser.
//
// Vibration comes as presets, each a short pattern of pulses played on the world's frame clock; a
// new preset replaces what is left of the previous one. Without a vibration motor (or with SDL
// reporting none) presets do nothing. Web addresses open in the system browser only when they are
// plain http or https addresses; anything else is refused with a warning and never reaches the
// system. The device must be destroyed before its World.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class World;

enum class HapticPreset
{
    Selection,
    Light,
    Medium,
    Heavy,
    Success,
    Warning,
    Failure
};

struct HapticPulse
{
    float delay = 0.0f;    // seconds after the preset starts
    float strength = 0.5f; // 0..1
    int milliseconds = 20;
};

struct DeviceDesc
{
    bool openHaptics = true;
    // Stand-ins for the system (tests, other hosts): when set they replace SDL's rumble and
    // SDL_OpenURL.
    std::function<void(float strength, int milliseconds)> rumble;
    std::function<bool(const std::string& url)> urlOpener;
};

class Device
{
public:
    static constexpr std::size_t MAX_URL_LENGTH = 2048;

    explicit Device(World& world, DeviceDesc desc = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // [Vibration]
    static const std::vector<HapticPulse>& Pattern(HapticPreset preset);
    bool HasHaptics() const { return static_cast<bool>(_rumble); }
    void Vibrate(HapticPreset preset);
    std::size_t PendingPulses() const { return _pulses.size() - _nextPulse; }

    // The application's version ("0.1.0"), as the build set it.
    static const char* VersionText();

    // [Browser] true when the address was handed to the system browser.
    static bool IsOpenableUrl(std::string_view url);
    bool OpenUrl(std::string_view url);

private:
    void OpenHaptics();
    void Advance(float seconds);

    World& _world;
    DeviceDesc _desc;
    int _inputCallback = 0;
    void* _haptic = nullptr; // SDL_Haptic*
    bool _hapticSubsystem = false;
    std::function<void(float, int)> _rumble;
    std::vector<HapticPulse> _pulses; // the pattern playing
    std::size_t _nextPulse = 0;
    float _patternTime = 0.0f; // seconds since the pattern began
};
} // namespace engine
