#pragma once
#include "engine/physics/LayerMask.h"
#include "engine/tween/AnimationCurve.h"
#include "game/shared/FloatRange.h"

namespace game
{
// The drill's designer values. Holds what the balance configuration reads (the fallbacks of the
// remote drill values); the drill's own Parts add the rest.
class BoerSettings
{
public:
    float InitialFuelValue = 110.0f;   // fuel at the start of each day and for a new player
    float FuelSpendingPerTick = 1.0f;  // fuel burnt per drill tick
    float TickDelay = 0.2f;            // seconds between two drill ticks
    float LowFuelPercentage = 0.18f;   // 0..1, low-fuel warning threshold
    float ProposalSuggestFuel = 0.23f; // 0..1, fuel share under which the full-tank offer may come

    // The saw's easing toward its target, per second, on easy and on hard rock, and how long after
    // the finger goes down the hard-rock easing takes over (the saw first reaches the rock quickly).
    float SawLerpPower = 9.0f;
    float HardSawLerpPower = 3.5f;
    float ArrivalTime = 0.35f;
    // The gap kept between the saw and the rock surface, from the smallest to the largest saw.
    FloatRange SawCollisionOffsetRangeCoef{0.45f, 0.9f};
    // What the saw's surface probe hits (the walls' pieces).
    engine::LayerMask RockLayer = engine::LayerMask::All();
    float MovementTime = 1.2f;  // seconds of the drill body's moves and of its advance to the next wall
    float MovementSpeed = 4.0f; // the ride away after the last wall, units per second
    float RotationSpeed = 3.0f;
    float AnimationBlendTime = 0.3f; // seconds of the drill body's shake blend
    engine::AnimationCurve AnimationBlendCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};
} // namespace game
