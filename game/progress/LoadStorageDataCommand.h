#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "game/progress/AbstractCommand.h"

namespace game
{
class IStoragable;
class Storage;

// Reads one storable's record from the store; on a first start writes the default record instead.
class LoadStorageDataCommand : public AbstractCommand
{
public:
    using Factory = engine::di::Factory<std::unique_ptr<LoadStorageDataCommand>, IStoragable&>;

    explicit LoadStorageDataCommand(IStoragable& storagable) : _storagable(storagable) {}
    void Construct(Storage& storage) { _storage = &storage; }

    void Execute() override;

private:
    IStoragable& _storagable;
    Storage* _storage = nullptr;
};
} // namespace game
