/*
 * Wires the four states into a graph whose conditions compare the shared player state with the
 * target. A jump without an edge waits: the truck state stays current while the value is Tnt.
 */
#include "game/player/PlayerStateTransitions.h"

#include "game/player/IState.h"

namespace game
{
void PlayerStateTransitions::Add(IState& truck, IState& boer, IState& tnt, IState& idle,
                                 const engine::IReadOnlyReactiveProperty<PlayerStateType>& playerState)
{
    // The conditions keep this pointer and read the value at each check, so the property must
    // outlive the transitions.
    const auto* state = &playerState;
    auto equals = [state](PlayerStateType type) { return [state, type] { return state->Value() == type; }; };
    truck.AddTransition(&boer, equals(PlayerStateType::Boer));
    truck.AddTransition(&idle, equals(PlayerStateType::Idle));
    boer.AddTransition(&truck, equals(PlayerStateType::Truck));
    boer.AddTransition(&tnt, equals(PlayerStateType::Tnt));
    tnt.AddTransition(&boer, equals(PlayerStateType::Boer));
    idle.AddTransition(&truck, equals(PlayerStateType::Truck));
}
} // namespace game
