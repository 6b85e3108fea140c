#pragma once
#include "game/player/IState.h"

namespace game
{
// The common part of every state: the list of transitions; ticks do nothing unless overridden.
class State : public IState
{
public:
    const std::vector<Transition>& Transitions() const override { return _transitions; }
    void SetTransitions(std::vector<Transition> transitions) override
    {
        _transitions = std::move(transitions);
    }
    void AddTransition(IState* to, Transition::Condition condition) override
    {
        _transitions.emplace_back(to, std::move(condition));
    }
    void Tick() override {}
    void FixedTick() override {}

private:
    std::vector<Transition> _transitions;
};
} // namespace game
