#pragma once
#include <string>

#include "game/progress/IStoragable.h"

namespace game
{
class IPreferenceStore;

// Writes and reads the storage objects' records as indented JSON under their keys. One per run.
// A stored text that cannot be read is kept under the record's backup key and the record starts
// over from its default, so a damaged save never stops the game.
class Storage
{
public:
    static constexpr const char* BACKUP_SUFFIX = ".Backup";

    void Construct(IPreferenceStore& preferenceStore) { _preferenceStore = &preferenceStore; }

    void Save(IStoragable& storagable);
    void Load(IStoragable& storagable);
    bool HasKey(const std::string& key) const;

    // The record as it is written: two-space indentation, members in declared order.
    static std::string Serialize(const StorageData& data);

private:
    struct SerializerSettings
    {
        int indentation = 2;
    };

    void RecoverUnreadable(IStoragable& storagable, const std::string& text, const std::string& reason);

    IPreferenceStore* _preferenceStore = nullptr;
    SerializerSettings _serializerSettings;
};
} // namespace game
