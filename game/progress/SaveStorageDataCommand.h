#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "game/progress/AbstractCommand.h"

namespace game
{
class IStoragable;
class Storage;

// Writes one storable's record to the store; completes inside Execute.
class SaveStorageDataCommand : public AbstractCommand
{
public:
    using Factory = engine::di::Factory<std::unique_ptr<SaveStorageDataCommand>, IStoragable&>;

    explicit SaveStorageDataCommand(IStoragable& storagable) : _storagable(storagable) {}
    void Construct(Storage& storage) { _storage = &storage; }

    void Execute() override;

private:
    IStoragable& _storagable;
    Storage* _storage = nullptr;
};
} // namespace game
