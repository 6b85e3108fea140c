/*
 * Opens the upgrade window and moves the camera when the player enters the stand's trigger, and
 * undoes both on leaving. The trigger calls end in Enter and Leave, which share _isOpen and the
 * time before which entries are ignored. The interface and the camera are each optional, and
 * subclasses vary the stand through Tabs and AcceptsPlayer.
 */
#include "game/economy/UpgradeBuilding.h"

#include "engine/core/World.h"
#include "game/player/CameraController.h"
#include "game/player/CameraStates.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/GameWindow.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UISystem.h"
#include "game/ui/UpgradeWindow.h"

namespace game
{
void UpgradeBuilding::Construct(UISystem* uiSystem, CameraController* cameraController,
                                InGameDataContainer* inGameDataContainer)
{
    _uiSystem = uiSystem;
    _cameraController = cameraController;
    _inGameDataContainer = inGameDataContainer;
}

float UpgradeBuilding::Now() const
{
    return static_cast<float>(GetWorld().GetTime().RealtimeSinceStartup());
}

CameraController* UpgradeBuilding::Camera() const
{
    if (_cameraController)
        return _cameraController;
    return _inGameDataContainer ? _inGameDataContainer->CameraController() : nullptr;
}

void UpgradeBuilding::OnInteract(PlayerController&)
{
    Enter();
}

void UpgradeBuilding::OnExit(PlayerController&)
{
    Leave();
}

void UpgradeBuilding::Enter()
{
    // After leaving at 10.0 s, entries are ignored until 10.5 s; one at exactly 10.5 s opens the
    // window.
    if (Now() < _nextInteractionTime || !AcceptsPlayer())
        return;
    _isOpen = true;
    if (_uiSystem)
        _uiSystem->ShowWindow<UpgradeWindow>({{UIDataKeys::UpgradeWindowTypesKey, Tabs()}});
    if (CameraController* camera = Camera())
        camera->ChangeState(CameraStates::UpgradeEnter);
}

void UpgradeBuilding::Leave()
{
    // A stand that never opened and accepts nobody must not touch the window or camera, but one
    // that did open is closed even if it has stopped accepting.
    if (!_isOpen && !AcceptsPlayer())
        return;
    _isOpen = false;
    if (_uiSystem)
        _uiSystem->ShowWindow<GameWindow>();
    if (CameraController* camera = Camera())
    {
        camera->ResetState(CameraStates::UpgradeEnter);
        camera->ChangeState(CameraStates::IdleEnter);
    }
    _nextInteractionTime = Now() + InteractionDelay;
}
} // namespace game
