#pragma once
// [SECTION] AimConstraint: a small inverse-kinematics node. A chain of joints (root first) turns,
// each within its own limit, to bring an end point onto a target; without an end point the last
// joint points its forward axis at the target. Weight blends between the rest pose and the solved
// pose, and switching the node on or off eases the weight over a blend time instead of snapping.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine
{
struct AimJoint
{
    Transform* transform = nullptr;
    float limitDegrees = 180.0f; // the most it may turn away from its rest pose
};

class AimConstraint : public Component
{
public:
    AimConstraint() { SetTicking(Tick::Late); }

    // Takes the joints' present local rotations as their rest pose.
    void SetJoints(const std::vector<AimJoint>& joints);
    void SetEffector(Transform* endPoint);
    void SetTarget(Transform* target);
    Transform* Target() const;

    void SetIkEnabled(bool enabled) { _ikEnabled = enabled; }
    bool IsIkEnabled() const { return _ikEnabled; }
    void SetWeight(float weight) { _weight = math::Clamp01(weight); }
    float Weight() const { return _weight; }
    void SetBlendTime(float seconds) { _blendTime = seconds < 0.0f ? 0.0f : seconds; }
    // The weight in use this frame: eases toward Weight() when enabled, toward 0 when not.
    float CurrentWeight() const { return _currentWeight; }
    void SetIterations(int iterations) { _iterations = iterations < 1 ? 1 : iterations; }

    // Poses the chain for `deltaTime` seconds of easing now (the frame does this by itself).
    void Solve(float deltaTime);

protected:
    void LateUpdate() override;

private:
    struct Joint
    {
        ObjectHandle handle;
        Quat rest;
        float limitDegrees;
    };
    Transform* Resolve(ObjectHandle handle) const;
    void SolveChain(const std::vector<Transform*>& chain, Vec3 target);
    Vec3 EndPoint(const std::vector<Transform*>& chain, Vec3 target) const;

    std::vector<Joint> _joints;
    ObjectHandle _effector;
    bool _hasEffector = false;
    ObjectHandle _target;
    bool _hasTarget = false;
    bool _ikEnabled = true;
    float _weight = 1.0f;
    float _currentWeight = 0.0f;
    float _blendTime = 0.3f; // seconds
    int _iterations = 10;
    std::vector<Transform*> _chain; // resolved each solve; kept to avoid allocating per frame
};
} // namespace engine
