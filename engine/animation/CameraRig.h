#pragma once
// [SECTION] CameraRig: the game camera's framings and the moves between them, plus shakes.
//
// Each named state is a framing: a point to sit at (a followed transform plus an offset), a point
// to look at (a transform plus an offset) and a field of view. Setting the trigger that bears a
// state's name on the rig's Animator blends the camera there over that state's blend time; the
// latest trigger set wins, and resetting a trigger before the rig acts withdraws it. Shakes are
// added on top of the framing and die away by themselves. The rig runs on unscaled time, so it
// still moves while the game is paused.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/CameraShakeSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine
{
class Animator;

struct CameraFraming
{
    Transform* follow = nullptr;      // none: `offset` is a world position
    Vec3 offset{0.0f, 12.0f, -10.0f}; // world-space offset from the followed point
    Transform* lookAt = nullptr;      // none: looks at the followed point (or the world origin)
    Vec3 lookAtOffset{0.0f};          // added to the looked-at point
    float fieldOfView = 50.0f;        // vertical, degrees
    float damping = 0.0f;             // seconds: how far the camera trails a moving target; 0 = locked
};

struct CameraRigState
{
    std::string name; // also the name of the trigger that selects it
    CameraFraming framing;
    float blendTime = 0.8f; // seconds to blend into this state
};

class CameraRig : public Component
{
public:
    static constexpr int MAX_SHAKES = 8;

    CameraRig() { SetTicking(Tick::Late); }

    // The first state added is where the rig starts.
    void AddState(const CameraRigState& state);
    // Where the triggers come from; by default the Animator on the rig's own object.
    void SetAnimator(Animator* animator) { _animator = animator; }
    // The transform moved; by default the rig's own.
    void SetCamera(Transform* camera) { _camera = camera; }
    // Receives the field of view each frame (the rendering camera's setter, wired by the scene).
    void SetFieldOfViewSink(std::function<void(float degrees)> sink) { _fieldOfViewSink = std::move(sink); }

    const std::string& CurrentState() const;
    bool IsBlending() const { return _blendElapsed < _blendDuration; }
    float FieldOfView() const { return _fieldOfView; }
    // The framed pose before shakes.
    Vec3 FramedPosition() const { return _framedPosition; }
    Quat FramedRotation() const { return _framedRotation; }
    // Jumps to the current state's framing at once (at level load).
    void Snap();
    // Changes what a state follows or looks at (none clears it); unknown names do nothing.
    void SetFollow(const std::string& state, Transform* follow);
    void SetLookAt(const std::string& state, Transform* lookAt);

    // [Shakes] a new shake past MAX_SHAKES replaces the one closest to its end.
    void AddShake(const ShakePreset& preset);
    int ActiveShakeCount() const;
    Vec3 ShakeOffset() const { return _shakeOffset; } // metres, this frame

    // Advances by `deltaTime` seconds now (the frame does this by itself).
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Shake
    {
        ShakePreset preset;
        float elapsed = 0.0f;
        float phase = 0.0f;
        bool active = false;
    };
    // A state with its transforms held by handle: a followed object that is destroyed leaves the
    // camera where that object last was.
    struct State
    {
        CameraRigState desc;
        int triggerId = 0;
        ObjectHandle follow;
        ObjectHandle lookAt;
        bool hasFollow = false;
        bool hasLookAt = false;
        mutable Vec3 lastFollow{0.0f};
        mutable Vec3 smoothedFollow{0.0f}; // the damped anchor
        mutable bool smoothedValid = false;
        mutable Vec3 lastLookAt{0.0f};
    };
    struct Pose
    {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 50.0f;
    };

    void ReadTriggers();
    Pose Evaluate(const State& state, float deltaTime) const;
    State* FindState(const std::string& name);
    Pose ResolvedTarget(float deltaTime) const;
    void AdvanceShakes(float deltaTime, Vec3& offset, Vec3& degrees);

    std::vector<State> _states;
    int _current = -1;
    Animator* _animator = nullptr;
    Transform* _camera = nullptr;
    std::function<void(float)> _fieldOfViewSink;
    Pose _from;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    Vec3 _framedPosition{0.0f};
    Quat _framedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _fieldOfView = 50.0f;
    std::array<Shake, MAX_SHAKES> _shakes{};
    Vec3 _shakeOffset{0.0f};
    int _shakeSerial = 0;
};
} // namespace engine
