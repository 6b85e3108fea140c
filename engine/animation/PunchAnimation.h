#pragma once
#include <string>

#include "engine/animation/AnimationBehaviour.h"

namespace engine
{
struct PunchDesc
{
    std::string trigger = "Punch"; // each time it is set, one punch plays
    float scale = 0.2f;            // extra size at the peak
    float duration = 0.25f;        // seconds
};

// A quick swell and settle of a part's size, played each time its trigger is set (a pickup, a
// worker's cheer). The trigger is consumed.
class PunchAnimation : public AnimationBehaviour
{
public:
    PunchAnimation(Transform& target, PunchDesc desc);
    void Evaluate(Animator& animator, float deltaTime) override;
    bool IsPlaying() const { return _elapsed < _desc.duration; }

private:
    AnimatedTarget _target;
    PunchDesc _desc;
    int _trigger;
    float _elapsed;
};
} // namespace engine
