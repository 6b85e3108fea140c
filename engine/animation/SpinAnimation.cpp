/*
 * Eases a speed toward the one the parameter asks for, integrates it into an angle and applies
 * that on top of the rest rotation.
 */
#include "engine/animation/SpinAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace engine
{
SpinAnimation::SpinAnimation(Transform& target, SpinDesc desc)
    : _target(target), _desc(std::move(desc)), _parameter(Animator::StringToHash(_desc.speedParameter))
{
    _desc.axis = math::Normalize(_desc.axis);
    if (math::Length(_desc.axis) == 0.0f)
        _desc.axis = math::RIGHT;
}

void SpinAnimation::Evaluate(Animator& animator, float deltaTime)
{
    const float wanted = animator.GetFloat(_parameter) * _desc.degreesPerSecond;
    // Exponential easing keeps the response independent of frame rate: at response 6 and a 1/60 s
    // frame, about 9.5% of the gap closes.
    const float follow = 1.0f - std::exp(-_desc.response * deltaTime);
    _speed += (wanted - _speed) * follow;
    _angle = math::Repeat(_angle + _speed * deltaTime, 360.0f);
    if (Transform* t = _target.Get())
        t->SetLocalRotation(_target.RestRotation() * math::AngleAxis(_angle, _desc.axis));
}
} // namespace engine
