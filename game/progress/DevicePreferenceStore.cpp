/*
 * Passes each call to the engine's store with keys, values and defaults unchanged. Nothing is
 * cached here, so a read reflects whatever that store holds now, including changes made to it by
 * other code.
 */
#include "game/progress/DevicePreferenceStore.h"

#include "engine/platform/PreferenceStore.h"

namespace game
{
bool DevicePreferenceStore::HasKey(const std::string& key) const
{
    return _store.HasKey(key);
}

std::string DevicePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return _store.GetString(key, defaultValue);
}

void DevicePreferenceStore::SetString(const std::string& key, const std::string& value)
{
    _store.SetString(key, value);
}

int DevicePreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    return _store.GetInt(key, defaultValue);
}

void DevicePreferenceStore::SetInt(const std::string& key, int value)
{
    _store.SetInt(key, value);
}

void DevicePreferenceStore::DeleteKey(const std::string& key)
{
    _store.DeleteKey(key);
}
} // namespace game
