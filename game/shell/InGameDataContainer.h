/*
 * Keeps shared state in two forms. Values that others can follow sit in reactive properties: the
 * setters write them and the getters hand out only the read-only interface, so a change has to go
 * through this class. The player, camera, level, wall row and trailer sit in plain pointers that
 * announce nothing, so a reader has to ask again for the current one. SetBoer is the one setter
 * that touches more than one value.
 */
#pragma once
// The running day's blackboard: which vehicle the player drives, the active wall, the progress of
// the hold-to-enter timers and the converter's working flag, and the day's main scene objects.
// Its state belongs to the day that is loaded; the next day's objects overwrite it.
#include "engine/reactive/ReactiveProperty.h"
#include "game/shared/PlayerStateType.h"
#include "game/ui/UISystem.h"

namespace game
{
class BoerController;
class CameraController;
class LevelController;
class PlayerController;
class ProposalContainer;
class Trailer;
class Wall;
class WallContainer;

class InGameDataContainer
{
public:
    // The pointer may be null; SetBoer then leaves the windows alone.
    void Construct(UISystem* uiSystem) { _uiSystem = uiSystem; }

    const engine::IReadOnlyReactiveProperty<bool>& ConverterWorking() const { return _converterWorking; }
    const engine::IReadOnlyReactiveProperty<float>& NormalizedBoerProgress() const
    {
        return _normalizedBoerProgress;
    }
    const engine::IReadOnlyReactiveProperty<float>& NormalizedFuelProgress() const
    {
        return _normalizedFuelProgress;
    }
    const engine::IReadOnlyReactiveProperty<PlayerStateType>& PlayerState() const { return _playerState; }
    const engine::IReadOnlyReactiveProperty<game::BoerController*>& CurrentBoer() const
    {
        return _currentBoer;
    }
    const engine::IReadOnlyReactiveProperty<game::Wall*>& ActiveWall() const { return _activeWall; }
    // The game:: prefix is needed because this getter has the same name as the class and hides it
    // inside this scope.
    const engine::IReadOnlyReactiveProperty<game::ProposalContainer*>& ProposalContainer() const
    {
        return _proposalContainer;
    }
    game::PlayerController* PlayerController() const { return _playerController; }
    game::CameraController* CameraController() const { return _cameraController; }
    game::LevelController* LevelController() const { return _levelController; }
    game::WallContainer* WallContainer() const { return _wallContainer; }
    game::Trailer* Trailer() const { return _trailer; }

    void ToggleConverterWorking(bool isActive) { _converterWorking.SetValue(isActive); }
    // Stored as given: neither progress setter clamps its value, so the caller keeps it
    // normalized.
    void SetBoerNormalizedProgress(float value) { _normalizedBoerProgress.SetValue(value); }
    void SetFuelNormalizedProgress(float value) { _normalizedFuelProgress.SetValue(value); }
    // Changes the state alone and leaves the current drill as it is; use SetBoer when both have to
    // change together.
    void SetPlayerState(PlayerStateType type) { _playerState.SetValue(type); }
    // Leaving the drill (none) brings the game window back; the player state changes before the
    // current drill does, so its observers run first.
    void SetBoer(game::BoerController* boerController);
    void SetWall(game::Wall* wall) { _activeWall.SetValue(wall); }
    void SetProposalContainer(game::ProposalContainer* container) { _proposalContainer.SetValue(container); }
    void SetPlayer(game::PlayerController* playerController) { _playerController = playerController; }
    void SetCameraController(game::CameraController* cameraController)
    {
        _cameraController = cameraController;
    }
    void SetLevelController(game::LevelController* levelController) { _levelController = levelController; }
    void SetWallContainer(game::WallContainer* wallContainer) { _wallContainer = wallContainer; }
    void SetTrailer(game::Trailer* trailer) { _trailer = trailer; }

private:
    engine::ReactiveProperty<bool> _converterWorking{false};
    engine::ReactiveProperty<float> _normalizedBoerProgress{0.0f};
    engine::ReactiveProperty<float> _normalizedFuelProgress{0.0f};
    // Truck goes with the null current drill below, the same pair that SetBoer(nullptr) leaves
    // behind.
    engine::ReactiveProperty<PlayerStateType> _playerState{PlayerStateType::Truck};
    engine::ReactiveProperty<game::BoerController*> _currentBoer{nullptr};
    engine::ReactiveProperty<game::Wall*> _activeWall{nullptr};
    engine::ReactiveProperty<game::ProposalContainer*> _proposalContainer{nullptr};
    // These pointers do not own their objects and are null until set. Whoever registers an object
    // has to clear or replace the entry before the object dies, as LevelController does in
    // OnDestroy.
    game::PlayerController* _playerController = nullptr;
    game::CameraController* _cameraController = nullptr;
    game::LevelController* _levelController = nullptr;
    game::WallContainer* _wallContainer = nullptr;
    game::Trailer* _trailer = nullptr;
    UISystem* _uiSystem = nullptr;
};
} // namespace game
