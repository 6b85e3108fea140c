#pragma once
// Floating reward texts at points of the level, coloured by the reward: coins gold, gems blue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/RewardType.h"

namespace game
{
class InGameUISystem;

class AnnouncerController : public engine::Component
{
public:
    void SetParts(InGameUISystem* system, engine::Color coinColor, engine::Color gemColor)
    {
        _inGameUISystem = system;
        _coinColor = coinColor;
        _gemColor = gemColor;
    }
    // Any reward other than coins or gems raises an error and shows nothing.
    void ShowAnnouncer(RewardType rewardType, engine::Vec3 position, const std::string& text);

private:
    InGameUISystem* _inGameUISystem = nullptr;
    engine::Color _coinColor{0.98f, 0.78f, 0.2f, 1.0f};
    engine::Color _gemColor{0.35f, 0.75f, 1.0f, 1.0f};
};
} // namespace game
