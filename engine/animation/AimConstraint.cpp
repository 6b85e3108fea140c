#include "engine/animation/AimConstraint.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/World.h"

namespace engine
{
void AimConstraint::SetJoints(const std::vector<AimJoint>& joints)
{
    _joints.clear();
    for (const AimJoint& j : joints)
    {
        if (!j.transform)
            continue;
        _joints.push_back({j.transform->Owner().Handle(), j.transform->LocalRotation(), j.limitDegrees});
    }
}

void AimConstraint::SetEffector(Transform* endPoint)
{
    _hasEffector = endPoint != nullptr;
    _effector = endPoint ? endPoint->Owner().Handle() : ObjectHandle{};
}

void AimConstraint::SetTarget(Transform* target)
{
    _hasTarget = target != nullptr;
    _target = target ? target->Owner().Handle() : ObjectHandle{};
}

Transform* AimConstraint::Target() const
{
    return _hasTarget ? Resolve(_target) : nullptr;
}

Transform* AimConstraint::Resolve(ObjectHandle handle) const
{
    GameObject* o = GetWorld().Find(handle);
    return o ? &o->GetTransform() : nullptr;
}

void AimConstraint::LateUpdate()
{
    Solve(GetWorld().GetTime().DeltaTime());
}

void AimConstraint::Solve(float deltaTime)
{
    const float goal = _ikEnabled ? _weight : 0.0f;
    _currentWeight =
        _blendTime > 0.0f ? math::MoveTowards(_currentWeight, goal, deltaTime / _blendTime) : goal;

    _chain.clear();
    for (const Joint& j : _joints)
    {
        Transform* t = Resolve(j.handle);
        if (!t)
            return; // a part of the arm is gone: leave what is left alone
        _chain.push_back(t);
        t->SetLocalRotation(j.rest); // solve from rest every frame, never from last frame's pose
    }
    Transform* target = Target();
    if (_chain.empty() || !target || _currentWeight <= 0.0f)
        return;

    SolveChain(_chain, target->Position());
    for (std::size_t i = 0; i < _chain.size(); ++i)
        _chain[i]->SetLocalRotation(math::Nlerp(_joints[i].rest, _chain[i]->LocalRotation(), _currentWeight));
}

Vec3 AimConstraint::EndPoint(const std::vector<Transform*>& chain, Vec3 target) const
{
    if (_hasEffector)
        if (Transform* e = Resolve(_effector))
            return e->Position();
    // Aim mode: a point along the last joint's forward, as far out as the target.
    const Transform& last = *chain.back();
    return last.Position() + last.Forward() * math::Distance(last.Position(), target);
}

// Cyclic coordinate descent: from the last joint back to the root, turn each joint so the end
// point swings toward the target, then clamp the turn to that joint's limit.
void AimConstraint::SolveChain(const std::vector<Transform*>& chain, Vec3 target)
{
    for (int iteration = 0; iteration < _iterations; ++iteration)
    {
        for (std::size_t k = chain.size(); k-- > 0;)
        {
            Transform& joint = *chain[k];
            const Vec3 pivot = joint.Position();
            const Vec3 toEnd = math::Normalize(EndPoint(chain, target) - pivot);
            const Vec3 toTarget = math::Normalize(target - pivot);
            if (math::Length(toEnd) == 0.0f || math::Length(toTarget) == 0.0f)
                continue;
            const Quat turn = glm::rotation(toEnd, toTarget);
            const Quat parentWorld = joint.Parent() ? joint.Parent()->Rotation() : math::Identity();
            Quat local = glm::normalize(glm::inverse(parentWorld) * (turn * joint.Rotation()));
            const Quat rest = _joints[k].rest;
            const float away = math::Angle(rest, local);
            if (away > _joints[k].limitDegrees && away > 0.0f)
                local = math::Slerp(rest, local, _joints[k].limitDegrees / away);
            joint.SetLocalRotation(local);
        }
    }
}
} // namespace engine
