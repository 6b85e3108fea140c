#pragma once
// Replays its own object's animations every `_delay` seconds while enabled (a pulsing button).
// A controlled one waits for PlayLooped instead of starting when enabled.
#include "game/ui/SelfTweenController.h"
#include "game/ui/TweenRepeater.h"

namespace game
{
class SelfLoopedTweenController : public SelfTweenController
{
public:
    void SetDelay(float seconds) { _delay = seconds; }
    void SetControlled(bool controlled) { _isControlled = controlled; }

    void PlayLooped()
    {
        _repeater.Restart(*this, _delay, [this] { Play(); });
    }
    bool IsPlaying() const override { return _repeater.IsRunning(); }
    void Stop() override
    {
        _repeater.Stop();
        SelfTweenController::Stop();
    }

protected:
    void OnEnable() override
    {
        if (!_isControlled)
            PlayLooped();
    }
    void OnDisable() override { _repeater.Stop(); }

private:
    float _delay = 1.0f;
    bool _isControlled = false;
    TweenRepeater _repeater;
};
} // namespace game
