#pragma once
#include "engine/reactive/ReactiveProperty.h"
#include "game/shared/PlayerStateType.h"

namespace game
{
class IState;

// The ways between the player's four states, each taken when the shared player state names its
// target. What is missing is missing on purpose: the TNT charge is only reached from the drill
// and only leads back to it, and the idle state only leads back to the truck.
class PlayerStateTransitions
{
public:
    static void Add(IState& truck, IState& boer, IState& tnt, IState& idle,
                    const engine::IReadOnlyReactiveProperty<PlayerStateType>& playerState);
};
} // namespace game
