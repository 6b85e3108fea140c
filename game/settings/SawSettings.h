#pragma once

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
};
} // namespace game
