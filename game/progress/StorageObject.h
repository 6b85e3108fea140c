#pragma once
#include <memory>
#include <string>

#include "game/progress/IStoragable.h"
#include "game/progress/LoadStorageDataCommand.h"
#include "game/progress/SaveStorageDataCommand.h"
#include "game/progress/StorageData.h"

namespace game
{
// Owns one record and reads and writes it through short-lived storage commands.
class StorageObject : public IStoragable
{
public:
    // Derived classes with their own Construct forward the two factories here.
    void Construct(LoadStorageDataCommand::Factory& loadCommandFactory,
                   SaveStorageDataCommand::Factory& saveCommandFactory);

    StorageData* GetStorageData() const override { return _storageData.get(); }
    void SetStorageData(std::unique_ptr<StorageData> data) override { _storageData = std::move(data); }

    void Save();
    void Load();

protected:
    explicit StorageObject(std::unique_ptr<StorageData> initial) : _storageData(std::move(initial)) {}
    virtual void OnComplete(ICommand& command, bool result);

private:
    void Run(ICommand& command);

    std::unique_ptr<StorageData> _storageData;
    LoadStorageDataCommand::Factory* _loadCommandFactory = nullptr;
    SaveStorageDataCommand::Factory* _saveCommandFactory = nullptr;
    int _completedHandler = 0;
};

// A storage object whose record is a T, kept under T's full type name.
template <class T> class TypedStorageObject : public StorageObject
{
public:
    TypedStorageObject() : StorageObject(std::make_unique<T>()) {}

    std::string Key() const override { return T::TYPE_NAME; }
    // Null when the record is not a T.
    T* ConcreteData() const { return dynamic_cast<T*>(GetStorageData()); }
};
} // namespace game
