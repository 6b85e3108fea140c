/*
 * Repeats a callback from a coroutine that waits first, so the first play comes one delay after
 * Restart.
 */
#include "game/ui/TweenRepeater.h"

#include "engine/core/World.h"

namespace game
{
void TweenRepeater::Restart(engine::Component& owner, float delay, std::function<void()> play)
{
    Stop();
    // Linked to the owner's destroy token, so the run is cancelled by Stop or by the owner's
    // destruction.
    _source = engine::CancellationSource::Linked(engine::CancellationToken{}, owner.DestroyToken());
    Run(owner, delay, std::move(play), _source->Token()).Forget();
}

void TweenRepeater::Stop()
{
    if (_source)
        _source->Cancel();
    _source.reset();
}

engine::Task<> TweenRepeater::Run(engine::Component& owner, float delay, std::function<void()> play,
                                  engine::CancellationToken token)
{
    engine::World& world = owner.GetWorld();
    while (true)
    {
        co_await world.Tasks().Delay(delay, token);
        // Checked after the wait, since the owner may have been disabled meanwhile.
        if (!owner.IsActiveAndEnabled())
            co_return;
        play();
    }
}
} // namespace game
