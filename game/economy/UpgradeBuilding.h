#pragma once
// An upgrade stand: driving the loader onto it opens the upgrade window with the stand's tabs and
// frames the camera on it; driving off returns to the game. After leaving, the stand stays deaf
// for a moment so a loader wobbling on its edge does not reopen the window at once.
#include <vector>

#include "game/economy/InteractableBuilding.h"
#include "game/shared/UpgradeGroupType.h"
// Complete types for the container's injection of Construct and the trigger's component lookup.
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/ui/UISystem.h"

namespace game
{
class CameraController;
class InGameDataContainer;
class PlayerController;
class UISystem;

class UpgradeBuilding : public InteractableBuilding<PlayerController>
{
public:
    static constexpr float InteractionDelay = 0.5f; // seconds

    // The camera comes from the day's blackboard when the scene does not hand one over.
    void Construct(UISystem* uiSystem, CameraController* cameraController,
                   InGameDataContainer* inGameDataContainer);

    // The groups whose tabs this stand offers.
    virtual std::vector<UpgradeGroupType> Tabs() const
    {
        return {UpgradeGroupType::Boer, UpgradeGroupType::Truck};
    }

    // The loader drives on and off (the trigger calls these).
    void Enter();
    void Leave();
    bool IsOpen() const { return _isOpen; }

protected:
    void OnInteract(PlayerController& player) override;
    void OnExit(PlayerController& player) override;
    // Whether the stand opens for the loader now; a stand that does not stays out of the way.
    virtual bool AcceptsPlayer() const { return true; }

private:
    float Now() const;
    CameraController* Camera() const;

    float _nextInteractionTime = 0.0f;
    bool _isOpen = false;
    UISystem* _uiSystem = nullptr;
    CameraController* _cameraController = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
};
} // namespace game
