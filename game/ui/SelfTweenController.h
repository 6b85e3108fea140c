#pragma once
// Plays the animations of its own object on request (the windows' show and hide animations).
#include "engine/core/GameObject.h"
#include "game/ui/BaseTweenController.h"
#include "game/ui/TweenAnimation.h"

namespace game
{
class SelfTweenController : public BaseTweenController
{
public:
    void Validate() override
    {
        _animations.clear();
        Owner().GetComponents(_animations);
        CalculateMaxAnimation();
    }
};
} // namespace game
