#pragma once
#include "engine/tween/AnimationCurve.h"

namespace game
{
// The saw's designer values. Holds what the balance configuration reads; the saw's own Parts add
// the rest.
class SawSettings
{
public:
    // Between the saw's damage and a rock's health: decides whether a rock is hard for the saw
    // (fallback of F_SAW_DAMAGE_HEALTH_COEF).
    float DamageToHealthCoef = 14.0f;

    float Delay = 0.25f;             // seconds between two hits of the saw
    float AnimationBlendTime = 0.25f; // seconds of the spin blend between parked, idle and drilling
    engine::AnimationCurve AnimationBlendCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};
} // namespace game
