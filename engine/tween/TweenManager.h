#pragma once
// [SECTION] TweenManager: the world's tweens, pooled up to a capacity given at creation.
//
// Frame and unscaled tweens advance in the World's Tweens phase, step tweens once per physics
// step (after the step's tasks). A tween starts on the update after it is made; its start value is
// read when its delay has passed. Steady-state play allocates nothing: slots are pooled, and the
// pools grow (with a warning) only when a capacity is exceeded.
//
// Use:
//   auto& tweens = *world.Service<engine::TweenManager>();
//   tweens.Scale(button, 1.0f, 0.6f).SetEase(engine::Ease::OutElastic, 0.5f);
//   engine::Sequence s = tweens.CreateSequence();
//   s.Append(tweens.LocalMove(piece, slot, 0.3f)).AppendCallback([this] { OnLanded(); });
// Give a tween its settings (ease, delay, loops) before adding it to a sequence.
//
// Sections: [Creation] [Queries] [Internal: used by the Tween and Sequence handles]
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ITweenAlphaTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine
{
class World;
class Transform;

struct TweenManagerDesc
{
    int tweenCapacity = 500; // simple tweens, those inside sequences included
    int sequenceCapacity = 50;
};

class TweenManager
{
public:
    // Registers itself as the world's TweenManager service and in the world's phases. Destroy it
    // before its world.
    explicit TweenManager(World& world, TweenManagerDesc desc = {});
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // [Creation]
    Tween Move(Transform& transform, Vec3 to, float duration);
    Tween LocalMove(Transform& transform, Vec3 to, float duration);
    Tween Scale(Transform& transform, Vec3 to, float duration); // local scale
    Tween Scale(Transform& transform, float to, float duration);
    Tween Rotate(Transform& transform, Quat to, float duration); // shortest way
    Tween LocalRotate(Transform& transform, Quat to, float duration);
    // Blends local Euler angles, so a turn of 360 degrees or more spins all the way.
    Tween LocalRotateEuler(Transform& transform, Vec3 toDegrees, float duration);
    // The target must outlive the tween, or the tween must be linked to its object (SetLink).
    Tween Fade(ITweenAlphaTarget& target, float to, float duration);
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    // Calls `callback` after `delay` seconds.
    Tween DelayedCall(float delay, std::function<void()> callback);
    Sequence CreateSequence();

    // Kills every running tween linked to the object; returns how many.
    int KillTweensOf(const GameObject& object, bool complete = false);
    void KillAll(bool complete = false);

    // [Queries]
    int ActiveCount() const; // alive tweens and sequences, nested ones included
    int TweenCapacity() const { return _tweenCapacity; }
    // Grows the pools to at least these sizes, so play never has to (set once at boot).
    void SetCapacity(int tweens, int sequences);
    int SequenceCapacity() const { return _sequenceCapacity; }

    // Advances every tween driven by `update` by `deltaTime` seconds (the world calls this).
    void Update(TweenUpdate update, float deltaTime);

    // [Internal: used by the Tween and Sequence handles]
    enum class Kind : std::uint8_t
    {
        Empty,
        Position,
        LocalPosition,
        Scale,
        Rotation,
        LocalRotation,
        LocalEuler,
        Float,
        Alpha,
        Sequence,
    };

    struct Child
    {
        TweenId id;
        double start = 0.0; // seconds on the sequence's timeline
    };
    struct TimedCallback
    {
        double time = 0.0;
        std::function<void()> callback;
    };

    struct Slot
    {
        std::uint32_t generation = 1;
        bool inUse = false;
        bool isSequence = false;
        Kind kind = Kind::Empty;

        // What is driven.
        Transform* transform = nullptr;
        ITweenAlphaTarget* alphaTarget = nullptr;
        std::function<float()> getter;
        std::function<void(float)> setter;
        ObjectHandle link;
        bool linked = false;

        // Values: Vec4 for floats and vectors, quaternions for rotations.
        Vec4 from{0.0f}, to{0.0f};
        Quat qFrom{1.0f, 0.0f, 0.0f, 0.0f}, qTo{1.0f, 0.0f, 0.0f, 0.0f};
        bool hasFrom = false;
        bool relative = false;
        bool startedUp = false;

        // Timing.
        double duration = 0.0; // one loop, seconds
        double delay = 0.0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        float overshoot = Easing::DEFAULT_OVERSHOOT;
        float period = Easing::DEFAULT_PERIOD;
        AnimationCurve curve;
        bool useCurve = false;
        TweenUpdate update = TweenUpdate::Frame;
        bool autoKill = true;

        // Play state.
        double position = 0.0; // seconds into the loops, delay excluded
        double delayElapsed = 0.0;
        bool playing = true;
        bool backwards = false;
        bool complete = false;
        bool nested = false; // owned by a sequence
        bool atStart = true; // as a child: last shown before its start
        bool everApplied = false;

        std::function<void()> onComplete, onUpdate, onRewind;

        // Sequences only.
        std::vector<Child> children;          // ordered by start time
        std::vector<TimedCallback> callbacks; // ordered by time
        double lastJoinStart = 0.0;
        double shownTime = -1.0;    // timeline time whose callbacks have fired; -1 before the first
        double childrenTime = -1.0; // timeline time the children last showed
        int shownLoop = 0;
    };

    enum class Action
    {
        Play,
        Pause,
        PlayForward,
        PlayBackwards,
        Restart,
        Rewind,
        Complete,
        Goto,
        GotoAndPlay,
    };
    enum class Placement
    {
        Append,
        Join,
        Insert,
    };

    Slot* Get(TweenId id);
    const Slot* Get(TweenId id) const;
    bool AddToSequence(TweenId sequence, TweenId child, Placement placement, double time = 0.0);
    void AddInterval(TweenId sequence, double seconds, bool prepend);
    // `time` < 0 places the callback at the current end of the sequence.
    void AddCallback(TweenId sequence, double time, std::function<void()> callback);
    void Control(TweenId id, Action action, float seconds = 0.0f);
    void KillSlot(TweenId id, bool complete);

private:
    TweenId Acquire(bool sequence);
    void Grow(bool sequence, int capacity);
    void Release(TweenId id);
    void FlushReleased();
    Tween MakeTransformTween(Kind kind, Transform& transform, Vec4 to, Quat qTo, float duration);

    void Advance(TweenId id, double deltaTime);
    bool LinkAlive(const Slot& slot) const;
    void Startup(Slot& slot);
    static double FullDuration(const Slot& slot);
    static double ChildSpan(const Slot& slot);
    // Shows the tween at `position`; `beforeStart` shows its start values (a child not reached).
    void ShowAt(TweenId id, double position, bool beforeStart);
    void ApplyValue(Slot& slot, float eased);
    void ShowSequence(TweenId id, double time, int loop, bool fireCallbacks);
    void ShowChildren(TweenId id, double time, bool movingBack);
    bool FireCallbacks(TweenId id, double fromTime, double toTime);
    void CompleteSlot(TweenId id);
    void Invoke(TweenId id, std::function<void()> Slot::*which);

    World& _world;
    int _tweenCapacity = 0;
    int _sequenceCapacity = 0;
    std::deque<Slot> _slots; // a deque: slots never move when the pool grows
    std::vector<std::uint32_t> _freeTweens;
    std::vector<std::uint32_t> _freeSequences;
    std::vector<TweenId> _running;        // top-level tweens, in creation order
    std::vector<std::uint32_t> _released; // freed while a callback may still run
    int _callbackDepth = 0;
    int _liveCount = 0;
    int _frameCallback = 0;
    int _stepCallback = 0;
};
} // namespace engine
