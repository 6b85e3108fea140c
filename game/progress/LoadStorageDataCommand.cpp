/*
 * Picks between reading and writing by whether the storable's key is already stored, and reports
 * success on either path.
 */
#include "game/progress/LoadStorageDataCommand.h"

#include "game/progress/IStoragable.h"
#include "game/progress/Storage.h"

namespace game
{
void LoadStorageDataCommand::Execute()
{
    QD_ASSERT(_storage, "load command was not injected");
    if (_storage->HasKey(_storagable.Key()))
        _storage->Load(_storagable);
    else
        _storage->Save(_storagable);
    OnCompleted(true);
}
} // namespace game
