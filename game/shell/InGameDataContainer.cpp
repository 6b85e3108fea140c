/*
 * Keeps the player state, the current drill and the visible window in step when the player enters
 * or leaves a drill.
 */
#include "game/shell/InGameDataContainer.h"

#include "game/ui/GameWindow.h"
#include "game/ui/UISystem.h"

namespace game
{
void InGameDataContainer::SetBoer(game::BoerController* boerController)
{
    // Without a UI system only the two values change.
    if (!boerController && _uiSystem)
        _uiSystem->ShowWindow<GameWindow>();
    _playerState.SetValue(boerController ? PlayerStateType::Boer : PlayerStateType::Truck);
    _currentBoer.SetValue(boerController);
}
} // namespace game
