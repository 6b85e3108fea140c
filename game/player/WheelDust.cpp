/*
 * Sets the emission rate from the body's speed each frame, but starts or stops the emitters only
 * when the rate changes between zero and positive.
 */
#include "game/player/WheelDust.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"

namespace game
{
void WheelDust::Awake()
{
    SetTicking(engine::Tick::Frame);
    // Matches the emitters to _isRaising, which starts false; otherwise Toggle(false) would return
    // early and leave them running.
    for (engine::ParticleSystem* emitter : _emitters)
        emitter->Stop();
}

void WheelDust::OnDisable()
{
    Toggle(false);
}

float WheelDust::RateAt(float speed) const
{
    if (speed < MIN_SPEED)
        return 0.0f;
    // With a full rate of 40, speed 4 gives 20 puffs and speed 10 is capped at 40.
    return _fullRate * std::clamp(speed / FULL_SPEED, 0.0f, 1.0f);
}

void WheelDust::Update()
{
    if (!_body)
        return;
    const engine::Vec3 velocity = _body->Velocity();
    // Vertical speed is left out, so falling straight down raises no dust.
    const float rate = RateAt(std::hypot(velocity.x, velocity.z));
    for (engine::ParticleSystem* emitter : _emitters)
        emitter->MutableDesc().rateOverTime = rate;
    Toggle(rate > 0.0f);
}

void WheelDust::Toggle(bool isOn)
{
    if (isOn == _isRaising)
        return;
    _isRaising = isOn;
    // Stopping lets the puffs already in the air drift off and fade.
    for (engine::ParticleSystem* emitter : _emitters)
    {
        if (isOn)
            emitter->Play();
        else
            emitter->Stop();
    }
}
} // namespace game
