#pragma once
// Dust kicked up behind the loader's wheels: the emitters run while the truck rolls, thicker the
// faster it goes, and fall quiet once it stands.
#include <vector>

#include "engine/core/Component.h"

namespace engine
{
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace game
{
class WheelDust : public engine::Component
{
public:
    // Below this ground speed (metres per second) the wheels raise no dust.
    static constexpr float MIN_SPEED = 1.2f;
    // At this speed and above the emitters run at their full rate.
    static constexpr float FULL_SPEED = 8.0f;

    WheelDust(engine::RigidBody* body, std::vector<engine::ParticleSystem*> emitters, float fullRate)
        : _body(body), _emitters(std::move(emitters)), _fullRate(fullRate)
    {
    }

    bool IsRaisingDust() const { return _isRaising; }
    // Puffs per second of each emitter at the given ground speed.
    float RateAt(float speed) const;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Toggle(bool isOn);

    engine::RigidBody* _body;
    std::vector<engine::ParticleSystem*> _emitters;
    float _fullRate;
    bool _isRaising = false;
};
} // namespace game
