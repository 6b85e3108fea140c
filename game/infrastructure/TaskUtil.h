#pragma once
#include <optional>

#include "engine/async/Cancellation.h"

namespace game
{
// The cancellation pattern of restartable activities: each keeps its source in a field, and a
// restart cancels the previous run before issuing a new token.
class TaskUtil
{
public:
    static engine::CancellationToken RefreshToken(std::optional<engine::CancellationSource>& source);
    // Cancels and releases the field's source; the field is empty afterwards in every case.
    static void CancelToken(std::optional<engine::CancellationSource>& source);
};
} // namespace game
