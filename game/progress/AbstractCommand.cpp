#include "game/progress/AbstractCommand.h"

namespace game
{
int AbstractCommand::AddCompleted(CompletedHandler handler)
{
    int id = _nextHandlerId++;
    _completed.emplace_back(id, std::move(handler));
    return id;
}

void AbstractCommand::RemoveCompleted(int id)
{
    std::erase_if(_completed, [id](const auto& entry) { return entry.first == id; });
}

void AbstractCommand::OnCompleted(bool result)
{
    _isCompleted = true;
    // A handler may detach itself while we raise, so raise over a copy.
    auto handlers = _completed;
    for (auto& [id, handler] : handlers)
        handler(*this, result);
}
} // namespace game
