/*
 * Runs the current state and moves between states. Tick checks transitions first, so a newly
 * entered state is ticked in the same call, while FixedTick takes no transition.
 */
#include "game/player/StateMachine.h"

namespace game
{
StateMachine::StateMachine(IState* initialState) : _currentState(initialState)
{
    if (_currentState)
        _currentState->OnStateEnter();
}

void StateMachine::Tick()
{
    TryTransition();
    if (_currentState)
        _currentState->Tick();
}

void StateMachine::FixedTick()
{
    if (_currentState)
        _currentState->FixedTick();
}

void StateMachine::TryTransition()
{
    if (!_currentState)
        return;
    for (const Transition& transition : _currentState->Transitions())
    {
        if (!transition.GetCondition() || !transition.GetCondition()())
            continue;
        _currentState->OnStateExit();
        _currentState = transition.To();
        if (_currentState)
            _currentState->OnStateEnter();
        // Stopping here limits a tick to one change and leaves the old state's list.
        return;
    }
}
} // namespace game
