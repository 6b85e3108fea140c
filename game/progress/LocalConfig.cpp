/*
 * Maps on/off switches and per-part claim counters onto integer preferences, all through one
 * static store pointer that may still be null.
 */
#include "game/progress/LocalConfig.h"

#include "game/progress/IPreferenceStore.h"

namespace game
{
bool LocalConfig::ReadSwitch(const char* key)
{
    // A missing key counts as on; a stored value other than 1, such as 0 or 2, reads as off.
    return (_store ? _store->GetInt(key, 1) : 1) == 1;
}

void LocalConfig::WriteSwitch(const char* key, bool value)
{
    if (_store)
        _store->SetInt(key, value ? 1 : 0);
}

std::string LocalConfig::SkinClaimProgressKey(SkinModelType model, SkinPartType part)
{
    return "SkinClaimProgress" + EnumToString(model) + "_" + EnumToString(part);
}

int LocalConfig::GetSkinClaimProgress(SkinModelType model, SkinPartType part)
{
    return _store ? _store->GetInt(SkinClaimProgressKey(model, part), 0) : 0;
}

void LocalConfig::SetSkinClaimProgress(SkinModelType model, SkinPartType part)
{
    // Reads the current count and writes it plus one, so 2 becomes 3.
    if (_store)
        _store->SetInt(SkinClaimProgressKey(model, part), GetSkinClaimProgress(model, part) + 1);
}
} // namespace game
