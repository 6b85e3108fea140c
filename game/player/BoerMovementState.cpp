/*
 * Turns touches into drill commands while this state is current. Entering switches the camera to
 * the drill and subscribes to the joystick; leaving undoes both. The drill is looked up on each
 * event, so a newly current drill gets the next command, and with no drill the touch does nothing.
 */
#include "game/player/BoerMovementState.h"

#include "game/drilling/BoerController.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/player/JoystickController.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
void BoerMovementState::Construct(CameraController* cameraController, JoystickController* joystickController,
                                  UpgradeSettings& upgradeSettings, IUser& user,
                                  InGameDataContainer& inGameDataContainer)
{
    MovementState::Construct(cameraController, joystickController, upgradeSettings, user);
    _inGameDataContainer = &inGameDataContainer;
}

void BoerMovementState::OnStateEnter()
{
    MovementState::OnStateEnter();
    if (_cameraController)
        _cameraController->ChangeState(CameraStates::BoerStart);
    if (!_joystickController)
        return;
    _dragged = _joystickController->Dragged.Subscribe([this](engine::Vec2 delta) { OnDragged(delta); });
    _clicked = _joystickController->Clicked.Subscribe([this] { ToggleWork(true); });
    _released = _joystickController->Released.Subscribe([this] { ToggleWork(false); });
}

void BoerMovementState::OnStateExit()
{
    MovementState::OnStateExit();
    if (_cameraController)
        _cameraController->ResetState(CameraStates::BoerStart);
    // The state can end with the finger still down. The release would then go unheard once the
    // subscriptions are gone, so the drill is stopped here.
    ToggleWork(false);
    _dragged.Dispose();
    _clicked.Dispose();
    _released.Dispose();
}

void BoerMovementState::ToggleWork(bool isWorking)
{
    if (!_inGameDataContainer)
        return;
    if (BoerController* boer = _inGameDataContainer->CurrentBoer().Value())
        boer->ToggleBoerWork(isWorking);
}

void BoerMovementState::OnDragged(engine::Vec2 delta)
{
    if (!_inGameDataContainer)
        return;
    BoerController* boer = _inGameDataContainer->CurrentBoer().Value();
    // Drag steps count only while the drill runs.
    if (boer && boer->IsWorking().Value())
        boer->Move(delta);
}
} // namespace game
