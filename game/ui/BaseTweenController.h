#pragma once
// Drives the designer's tween animations of its object (or of its children) as one animation:
// play, play backwards, stop and rewind, with an optional delay before playing.
#include <vector>

#include "engine/core/Component.h"

namespace game
{
class TweenAnimation;

class BaseTweenController : public engine::Component
{
public:
    float LongestAnimationTime() const { return _longestAnimation; }
    virtual bool IsPlaying() const;
    void Play();
    void PlayBackwards();
    // Pauses every animation where it is.
    virtual void Stop();
    // Rewinds every animation to its start.
    virtual void Reset();
    // Collects the animations it drives and measures the longest (the scene builder calls it once
    // the tree is made, as the editor does).
    virtual void Validate() = 0;

    void SetDelayBeforePlaying(float seconds) { _delayBeforePlaying = seconds; }
    const std::vector<TweenAnimation*>& Animations() const { return _animations; }

protected:
    void Awake() override;
    void CalculateMaxAnimation();
    void StartPlay();
    void StartPlayBackwards();

    float _delayBeforePlaying = 0.0f;
    std::vector<TweenAnimation*> _animations;
    float _longestAnimation = 0.0f;
};
} // namespace game
