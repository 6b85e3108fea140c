/*
 * Eases a run weight toward the speed parameter, then uses it to mix a stepping cycle with a
 * breathing one and writes the result as offsets from the target's rest pose.
 */
#include "engine/animation/BobAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace engine
{
// The hash reads _desc because desc has been moved from; this relies on _desc being declared
// before _parameter.
BobAnimation::BobAnimation(Transform& target, BobDesc desc)
    : _target(target), _desc(std::move(desc)), _parameter(Animator::StringToHash(_desc.speedParameter))
{
}

void BobAnimation::Evaluate(Animator& animator, float deltaTime)
{
    const float wanted =
        _desc.runSpeed > 0.0f ? math::Clamp01(animator.GetFloat(_parameter) / _desc.runSpeed) : 0.0f;
    // Exponential easing behaves alike at any frame rate: response 8 at 1/60 s closes about 12% of
    // the gap.
    _run += (wanted - _run) * (1.0f - std::exp(-_desc.response * deltaTime));
    _stepPhase = math::Repeat(_stepPhase + deltaTime * _desc.stepFrequency * _run, 1.0f);
    _breathPhase = math::Repeat(_breathPhase + deltaTime * _desc.breathFrequency, 1.0f);
    Transform* t = _target.Get();
    if (!t)
        return;
    const float step = _stepPhase * 2.0f * math::PI;
    // The absolute sine gives two hops per turn of the phase, with the sway leaning to opposite
    // sides on them.
    const float hop = std::abs(std::sin(step)) * _desc.bobHeight * _run;
    const float sway = std::sin(step) * _desc.swayDegrees * _run;
    const float breath = std::sin(_breathPhase * 2.0f * math::PI) * _desc.breathScale * (1.0f - _run);
    t->SetLocalPosition(_target.RestPosition() + math::UP * hop);
    t->SetLocalRotation(_target.RestRotation() * math::Euler(_desc.leanDegrees * _run, 0.0f, sway));
    Vec3 scale = _target.RestScale();
    // Width and depth shrink by half the height gain, so volume barely changes: a breath of 0.025
    // gives 1.025 high and 0.9875 wide.
    t->SetLocalScale(
        {scale.x * (1.0f - breath * 0.5f), scale.y * (1.0f + breath), scale.z * (1.0f - breath * 0.5f)});
}
} // namespace engine
