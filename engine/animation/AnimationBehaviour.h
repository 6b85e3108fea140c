#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine
{
class Animator;

// A transform a behaviour poses, reached through its object's handle: a part destroyed before its
// animator is skipped, never touched. Keeps the rest pose found when the behaviour was made.
class AnimatedTarget
{
public:
    explicit AnimatedTarget(Transform& target)
        : _world(&target.Owner().GetWorld()), _handle(target.Owner().Handle()),
          _restPosition(target.LocalPosition()), _restRotation(target.LocalRotation()),
          _restScale(target.LocalScale())
    {
    }

    Transform* Get() const
    {
        GameObject* o = _world->Find(_handle);
        return o ? &o->GetTransform() : nullptr;
    }
    Vec3 RestPosition() const { return _restPosition; }
    Quat RestRotation() const { return _restRotation; }
    Vec3 RestScale() const { return _restScale; }

private:
    World* _world;
    ObjectHandle _handle;
    Vec3 _restPosition;
    Quat _restRotation;
    Vec3 _restScale;
};

// One procedural animation run by an Animator: each frame it reads the animator's parameters and
// poses the transforms it was given. A parameter of 0 puts its target back in its rest pose.
class AnimationBehaviour
{
public:
    virtual ~AnimationBehaviour() = default;
    virtual void Evaluate(Animator& animator, float deltaTime) = 0;
};
} // namespace engine
