#pragma once
#include <string>

#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"

namespace game
{
class IPreferenceStore;

// The device's own switches (music, sound, vibration) and skin-claim counters, kept as integers in
// the preference store. The composition root hands it the store once at start; until then reads
// give the defaults and writes are dropped.
class LocalConfig
{
public:
    struct Keys
    {
        static constexpr const char* IS_MUSIC_ENABLED = "IsMusicEnabled";
        static constexpr const char* IS_SOUND_ENABLED = "IsSoundEnabled";
        static constexpr const char* IS_HAPTIC_ENABLED = "IsHapticEnabled";
        static constexpr const char* SKIN_CLAIM_PROGRESS = "SkinClaimProgress{0}_{1}";
    };

    static void SetStore(IPreferenceStore* store) { _store = store; }

    static bool IsMusicEnabled() { return ReadSwitch(Keys::IS_MUSIC_ENABLED); }
    static void SetIsMusicEnabled(bool value) { WriteSwitch(Keys::IS_MUSIC_ENABLED, value); }
    static bool IsSoundEnabled() { return ReadSwitch(Keys::IS_SOUND_ENABLED); }
    static void SetIsSoundEnabled(bool value) { WriteSwitch(Keys::IS_SOUND_ENABLED, value); }
    static bool IsHapticEnabled() { return ReadSwitch(Keys::IS_HAPTIC_ENABLED); }
    static void SetIsHapticEnabled(bool value) { WriteSwitch(Keys::IS_HAPTIC_ENABLED, value); }

    static int GetSkinClaimProgress(SkinModelType model, SkinPartType part);
    // Counts one more claim of that part.
    static void SetSkinClaimProgress(SkinModelType model, SkinPartType part);
    static std::string SkinClaimProgressKey(SkinModelType model, SkinPartType part);

private:
    static bool ReadSwitch(const char* key);
    static void WriteSwitch(const char* key, bool value);

    static inline IPreferenceStore* _store = nullptr;
};
} // namespace game
