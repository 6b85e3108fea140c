#pragma once
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "game/player/MovementState.h"

namespace game
{
class InGameDataContainer;

// The finger works the drill: down starts it, drag steps steer its saw, up stops it. The truck
// stands still meanwhile.
class BoerMovementState final : public MovementState
{
public:
    using MovementState::MovementState;

    void Construct(CameraController* cameraController, JoystickController* joystickController,
                   UpgradeSettings& upgradeSettings, IUser& user, InGameDataContainer& inGameDataContainer);

    void OnStateEnter() override;
    void OnStateExit() override;

protected:
    void MovementTick() override {}
    void RotationTick() override {}

private:
    void OnDragged(engine::Vec2 delta);
    void ToggleWork(bool isWorking);

    InGameDataContainer* _inGameDataContainer = nullptr;
    engine::Subscription _dragged;
    engine::Subscription _clicked;
    engine::Subscription _released;
};
} // namespace game
