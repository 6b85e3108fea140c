#pragma once
#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"

namespace game
{
// Hands out cancellation sources like TaskUtil and remembers them, so that one Dispose stops every
// activity of the owner at once.
class AsyncTokenContainer
{
public:
    AsyncTokenContainer() = default;
    AsyncTokenContainer(const AsyncTokenContainer&) = delete;
    AsyncTokenContainer& operator=(const AsyncTokenContainer&) = delete;
    ~AsyncTokenContainer() { Dispose(); }

    engine::CancellationToken RefreshToken(std::optional<engine::CancellationSource>& source);
    void CancelToken(std::optional<engine::CancellationSource>& source);
    void Dispose();

    // The sources handed out and not yet cancelled through this container.
    std::size_t Count() const { return _asyncsContainer.size(); }

private:
    using Field = const std::optional<engine::CancellationSource>*;
    void Forget(Field field);

    // Each source with the field it was stored in (a field holds one source at a time).
    std::vector<std::pair<Field, engine::CancellationSource>> _asyncsContainer;
};
} // namespace game
