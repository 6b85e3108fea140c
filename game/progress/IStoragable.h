#pragma once
#include <memory>
#include <string>

namespace game
{
class StorageData;

// Something whose record is kept under one key of the preference store.
class IStoragable
{
public:
    virtual ~IStoragable() = default;

    virtual std::string Key() const = 0;
    // The current record; null after a load that yielded no record.
    virtual StorageData* GetStorageData() const = 0;
    virtual void SetStorageData(std::unique_ptr<StorageData> data) = 0;
};
} // namespace game
