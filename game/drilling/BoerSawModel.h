#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine
{
class Animator;
}

namespace game
{
// One stage's look of the saw: its spinning model, where the arm holds it, whether the wheel
// fastener shows.
class BoerSawModel : public engine::Component
{
public:
    static const int Blend;

    void Setup(engine::Animator* animator, engine::Vec3 ikLocalPosition, engine::Vec3 ikLocalRotation,
               bool isWheelFastenerEnabled);

    engine::Vec3 IKLocalPosition() const { return _ikLocalPosition; }
    engine::Vec3 IKLocalRotation() const { return _ikLocalRotation; } // degrees
    bool IsWheelFastenerEnabled() const { return _isWheelFastenerEnabled; }

    float CurrentValue() const;
    void Activate(float value);
    void SetupAnimationValue(float value);
    void Hide();

private:
    engine::Animator* _animator = nullptr;
    engine::Vec3 _ikLocalPosition{0.0f};
    engine::Vec3 _ikLocalRotation{0.0f};
    bool _isWheelFastenerEnabled = false;
};
} // namespace game
