#pragma once
// Plays its own object's animations each time the object is enabled (the first time one frame
// later, once the layout exists) and rewinds them when it is disabled.
#include "game/infrastructure/ComponentExtensions.h"
#include "game/ui/SelfTweenController.h"

namespace game
{
class SelfSingleStartTweenController : public SelfTweenController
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
