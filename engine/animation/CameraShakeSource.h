#pragma once
#include "engine/core/Component.h"

namespace engine
{
class CameraRig;

// One kind of shake, decaying from full strength to nothing over its duration.
struct ShakePreset
{
    float amplitude = 0.08f; // metres of camera offset at the start
    float rotation = 0.8f;   // degrees of camera roll and pitch at the start
    float frequency = 18.0f; // Hz
    float duration = 0.3f;   // seconds

    static ShakePreset Small() { return {0.035f, 0.35f, 22.0f, 0.18f}; }
    static ShakePreset Medium() { return {0.08f, 0.8f, 18.0f, 0.32f}; }
    static ShakePreset Large() { return {0.22f, 2.0f, 13.0f, 0.7f}; }
};

// A named source of one preset shake (the saw's light and hard bites, a wall coming down): each
// Shake() adds one shake to the rig it belongs to (set, or the first CameraRig up its parents).
class CameraShakeSource : public Component
{
public:
    void SetPreset(const ShakePreset& preset) { _preset = preset; }
    const ShakePreset& Preset() const { return _preset; }
    void SetRig(CameraRig* rig) { _rig = rig; }
    void Shake();

private:
    ShakePreset _preset = ShakePreset::Medium();
    CameraRig* _rig = nullptr;
};
} // namespace engine
