#pragma once
#include <cstdint>

namespace engine
{
// Frame and step time of a World. The World writes it; everyone else reads it.
class Time
{
public:
    static constexpr float FIXED_STEP = 0.02f; // seconds

    float DeltaTime() const { return _inStep ? _fixedDeltaTime * _timeScale : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    double GameTime() const { return _gameTime; }          // scaled seconds since start
    double UnscaledTime() const { return _unscaledTime; }  // unscaled seconds since start
    double RealtimeSinceStartup() const { return _realtime; }
    std::uint64_t FrameCount() const { return _frameCount; }
    std::uint64_t StepCount() const { return _stepCount; }
    bool InFixedStep() const { return _inStep; }

    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }

    // Called by the World's loop.
    void BeginFrame(float unscaledDelta, double realtime);
    void BeginStep();
    void EndStep();

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = FIXED_STEP;
    float _timeScale = 1.0f;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    std::uint64_t _frameCount = 0;
    std::uint64_t _stepCount = 0;
    bool _inStep = false;
};
} // namespace engine
