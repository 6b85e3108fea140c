#pragma once
// Replays the animations of its object and children every `_delay` seconds while enabled.
#include "game/ui/ChildTweenController.h"
#include "game/ui/TweenRepeater.h"

namespace game
{
class ChildLoopedTweenController : public ChildTweenController
{
public:
    void SetDelay(float seconds) { _delay = seconds; }

protected:
    void OnEnable() override
    {
        _repeater.Restart(*this, _delay, [this] { Play(); });
    }
    void OnDisable() override { _repeater.Stop(); }

private:
    float _delay = 1.0f;
    TweenRepeater _repeater;
};
} // namespace game
