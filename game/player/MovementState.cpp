/*
 * Holds what the movement states share: their dependencies, the order of a physics step, and an
 * upgrade subscription that lasts from entry to exit. A state overriding entry or exit must call
 * these versions too, or the subscription is missed or outlives the state.
 */
#include "game/player/MovementState.h"

#include "game/progress/IUser.h"

namespace game
{
void MovementState::Construct(CameraController* cameraController, JoystickController* joystickController,
                              UpgradeSettings& upgradeSettings, IUser& user)
{
    _cameraController = cameraController;
    _joystickController = joystickController;
    _upgradeSettings = &upgradeSettings;
    _user = &user;
}

void MovementState::FixedTick()
{
    MovementTick();
    RotationTick();
}

void MovementState::OnStateEnter()
{
    if (!_user)
        return;
    _container.Subscribe(_user->Upgrades().ObserveReplace(),
                         [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e)
                         { OnReplace(e); });
}

void MovementState::OnStateExit()
{
    _container.FreeAllSubscribers();
}
} // namespace game
