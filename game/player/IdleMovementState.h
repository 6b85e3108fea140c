#pragma once
#include "game/player/MovementState.h"

namespace game
{
// The truck neither moves nor turns: the player watches (a cut scene, a building's screen).
class IdleMovementState final : public MovementState
{
public:
    using MovementState::MovementState;

protected:
    void MovementTick() override {}
    void RotationTick() override {}
};
} // namespace game
