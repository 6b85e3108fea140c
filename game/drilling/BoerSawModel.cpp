/*
 * Shows or hides one saw model and passes a blend value to its animator, where a missing animator
 * reads as 0 and ignores writes.
 */
#include "game/drilling/BoerSawModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game
{
// Hashed once, so reads and writes share the same parameter key.
const int BoerSawModel::Blend = engine::Animator::StringToHash("Blend");

void BoerSawModel::Setup(engine::Animator* animator, engine::Vec3 ikLocalPosition,
                         engine::Vec3 ikLocalRotation, bool isWheelFastenerEnabled)
{
    _animator = animator;
    _ikLocalPosition = ikLocalPosition;
    _ikLocalRotation = ikLocalRotation;
    _isWheelFastenerEnabled = isWheelFastenerEnabled;
}

float BoerSawModel::CurrentValue() const
{
    return _animator ? _animator->GetFloat(Blend) : 0.0f;
}

void BoerSawModel::Activate(float value)
{
    // The object is switched on first, so the value reaches an animator whose object is already
    // active.
    Owner().SetActive(true);
    SetupAnimationValue(value);
}

void BoerSawModel::SetupAnimationValue(float value)
{
    if (_animator)
        _animator->SetFloat(Blend, value);
}

void BoerSawModel::Hide()
{
    Owner().SetActive(false);
}
} // namespace game
