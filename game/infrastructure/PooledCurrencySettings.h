#pragma once
#include "engine/tween/AnimationCurve.h"

namespace game
{
// How a currency token flies to its target: the time and the extra height over the flight.
struct PooledCurrencySettings
{
    float FlyTime = 0.6f;
    engine::AnimationCurve Curve;
};
} // namespace game
