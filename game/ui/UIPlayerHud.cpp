/*
 * Finds where the badge stands and switches its group on and off, doing nothing when no group is
 * set.
 */
#include "game/ui/UIPlayerHud.h"

#include "engine/core/GameObject.h"

namespace game
{
engine::Vec3 UIPlayerHud::Position() const
{
    // The controller given to Construct wins over the data container's; with neither, the world
    // origin is returned.
    PlayerController* player =
        _playerController ? _playerController
                          : (_inGameDataContainer ? _inGameDataContainer->PlayerController() : nullptr);
    return player ? player->GetTransform().Position() : engine::Vec3{0.0f};
}

void UIPlayerHud::Activate()
{
    if (_fullGroup)
        _fullGroup->SetActive(true);
}

void UIPlayerHud::Hide()
{
    if (_fullGroup)
        _fullGroup->SetActive(false);
}

bool UIPlayerHud::IsShown() const
{
    return _fullGroup && _fullGroup->IsActiveSelf();
}
} // namespace game
