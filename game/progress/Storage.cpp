/*
 * Turns a storable's record into JSON text for the preference store and back. Save writes the
 * record the storable holds now, while Load builds a new record and hands it over only when the
 * whole text was read. Failures while parsing or filling go to RecoverUnreadable, which ends in an
 * ordinary Save. Construct must supply the preference store before any of the member functions
 * that use it.
 */
#include "game/progress/Storage.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/progress/IPreferenceStore.h"
#include "game/progress/StorageData.h"

namespace game
{
std::string Storage::Serialize(const StorageData& data)
{
    return data.ToJson().dump(SerializerSettings{}.indentation);
}

void Storage::Save(IStoragable& storagable)
{
    QD_ASSERT(_preferenceStore, "storage has no preference store");
    const StorageData* data = storagable.GetStorageData();
    // A record-less storable has nothing to write; the stored text is left as it is.
    if (!data)
        return;
    _preferenceStore->SetString(storagable.Key(), data->ToJson().dump(_serializerSettings.indentation));
}

void Storage::Load(IStoragable& storagable)
{
    QD_ASSERT(_preferenceStore, "storage has no preference store");
    const StorageData* current = storagable.GetStorageData();
    QD_ASSERT(current, "a storable is loaded with a record to read into");
    const std::string text = _preferenceStore->GetString(storagable.Key());
    try
    {
        nlohmann::json parsed = nlohmann::json::parse(text);
        // A bare number or an array is valid JSON too and passes the parser, so it is turned away
        // here.
        if (!parsed.is_object())
            throw std::runtime_error("the text holds no record");
        // Filled apart from the current record, so a failure halfway leaves that one intact for
        // the recovery to take its default from.
        std::unique_ptr<StorageData> record = current->CreateDefault();
        record->ReadJson(parsed);
        storagable.SetStorageData(std::move(record));
    }
    catch (const std::exception& error)
    {
        RecoverUnreadable(storagable, text, error.what());
    }
}

bool Storage::HasKey(const std::string& key) const
{
    QD_ASSERT(_preferenceStore, "storage has no preference store");
    return _preferenceStore->HasKey(key);
}

void Storage::RecoverUnreadable(IStoragable& storagable, const std::string& text, const std::string& reason)
{
    const std::string backupKey = storagable.Key() + BACKUP_SUFFIX;
    engine::Log::Warning("storage: the record under \"" + storagable.Key() + "\" cannot be read (" + reason +
                         "); it is kept under \"" + backupKey + "\" and the default record is used");
    // Comes before the Save below, which overwrites the only other copy of the text. An earlier
    // backup under the same key is replaced.
    _preferenceStore->SetString(backupKey, text);
    storagable.SetStorageData(storagable.GetStorageData()->CreateDefault());
    Save(storagable);
}
} // namespace game
