/*
 * Adds a player to follow and a group to toggle to the common HUD base.
 */
#pragma once
// The badge over the loader telling that it is full.
#include "game/player/PlayerController.h"
#include "game/ui/UIHud.h"

namespace engine
{
class GameObject;
}

namespace game
{
class UIPlayerHud : public UIHud
{
public:
    // Hides the base Construct by name, so it has to pass the container on itself. The player may
    // be null: Position then asks the container.
    void Construct(InGameDataContainer* dataContainer, PlayerController* playerController)
    {
        UIHud::Construct(dataContainer);
        _playerController = playerController;
    }
    void SetFullGroup(engine::GameObject* fullGroup) { _fullGroup = fullGroup; }
    engine::Vec3 Position() const override;
    void Activate();
    void Hide();
    bool IsShown() const;

private:
    engine::GameObject* _fullGroup = nullptr;
    PlayerController* _playerController = nullptr;
};
} // namespace game
