#pragma once
// Plays the animations of its object and of all its children on request.
#include "engine/core/GameObject.h"
#include "game/ui/BaseTweenController.h"
#include "game/ui/TweenAnimation.h"

namespace game
{
class ChildTweenController : public BaseTweenController
{
public:
    void Validate() override
    {
        _animations = Owner().GetComponentsInChildren<TweenAnimation>(true);
        CalculateMaxAnimation();
    }
};
} // namespace game
