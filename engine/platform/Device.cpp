/*
 * Plays vibration patterns and hands checked web addresses to the system. The constructor picks
 * one rumble function, the host's or SDL's, and hooks Advance into the world's Input phase;
 * Vibrate then loads a pattern, and later frames send its pulses as they come due. With no rumble
 * function the pulse list stays empty and Advance has nothing to do. Address opening shares no
 * playing state with the vibration: OpenUrl runs the static check first and calls the opener only
 * when it passes.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine
{
// [Vibration]

const std::vector<HapticPulse>& Device::Pattern(HapticPreset preset)
{
    // Short and soft for taps, longer and in rhythm for outcomes, as phone interfaces do.
    static const std::vector<HapticPulse> selection{{0.0f, 0.25f, 10}};
    static const std::vector<HapticPulse> light{{0.0f, 0.35f, 15}};
    static const std::vector<HapticPulse> medium{{0.0f, 0.6f, 25}};
    static const std::vector<HapticPulse> heavy{{0.0f, 1.0f, 40}};
    // With frames of 1/60 s the second pulse, due at 0.12 s, goes out on the eighth frame step, at
    // about 0.133 s.
    static const std::vector<HapticPulse> success{{0.0f, 0.5f, 20}, {0.12f, 0.8f, 30}};
    static const std::vector<HapticPulse> warning{{0.0f, 0.7f, 30}, {0.18f, 0.5f, 25}};
    static const std::vector<HapticPulse> failure{{0.0f, 0.8f, 30}, {0.1f, 0.8f, 30}, {0.2f, 1.0f, 45}};
    switch (preset)
    {
    case HapticPreset::Selection:
        return selection;
    case HapticPreset::Light:
        return light;
    case HapticPreset::Medium:
        return medium;
    case HapticPreset::Heavy:
        return heavy;
    case HapticPreset::Success:
        return success;
    case HapticPreset::Warning:
        return warning;
    case HapticPreset::Failure:
        return failure;
    }
    return light;
}

Device::Device(World& world, DeviceDesc desc) : _world(world), _desc(std::move(desc))
{
    // A host's rumble wins, so no SDL haptic device is opened beside it. If neither branch sets
    // _rumble, HasHaptics stays false.
    if (_desc.rumble)
        _rumble = _desc.rumble;
    else if (_desc.openHaptics)
        OpenHaptics();
    _world.SetService<Device>(this);
    _inputCallback =
        _world.AddPhaseCallback(Phase::Input, [this] { Advance(_world.GetTime().UnscaledDeltaTime()); });
}

Device::~Device()
{
    // The callback captures this and may play on the SDL device, so it is removed before that
    // device is closed.
    _world.RemovePhaseCallback(_inputCallback);
    // Another Device may have registered since; its entry must stay.
    if (_world.Service<Device>() == this)
        _world.SetService<Device>(nullptr);
    if (_haptic)
        SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    if (_hapticSubsystem)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Device::OpenHaptics()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
    {
        Log::Info(std::string("No vibration: ") + SDL_GetError());
        return;
    }
    // Set before the search for a device, so the destructor balances the start even when no motor
    // is found.
    _hapticSubsystem = true;
    if (SDL_NumHaptics() < 1)
        return;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (!haptic)
        return;
    if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0)
    {
        SDL_HapticClose(haptic);
        return;
    }
    _haptic = haptic;
    // The lambda keeps the raw handle, which stays open until the destructor closes it.
    _rumble = [haptic](float strength, int milliseconds)
    { SDL_HapticRumblePlay(haptic, strength, static_cast<Uint32>(milliseconds)); };
    Log::Info(std::string("Vibration: ") + (SDL_HapticName(0) ? SDL_HapticName(0) : "unnamed"));
}

void Device::Vibrate(HapticPreset preset)
{
    if (!_rumble)
        return;
    _pulses = Pattern(preset);
    _nextPulse = 0;
    _patternTime = 0.0f;
    Advance(0.0f); // the first pulse goes at once, not a frame late
}

void Device::Advance(float seconds)
{
    if (_nextPulse >= _pulses.size())
        return;
    _patternTime += seconds;
    // One long frame can send several pulses: for Failure, a 0.25 s frame after the start sends
    // both the 0.1 and the 0.2 pulse. The small tolerance lets a pulse through when the summed
    // frame times fall just short of its delay.
    while (_nextPulse < _pulses.size() && _pulses[_nextPulse].delay <= _patternTime + 1e-6f)
    {
        const HapticPulse& p = _pulses[_nextPulse++];
        _rumble(p.strength, p.milliseconds);
    }
}

const char* Device::VersionText()
{
    return QD_VERSION_TEXT;
}

// [Browser]

namespace
{
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool IsHostChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Host with an optional port: letters, digits, dots and dashes; no user name (a classic disguise).
bool IsHostAndPort(std::string_view authority)
{
    std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    // An '@' in the host fails here, and one after a colon fails the port check below. The
    // brackets of an IPv6 address are refused too.
    for (char c : host)
        if (!IsHostChar(c))
            return false;
    if (colon == std::string_view::npos)
        return true;
    std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5)
        return false;
    for (char c : port)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}
// For the log: a refused address may hold anything, so unprintable bytes become '?'.
std::string Printable(std::string_view text)
{
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return out;
}
} // namespace

bool Device::IsOpenableUrl(std::string_view url)
{
    if (url.empty() || url.size() > MAX_URL_LENGTH)
        return false;
    for (char c : url)
    {
        const auto u = static_cast<unsigned char>(c);
        // Printable ASCII only (anything else must come percent-encoded); no quotes, angle
        // brackets or backslashes that could break out of an argument.
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`')
            return false;
    }
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    std::string_view rest = url.substr(schemeLength);
    // Without a path, query or fragment the whole rest is taken; "host:8080/a" gives "host:8080".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return IsHostAndPort(authority);
}

bool Device::OpenUrl(std::string_view url)
{
    // SDL_OpenURL needs a terminated string, which a string_view does not promise.
    const std::string text(url);
    if (!IsOpenableUrl(url))
    {
        Log::Warning("Refused to open a web address that is not a plain http or https address: '" +
                     Printable(text) + "'");
        return false;
    }
    // The host's opener reports success as true, SDL_OpenURL as 0.
    const bool opened = _desc.urlOpener ? _desc.urlOpener(text) : SDL_OpenURL(text.c_str()) == 0;
    if (!opened)
        Log::Warning("The system could not open the web address '" + text + "'");
    return opened;
}
} // namespace engine
