/*
 * Offsets a part by smooth noise scaled by an animator parameter, computing each pose from rest so
 * offsets never accumulate.
 */
#include "engine/animation/ShakeAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace engine
{
namespace
{
// Two sines at unrelated rates per axis: smooth, never visibly repeating, within [-1, 1].
float Wobble(float t, float phase)
{
    // The weights 0.6 and 0.4 sum to 1, which bounds the result.
    return 0.6f * std::sin(t * 6.2831853f + phase) + 0.4f * std::sin(t * 6.2831853f * 1.618f + phase * 2.3f);
}
} // namespace

ShakeAnimation::ShakeAnimation(Transform& target, ShakeDesc desc)
    : _target(target), _desc(std::move(desc)), _parameter(Animator::StringToHash(_desc.amountParameter))
{
}

void ShakeAnimation::Evaluate(Animator& animator, float deltaTime)
{
    Transform* t = _target.Get();
    if (!t)
        return;
    const float amount = math::Clamp01(animator.GetFloat(_parameter));
    if (amount <= 0.0f)
    {
        // Without this the part would keep its last offset when the shake stops.
        t->SetLocalPosition(_target.RestPosition());
        t->SetLocalRotation(_target.RestRotation());
        return;
    }
    // Time counts cycles: 1000 of them are 1000 and 1618 whole turns of the two sines, so the wrap
    // causes no jump.
    _time = math::Repeat(_time + deltaTime * _desc.frequency, 1000.0f);
    Vec3 n{Wobble(_time, 0.0f), Wobble(_time, 1.7f), Wobble(_time, 4.1f)};
    Vec3 r{Wobble(_time, 2.9f), Wobble(_time, 5.3f), Wobble(_time, 0.9f)};
    t->SetLocalPosition(_target.RestPosition() + n * _desc.positionAmplitude * amount);
    t->SetLocalRotation(_target.RestRotation() * math::Euler(r * _desc.rotationAmplitude * amount));
}
} // namespace engine
