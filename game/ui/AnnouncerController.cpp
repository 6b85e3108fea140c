/*
 * Chooses a text colour from the reward type and hands the text to the in-game UI.
 */
#include "game/ui/AnnouncerController.h"

#include <stdexcept>

#include "game/ui/InGameUISystem.h"

namespace game
{
void AnnouncerController::ShowAnnouncer(RewardType rewardType, engine::Vec3 position, const std::string& text)
{
    engine::Color color;
    // The type is checked before the UI system, so an unsupported one throws even without a UI.
    if (rewardType == RewardType::Gem)
        color = _gemColor;
    else if (rewardType == RewardType::Coin)
        color = _coinColor;
    else
        throw std::invalid_argument("Not found RewardType - " + std::to_string(static_cast<int>(rewardType)));
    if (_inGameUISystem)
        _inGameUISystem->ShowAnnouncer(position, text, color);
}
} // namespace game
