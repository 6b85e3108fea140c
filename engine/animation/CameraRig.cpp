/*
 * Turns animator triggers into camera moves. Each advance picks the current state from the
 * triggers, works out that state's pose from its followed and looked-at objects, and blends toward
 * it from the pose held when the state changed. The result is stored as the framed pose, and
 * shakes are added only to what is written to the camera transform. Keeping the two apart means a
 * shake never leaks into a later blend or into the next frame.
 */
#include "engine/animation/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace engine
{
namespace
{
const std::string NO_STATE;

float Ease(float t)
{
    // Smoothstep: flat at both ends, so a blend starts and stops gently; 0.25 gives about 0.16 and
    // 0.5 gives 0.5.
    t = math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

float Wobble(float turns, float phase)
{
    // The weights add up to 1, which keeps the result within -1 to 1, and the uneven 2.17 ratio
    // stops the pattern from repeating every turn.
    return 0.65f * std::sin(turns * 6.2831853f + phase) +
           0.35f * std::sin(turns * 6.2831853f * 2.17f + phase * 1.9f);
}
} // namespace

void CameraRig::Awake()
{
    // An animator or camera set before this runs is kept; the rig's own object only fills the
    // gaps.
    if (!_animator)
        _animator = GetComponent<Animator>();
    if (!_camera)
        _camera = &GetTransform();
}

void CameraRig::AddState(const CameraRigState& state)
{
    State s;
    s.desc = state;
    // The raw pointers are dropped because they could outlive their objects; the setters below
    // store handles instead. Those setters look the state up by name, so it must already be in the
    // list, and names need to be unique since the first match wins.
    s.desc.framing.follow = nullptr;
    s.desc.framing.lookAt = nullptr;
    s.triggerId = Animator::StringToHash(state.name);
    _states.push_back(s);
    SetFollow(state.name, state.framing.follow);
    SetLookAt(state.name, state.framing.lookAt);
    if (_current < 0)
    {
        _current = 0;
        Snap();
    }
}

const std::string& CameraRig::CurrentState() const
{
    return _current >= 0 ? _states[static_cast<std::size_t>(_current)].desc.name : NO_STATE;
}

CameraRig::State* CameraRig::FindState(const std::string& name)
{
    for (State& s : _states)
        if (s.desc.name == name)
            return &s;
    return nullptr;
}

void CameraRig::SetFollow(const std::string& state, Transform* follow)
{
    if (State* s = FindState(state))
    {
        s->hasFollow = follow != nullptr;
        s->follow = follow ? follow->Owner().Handle() : ObjectHandle{};
        // Remembered at once, so the state has a place to frame even if the object is destroyed
        // before the first evaluation.
        if (follow)
            s->lastFollow = follow->Position();
    }
}

void CameraRig::SetLookAt(const std::string& state, Transform* lookAt)
{
    if (State* s = FindState(state))
    {
        s->hasLookAt = lookAt != nullptr;
        s->lookAt = lookAt ? lookAt->Owner().Handle() : ObjectHandle{};
        if (lookAt)
            s->lastLookAt = lookAt->Position();
    }
}

void CameraRig::Snap()
{
    // A zero duration ends any blend in progress, and clearing the smoothed flag makes the damped
    // anchor start on its target instead of trailing toward it. The camera transform itself is
    // written by the next advance.
    _blendElapsed = _blendDuration = 0.0f;
    if (_current >= 0)
        _states[static_cast<std::size_t>(_current)].smoothedValid = false;
    Pose pose = ResolvedTarget(0.0f);
    _framedPosition = pose.position;
    _framedRotation = pose.rotation;
    _fieldOfView = pose.fieldOfView;
}

CameraRig::Pose CameraRig::Evaluate(const State& state, float deltaTime) const
{
    const CameraFraming& framing = state.desc.framing;
    // When the handle no longer resolves, the last position stays as it was and the framing holds
    // there.
    if (state.hasFollow)
        if (GameObject* o = Owner().GetWorld().Find(state.follow))
            state.lastFollow = o->GetTransform().Position();
    if (state.hasLookAt)
        if (GameObject* o = Owner().GetWorld().Find(state.lookAt))
            state.lastLookAt = o->GetTransform().Position();
    // After `damping` seconds about 63% of the gap to a still target is closed; with damping 0.5 a
    // step of 0.1 s closes about 18%. The first evaluation after a reset jumps straight to the
    // target.
    if (!state.smoothedValid || framing.damping <= 0.0f)
        state.smoothedFollow = state.lastFollow;
    else
        state.smoothedFollow +=
            (state.lastFollow - state.smoothedFollow) * (1.0f - std::exp(-deltaTime / framing.damping));
    state.smoothedValid = true;
    Pose pose;
    const Vec3 anchor = state.hasFollow ? state.smoothedFollow : Vec3{0.0f};
    pose.position = anchor + framing.offset;
    // Without a look-at object the damped anchor is used for both points, so the view direction
    // stays fixed while the camera trails. A look-at object is tracked undamped.
    const Vec3 look = (state.hasLookAt ? state.lastLookAt : anchor) + framing.lookAtOffset;
    pose.rotation = math::LookRotation(look - pose.position);
    pose.fieldOfView = framing.fieldOfView;
    return pose;
}

CameraRig::Pose CameraRig::ResolvedTarget(float deltaTime) const
{
    if (_current < 0)
        return {_framedPosition, _framedRotation, _fieldOfView};
    return Evaluate(_states[static_cast<std::size_t>(_current)], deltaTime);
}

// The latest set trigger among the states wins; every state trigger that was set is used up.
void CameraRig::ReadTriggers()
{
    if (!_animator)
        return;
    int chosen = -1;
    std::uint64_t latest = 0;
    for (std::size_t i = 0; i < _states.size(); ++i)
    {
        std::uint64_t order = _animator->TriggerOrder(_states[i].triggerId);
        // Unset triggers report 0 and so can never beat the starting value of `latest`.
        if (order > latest)
        {
            latest = order;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0)
        return;
    // Used up before the check below, so a trigger for the current state is spent without
    // restarting its blend.
    for (const State& s : _states)
        _animator->ConsumeTrigger(s.triggerId);
    if (chosen == _current)
        return;
    // Starts from the pose framed last, even halfway through another blend, so an interrupted move
    // carries on without a jump.
    _from = {_framedPosition, _framedRotation, _fieldOfView};
    _current = chosen;
    _states[static_cast<std::size_t>(chosen)].smoothedValid = false; // trails from where its target is now
    _blendElapsed = 0.0f;
    // A blend time of 0 means the rig is not blending at all, which makes the change a cut.
    _blendDuration = _states[static_cast<std::size_t>(chosen)].desc.blendTime;
}

void CameraRig::LateUpdate()
{
    Advance(GetWorld().GetTime().UnscaledDeltaTime());
}

void CameraRig::Advance(float deltaTime)
{
    ReadTriggers();
    // Evaluated during blends too, so the blend homes in on a moving target and ends exactly on
    // it.
    Pose target = ResolvedTarget(deltaTime);
    if (IsBlending())
    {
        // Capping at the duration makes the last step land on a weight of 1, after which the rig
        // stops blending.
        _blendElapsed = std::min(_blendElapsed + deltaTime, _blendDuration);
        const float e = Ease(_blendElapsed / _blendDuration);
        target.position = math::Lerp(_from.position, target.position, e);
        target.rotation = math::Slerp(_from.rotation, target.rotation, e);
        target.fieldOfView = math::Lerp(_from.fieldOfView, target.fieldOfView, e);
    }
    _framedPosition = target.position;
    _framedRotation = target.rotation;
    _fieldOfView = target.fieldOfView;

    Vec3 degrees{0.0f};
    AdvanceShakes(deltaTime, _shakeOffset, degrees);
    // The offset is turned by the framed rotation, so shakes push along the camera's own sideways
    // and up axes whichever way it faces.
    if (_camera)
        _camera->SetPositionAndRotation(_framedPosition + _framedRotation * _shakeOffset,
                                        _framedRotation * math::Euler(degrees));
    if (_fieldOfViewSink)
        _fieldOfViewSink(_fieldOfView);
}

void CameraRig::AddShake(const ShakePreset& preset)
{
    // Takes the first free slot; if none is free, the search ends on the shake with the least time
    // left, and that one is overwritten.
    Shake* slot = &_shakes[0];
    for (Shake& s : _shakes)
    {
        if (!s.active)
        {
            slot = &s;
            break;
        }
        if (s.preset.duration - s.elapsed < slot->preset.duration - slot->elapsed)
            slot = &s;
    }
    // Each shake starts at its own place in the noise, so two at once do not cancel or double up.
    *slot = {preset, 0.0f, static_cast<float>(++_shakeSerial) * 2.39996f, true};
}

int CameraRig::ActiveShakeCount() const
{
    int n = 0;
    for (const Shake& s : _shakes)
        n += s.active ? 1 : 0;
    return n;
}

void CameraRig::AdvanceShakes(float deltaTime, Vec3& offset, Vec3& degrees)
{
    offset = Vec3{0.0f};
    degrees = Vec3{0.0f};
    for (Shake& s : _shakes)
    {
        if (!s.active)
            continue;
        s.elapsed += deltaTime;
        // Ending the shake here also keeps a duration of 0 from reaching the division below.
        if (s.elapsed >= s.preset.duration)
        {
            s.active = false;
            continue;
        }
        const float left = 1.0f - s.elapsed / s.preset.duration;
        // Squaring makes the fade quick at first and soft at the end: halfway through, a quarter
        // of the strength is left.
        const float strength = left * left;
        const float turns = s.elapsed * s.preset.frequency;
        // Different phase shifts give each axis its own motion from the same noise; there is no
        // push along the view axis and no yaw.
        offset +=
            Vec3{Wobble(turns, s.phase), Wobble(turns, s.phase + 2.1f), 0.0f} * s.preset.amplitude * strength;
        degrees += Vec3{Wobble(turns, s.phase + 4.2f), 0.0f, Wobble(turns, s.phase + 1.3f)} *
                   s.preset.rotation * strength;
    }
}
} // namespace engine
