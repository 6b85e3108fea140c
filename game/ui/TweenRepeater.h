#pragma once
// The repeat routine of the looped tween controllers: wait, play, and again, while the owner is
// enabled. Restarting cancels the previous run.
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace game
{
class TweenRepeater
{
public:
    void Restart(engine::Component& owner, float delay, std::function<void()> play);
    void Stop();
    bool IsRunning() const { return _source.has_value(); }

private:
    static engine::Task<> Run(engine::Component& owner, float delay, std::function<void()> play,
                              engine::CancellationToken token);

    std::optional<engine::CancellationSource> _source;
};
} // namespace game
