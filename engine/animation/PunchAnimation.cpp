/*
 * Plays a scale pulse over normalized time; a trigger rewinds the clock, even mid-punch, and an
 * idle punch leaves the scale untouched.
 */
#include "engine/animation/PunchAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"

namespace engine
{
// Elapsed time starts at the full duration, so the punch is idle until triggered.
PunchAnimation::PunchAnimation(Transform& target, PunchDesc desc)
    : _target(target), _desc(std::move(desc)), _trigger(Animator::StringToHash(_desc.trigger)),
      _elapsed(_desc.duration)
{
}

void PunchAnimation::Evaluate(Animator& animator, float deltaTime)
{
    if (animator.ConsumeTrigger(_trigger))
        _elapsed = 0.0f;
    if (!IsPlaying())
        return;
    _elapsed = std::min(_elapsed + deltaTime, _desc.duration);
    Transform* t = _target.Get();
    if (!t)
        return;
    // Up fast, settle with one small overshoot, end exactly at rest.
    const float x = _desc.duration > 0.0f ? _elapsed / _desc.duration : 1.0f;
    const float swell =
        std::sin(x * math::PI) * (1.0f - 0.6f * x) + 0.15f * std::sin(x * 2.0f * math::PI) * x;
    // Halfway through, swell is 0.7, so a scale of 0.2 gives 1.14 times the rest size. The
    // explicit zero at the end avoids sine rounding.
    t->SetLocalScale(_target.RestScale() * (1.0f + _desc.scale * (x >= 1.0f ? 0.0f : swell)));
}
} // namespace engine
