/*
 * Runs a callback later on behalf of a component, after a span of game time or after one frame.
 * Both public methods check the component first, then start the same coroutine and let it go, so a
 * true result says that the wait began, not that the action ran. When the wait is over, the action
 * goes through a guard that logs an exception with its context and throws it on.
 */
#include "game/infrastructure/ComponentExtensions.h"

#include <exception>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game
{
namespace
{
bool CheckEnabled(engine::Component& component)
{
    if (component.IsActiveAndEnabled())
        return true;
    engine::Log::Error("gameobject is disabled");
    return false;
}

// Waits frame by frame so that a deactivation in between ends the routine, as it does for every
// routine a component runs. `frames` < 0 waits `seconds` of game time instead.
engine::Task<> DelayedCall(engine::Component& component, float seconds, int frames,
                           std::function<void()> action,
                           void (*call)(engine::Component&, const std::function<void()>&))
{
    engine::World& world = component.Owner().GetWorld();
    engine::CancellationToken token = component.DestroyToken();
    const double due = world.GetTime().GameTime() + seconds;
    // The body runs before the test, so at least one frame passes even for a delay of 0. With
    // frames = 1 the countdown reaches 0 after the first wait and the loop ends.
    do
    {
        co_await world.Tasks().NextFrame(token);
        if (!component.Owner().IsActiveInHierarchy())
            co_return;
    } while (frames < 0 ? world.GetTime().GameTime() < due : --frames > 0);
    call(component, action);
}
} // namespace

void ComponentExtensions::CallGuarded(engine::Component& component, const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        const char* method = action.target_type().name();
        engine::Log::Error("[InvokeWithDelay] - exception on action : name: " + component.Owner().Name() +
                           ", method: " + method + ", target: " + method + "; ex: " + error.what());
        throw;
    }
}

bool ComponentExtensions::InvokeWithDelay(engine::Component& component, float delay,
                                          std::function<void()> action)
{
    if (!CheckEnabled(component))
        return false;
    // The action is moved into the coroutine, which outlives this call. CallGuarded goes along as
    // a pointer because it is private and the free function could not name it.
    DelayedCall(component, delay, -1, std::move(action), &CallGuarded).Forget();
    return true;
}

bool ComponentExtensions::InvokeWithFrameDelay(engine::Component& component, std::function<void()> action)
{
    if (!CheckEnabled(component))
        return false;
    DelayedCall(component, 0.0f, 1, std::move(action), &CallGuarded).Forget();
    return true;
}
} // namespace game
