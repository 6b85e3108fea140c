#pragma once
#include <string>

#include "engine/animation/AnimationBehaviour.h"

namespace engine
{
struct SpinDesc
{
    std::string speedParameter = "Blend"; // float (or bool) scaling the speed
    Vec3 axis = math::RIGHT;              // local axis of the part
    float degreesPerSecond = 720.0f;      // at a parameter value of 1
    float response = 6.0f;                // 1/s: how quickly the spin follows the parameter
};

// Spins a part around a local axis (a saw blade, a wheel) at a speed set by a parameter; speed
// changes ease in so a blade spins up and down rather than jumping.
class SpinAnimation : public AnimationBehaviour
{
public:
    SpinAnimation(Transform& target, SpinDesc desc);
    void Evaluate(Animator& animator, float deltaTime) override;
    float CurrentSpeed() const { return _speed; } // degrees per second
    float Angle() const { return _angle; }

private:
    AnimatedTarget _target;
    SpinDesc _desc;
    int _parameter;
    float _speed = 0.0f;
    float _angle = 0.0f;
};
} // namespace engine
