/*
 * Saves through the injected Storage, so Construct has to run before Execute.
 */
#include "game/progress/SaveStorageDataCommand.h"

#include "game/progress/Storage.h"

namespace game
{
void SaveStorageDataCommand::Execute()
{
    QD_ASSERT(_storage, "save command was not injected");
    _storage->Save(_storagable);
    OnCompleted(true);
}
} // namespace game
