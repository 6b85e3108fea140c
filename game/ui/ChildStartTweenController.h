#pragma once
// Plays the animations of its object and children each time it is enabled (the first time one
// frame later) and rewinds them when it is disabled.
#include "game/infrastructure/ComponentExtensions.h"
#include "game/ui/ChildTweenController.h"

namespace game
{
class ChildStartTweenController : public ChildTweenController
{
protected:
    void OnEnable() override
    {
        if (_isSkipFrameNeeded)
        {
            _isSkipFrameNeeded = false;
            ComponentExtensions::InvokeWithFrameDelay(*this, [this] { Play(); });
        }
        else
        {
            Play();
        }
    }
    void OnDisable() override { Reset(); }

private:
    bool _isSkipFrameNeeded = true;
};
} // namespace game
