#pragma once
#include <functional>
#include <vector>

namespace game
{
class IState;

// A way out of a state: taken when its condition holds while the machine is evaluated.
class Transition
{
public:
    using Condition = std::function<bool()>;

    Transition(IState* to, Condition condition) : _to(to), _condition(std::move(condition)) {}

    IState* To() const { return _to; }
    const Condition& GetCondition() const { return _condition; }

private:
    IState* _to;
    Condition _condition;
};

// One state of a StateMachine: its ways out (in evaluation order) and its enter, exit and ticks.
class IState
{
public:
    virtual ~IState() = default;

    virtual const std::vector<Transition>& Transitions() const = 0;
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
    virtual void SetTransitions(std::vector<Transition> transitions) = 0;
    virtual void AddTransition(IState* to, Transition::Condition condition) = 0;
};
} // namespace game
