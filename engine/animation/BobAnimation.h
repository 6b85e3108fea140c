#pragma once
#include <string>

#include "engine/animation/AnimationBehaviour.h"

namespace engine
{
struct BobDesc
{
    std::string speedParameter = "Speed"; // float (or bool): 0 idle, `runSpeed` full run
    float runSpeed = 1.0f;
    float stepFrequency = 2.4f;   // steps per second at a full run
    float bobHeight = 0.08f;      // metres of hop per step
    float swayDegrees = 7.0f;     // side to side roll per step
    float leanDegrees = 10.0f;    // forward lean at a full run
    float breathFrequency = 0.4f; // Hz while idle
    float breathScale = 0.025f;   // fraction of height gained on each breath
    float response = 8.0f;        // 1/s: how quickly it goes between idle and run
};

// A little character's run and idle: hops, sways and leans forward while running; breathes
// (a slow squash and stretch) while standing.
class BobAnimation : public AnimationBehaviour
{
public:
    BobAnimation(Transform& target, BobDesc desc);
    void Evaluate(Animator& animator, float deltaTime) override;
    float RunWeight() const { return _run; } // 0 idle .. 1 running

private:
    AnimatedTarget _target;
    BobDesc _desc;
    int _parameter;
    float _run = 0.0f;
    float _stepPhase = 0.0f;   // turns
    float _breathPhase = 0.0f; // turns
};
} // namespace engine
