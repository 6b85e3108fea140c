#pragma once
#include <functional>

namespace engine
{
class Component;
}

namespace game
{
// Delayed calls owned by a scene component: they stop when its object is deactivated or destroyed.
class ComponentExtensions
{
public:
    // False (and "gameobject is disabled" logged) when the component is not enabled; nothing starts.
    static bool InvokeWithDelay(engine::Component& component, float delay, std::function<void()> action);
    static bool InvokeWithFrameDelay(engine::Component& component, std::function<void()> action);

private:
    static void CallGuarded(engine::Component& component, const std::function<void()>& action);
};
} // namespace game
