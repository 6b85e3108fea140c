/*
 * Keeps strings and integers in one map, so a key holds one kind at a time; the setters and
 * DeleteKey raise the write count, reads leave it alone.
 */
#include "game/progress/MemoryPreferenceStore.h"

namespace game
{
bool MemoryPreferenceStore::HasKey(const std::string& key) const
{
    return _values.contains(key);
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = _values.find(key);
    // A key stored as the other kind reads as the default instead of letting std::get throw.
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second))
        return defaultValue;
    return std::get<std::string>(it->second);
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value)
{
    _values[key] = value;
    ++_writeCount;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<int>(it->second))
        return defaultValue;
    return std::get<int>(it->second);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value)
{
    _values[key] = value;
    ++_writeCount;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key)
{
    _values.erase(key);
    // Deleting an absent key still counts as a write.
    ++_writeCount;
}
} // namespace game
