/*
 * Advances the clocks once per frame and flags the fixed step, during which DeltaTime() returns
 * the scaled step length.
 */
#include "engine/core/Time.h"

namespace engine
{
void Time::BeginFrame(float unscaledDelta, double realtime)
{
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _gameTime += _deltaTime;
    _unscaledTime += unscaledDelta;
    _realtime = realtime;
    ++_frameCount;
}

void Time::BeginStep()
{
    _inStep = true;
    ++_stepCount;
}

void Time::EndStep()
{
    _inStep = false;
}
} // namespace engine
