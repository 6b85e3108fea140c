/*
 * Issues a new cancellation token for each run of an activity, ending the run before it.
 */
#include "game/infrastructure/TaskUtil.h"

namespace game
{
engine::CancellationToken TaskUtil::RefreshToken(std::optional<engine::CancellationSource>& source)
{
    // Comes before emplace, which would destroy the old source without cancelling it.
    CancelToken(source);
    source.emplace();
    return source->Token();
}

void TaskUtil::CancelToken(std::optional<engine::CancellationSource>& source)
{
    if (source)
        source->Cancel();
    source.reset();
}
} // namespace game
