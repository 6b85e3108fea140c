/*
 * Records a copy of each source under the address of the caller's field, so refreshing a field
 * replaces its entry. Dispose cancels through the copies and leaves the fields themselves set.
 */
#include "game/infrastructure/AsyncTokenContainer.h"

#include "game/infrastructure/TaskUtil.h"

namespace game
{
engine::CancellationToken AsyncTokenContainer::RefreshToken(std::optional<engine::CancellationSource>& source)
{
    Forget(&source); // its previous source is cancelled just below
    engine::CancellationToken token = TaskUtil::RefreshToken(source);
    _asyncsContainer.emplace_back(&source, *source);
    return token;
}

void AsyncTokenContainer::CancelToken(std::optional<engine::CancellationSource>& source)
{
    Forget(&source);
    TaskUtil::CancelToken(source);
}

void AsyncTokenContainer::Dispose()
{
    // The list is emptied first, so a cancellation that calls back into this container cannot
    // change the list being walked.
    auto sources = std::move(_asyncsContainer);
    _asyncsContainer.clear();
    for (auto& [field, source] : sources)
        source.Cancel();
}

void AsyncTokenContainer::Forget(Field field)
{
    std::erase_if(_asyncsContainer, [field](const auto& entry) { return entry.first == field; });
}
} // namespace game
