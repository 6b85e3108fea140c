/*
 * Runs each save or load as a command made for that one call. The command is owned by a local
 * pointer, so it has to finish before Save or Load returns.
 */
#include "game/progress/StorageObject.h"

namespace game
{
void StorageObject::Construct(LoadStorageDataCommand::Factory& loadCommandFactory,
                              SaveStorageDataCommand::Factory& saveCommandFactory)
{
    _loadCommandFactory = &loadCommandFactory;
    _saveCommandFactory = &saveCommandFactory;
}

void StorageObject::Save()
{
    QD_ASSERT(_saveCommandFactory, "storage object was not injected");
    auto command = _saveCommandFactory->Create(*this);
    Run(*command);
}

void StorageObject::Load()
{
    QD_ASSERT(_loadCommandFactory, "storage object was not injected");
    auto command = _loadCommandFactory->Create(*this);
    Run(*command);
}

void StorageObject::Run(ICommand& command)
{
    // Subscribed before Execute because both commands complete inside it; a handler added later
    // would miss the event.
    _completedHandler =
        command.AddCompleted([this](ICommand& completed, bool result) { OnComplete(completed, result); });
    command.Execute();
}

void StorageObject::OnComplete(ICommand& command, bool)
{
    command.RemoveCompleted(_completedHandler);
}
} // namespace game
