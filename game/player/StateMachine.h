#pragma once
#include "game/player/IState.h"

namespace game
{
// Runs one state at a time. Tick takes at most one transition (the first whose condition holds,
// in the current state's list order), then ticks the current state.
class StateMachine
{
public:
    // Enters the initial state at once.
    explicit StateMachine(IState* initialState);

    IState* CurrentState() const { return _currentState; }

    void Tick();
    void FixedTick();

private:
    void TryTransition();

    IState* _currentState;
};
} // namespace game
