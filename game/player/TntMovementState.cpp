/*
 * Runs the player's time with the TNT charge. Entering subscribes to drags, activates the charge
 * and starts a timer. A long drag step and the timer both lead to Detonate, which writes Boer to
 * the shared player state and then fires the charge. Exit drops the subscription and cancels the
 * timer.
 */
#include "game/player/TntMovementState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/drilling/TNTController.h"
#include "game/drilling/WallContainer.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/player/JoystickController.h"
#include "game/player/TntSettings.h"
#include "game/shell/InGameDataContainer.h"

namespace game
{
void TntMovementState::Construct(CameraController* cameraController, JoystickController* joystickController,
                                 UpgradeSettings& upgradeSettings, IUser& user,
                                 InGameDataContainer& dataContainer, TntSettings* tntSettings)
{
    MovementState::Construct(cameraController, joystickController, upgradeSettings, user);
    _dataContainer = &dataContainer;
    // Without supplied settings the member defaults apply: 900 squared pixels and 4 seconds.
    _tntSettings = tntSettings ? tntSettings : &_defaultTntSettings;
}

TntMovementState::~TntMovementState()
{
    // The delayed call captures this, so its token must be cancelled if the state is destroyed
    // while still active.
    TaskUtil::CancelToken(_token);
}

TNTController* TntMovementState::FindTnt() const
{
    // Looked up on each use instead of being cached. The result is null without a data container
    // or a wall container, so callers check it.
    game::WallContainer* walls = _dataContainer ? _dataContainer->WallContainer() : nullptr;
    return walls ? walls->Tnt : nullptr;
}

void TntMovementState::OnStateEnter()
{
    MovementState::OnStateEnter();
    if (_joystickController)
        _dragged = _joystickController->Dragged.Subscribe([this](engine::Vec2 delta) { OnDragged(delta); });
    if (_cameraController)
        _cameraController->ChangeState(CameraStates::TntEnter);
    if (TNTController* tnt = FindTnt())
        tnt->Activate();
    const float delay = _tntSettings ? _tntSettings->DelayBeforeAutoDetonation : 0.0f;
    engine::CancellationToken token = TaskUtil::RefreshToken(_token);
    TaskExtensions::InvokeWithDelay(
        _transform.Owner().GetWorld(), delay, [this] { Detonate(); }, token);
}

void TntMovementState::OnStateExit()
{
    MovementState::OnStateExit();
    // The drill's framing comes back, not the truck's: the charge is only lit from the drill.
    if (_cameraController)
        _cameraController->ChangeState(CameraStates::BoerStart);
    _dragged.Dispose();
    TaskUtil::CancelToken(_token);
}

void TntMovementState::OnDragged(engine::Vec2 delta)
{
    if (!_tntSettings)
        return;
    // Compares squared lengths, one drag event at a time, with nothing added up between events. At
    // the default 900, a step of (30, 0) detonates and (20, 20), which gives 800, does not.
    if (delta.x * delta.x + delta.y * delta.y >= _tntSettings->SwipeLengthToDetonate)
        Detonate();
}

void TntMovementState::Detonate()
{
    // Leaving the state first cancels the pending automatic detonation: the charge goes off once.
    if (_dataContainer)
        _dataContainer->SetPlayerState(PlayerStateType::Boer);
    if (TNTController* tnt = FindTnt())
        tnt->Detonate();
}
} // namespace game
