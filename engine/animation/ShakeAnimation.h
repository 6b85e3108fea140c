#pragma once
#include <string>

#include "engine/animation/AnimationBehaviour.h"

namespace engine
{
struct ShakeDesc
{
    std::string amountParameter = "Shake";        // float (or bool): 0 still, 1 full shake
    Vec3 positionAmplitude{0.02f, 0.015f, 0.02f}; // metres at full shake
    Vec3 rotationAmplitude{0.8f, 0.5f, 0.8f};     // degrees at full shake
    float frequency = 16.0f;                      // Hz
};

// Jitters a body around its rest pose (a drill working) by an amount parameter; smooth noise, not
// random jumps, so it reads as vibration.
class ShakeAnimation : public AnimationBehaviour
{
public:
    ShakeAnimation(Transform& target, ShakeDesc desc);
    void Evaluate(Animator& animator, float deltaTime) override;

private:
    AnimatedTarget _target;
    ShakeDesc _desc;
    int _parameter;
    float _time = 0.0f;
};
} // namespace engine
