/*
 * Runs tweens and sequences from two pools of reusable slots, named by an index and a generation
 * so that old handles stop matching. World phase callbacks call Update for each clock; it takes
 * the playing tweens of that clock through their delay, turns their position into a loop and a
 * progress, and writes the eased value to the target. A sequence is a slot whose time places its
 * children; they are shown by it and skipped by Update. Callbacks may kill, restart or create
 * tweens, so slots are looked up again afterwards, and freed ones are recycled only when the
 * callback depth is back to 0.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

// [SECTION] index: pools, creation, update, showing values, sequences, control.

namespace engine
{
namespace
{
constexpr double INFINITE_TIME = std::numeric_limits<double>::infinity();

void ResetSlot(TweenManager::Slot& s)
{
    // Keeps the generation, the pool kind and the capacity of the vectors and the curve.
    s.kind = TweenManager::Kind::Empty;
    s.transform = nullptr;
    s.alphaTarget = nullptr;
    s.getter = nullptr;
    s.setter = nullptr;
    s.link = {};
    s.linked = false;
    s.from = s.to = Vec4(0.0f);
    s.qFrom = s.qTo = Quat(1.0f, 0.0f, 0.0f, 0.0f);
    s.hasFrom = s.relative = s.startedUp = false;
    s.duration = s.delay = 0.0;
    s.loops = 1;
    s.loopType = LoopType::Restart;
    s.ease = Ease::OutQuad;
    s.overshoot = Easing::DEFAULT_OVERSHOOT;
    s.period = Easing::DEFAULT_PERIOD;
    s.useCurve = false;
    s.update = TweenUpdate::Frame;
    s.autoKill = true;
    s.position = s.delayElapsed = 0.0;
    // A new tween is already playing, so it starts on a later update without a Play call.
    s.playing = true;
    s.backwards = s.complete = s.nested = false;
    s.atStart = true;
    s.everApplied = false;
    s.onComplete = s.onUpdate = s.onRewind = nullptr;
    s.children.clear();
    s.callbacks.clear();
    s.lastJoinStart = 0.0;
    // -1 lies before the timeline, so on the first show a callback at time 0 counts as crossed.
    s.shownTime = s.childrenTime = -1.0;
    s.shownLoop = 0;
}

// Loops count from 0, so with Yoyo loops 1, 3 and 5 run backwards.
bool Reversed(const TweenManager::Slot& s, int loop)
{
    return s.loopType == LoopType::Yoyo && (loop % 2) != 0;
}
} // namespace

// [SECTION] pools

TweenManager::TweenManager(World& world, TweenManagerDesc desc) : _world(world)
{
    // At least one slot each, because a full pool grows by doubling, and doubling 0 would add
    // nothing.
    Grow(false, std::max(1, desc.tweenCapacity));
    Grow(true, std::max(1, desc.sequenceCapacity));
    _world.SetService<TweenManager>(this);
    _frameCallback = _world.AddPhaseCallback(Phase::Tweens,
                                             [this]
                                             {
                                                 const Time& time = _world.GetTime();
                                                 Update(TweenUpdate::Frame, time.DeltaTime());
                                                 Update(TweenUpdate::Unscaled, time.UnscaledDeltaTime());
                                             });
    _stepCallback = _world.AddPhaseCallback(Phase::StepTasks, [this]
                                            { Update(TweenUpdate::Step, _world.GetTime().DeltaTime()); });
}

TweenManager::~TweenManager()
{
    // Both callbacks capture this, so they must be gone before the manager is.
    _world.RemovePhaseCallback(_frameCallback);
    _world.RemovePhaseCallback(_stepCallback);
    // If another manager has been registered since, its entry is left alone.
    if (_world.Service<TweenManager>() == this)
        _world.SetService<TweenManager>(nullptr);
}

void TweenManager::SetCapacity(int tweens, int sequences)
{
    Grow(false, tweens);
    Grow(true, sequences);
}

// Pools only grow: a capacity at or below the current one adds no slots. Tweens and sequences
// share _slots but have their own free lists, so a slot stays in the pool it was made for.
void TweenManager::Grow(bool sequence, int capacity)
{
    int& current = sequence ? _sequenceCapacity : _tweenCapacity;
    std::vector<std::uint32_t>& freeList = sequence ? _freeSequences : _freeTweens;
    for (int i = current; i < capacity; ++i)
    {
        Slot& s = _slots.emplace_back();
        s.isSequence = sequence;
        if (sequence)
        {
            s.children.reserve(16);
            s.callbacks.reserve(4);
        }
        freeList.push_back(static_cast<std::uint32_t>(_slots.size() - 1));
    }
    current = std::max(current, capacity);
    _running.reserve(_slots.size());
    _released.reserve(_slots.size());
}

// Takes a free slot, doubling the pool when none is left (a capacity of 4 becomes 8). The id joins
// _running at once, even for a tween that is nested later.
TweenId TweenManager::Acquire(bool sequence)
{
    std::vector<std::uint32_t>& freeList = sequence ? _freeSequences : _freeTweens;
    if (freeList.empty())
    {
        const int capacity = sequence ? _sequenceCapacity : _tweenCapacity;
        Log::Warning(std::string(sequence ? "Tween sequence" : "Tween") + " capacity of " +
                     std::to_string(capacity) + " exceeded; growing the pool to " +
                     std::to_string(capacity * 2));
        Grow(sequence, capacity * 2);
    }
    const std::uint32_t index = freeList.back();
    freeList.pop_back();
    Slot& s = _slots[index];
    ResetSlot(s);
    s.inUse = true;
    ++_liveCount;
    const TweenId id{index, s.generation};
    _running.push_back(id);
    return id;
}

// Raising the generation makes every handle to the slot stale at once, while its contents stay
// until the flush. Children are released directly, since KillSlot refuses nested tweens.
void TweenManager::Release(TweenId id)
{
    Slot* s = Get(id);
    if (!s)
        return;
    s->inUse = false;
    ++s->generation;
    --_liveCount;
    for (const Child& child : s->children)
        Release(child.id);
    // Pushed after the children: releasing a child may flush at once, and a flush that included
    // this slot would clear the child list still being walked.
    _released.push_back(id.index);
    if (_callbackDepth == 0)
        FlushReleased();
}

void TweenManager::FlushReleased()
{
    // A slot's callbacks are cleared only here, never while one of them may be running.
    for (std::size_t i = 0; i < _released.size(); ++i)
    {
        Slot& s = _slots[_released[i]];
        if (s.inUse)
            continue;
        ResetSlot(s);
        (s.isSequence ? _freeSequences : _freeTweens).push_back(_released[i]);
    }
    _released.clear();
}

// An id matches only while its slot is in use and the generation is the same. The default index
// 0xFFFFFFFF lies past the pool, so an empty handle finds nothing.
TweenManager::Slot* TweenManager::Get(TweenId id)
{
    if (id.index >= _slots.size())
        return nullptr;
    Slot& s = _slots[id.index];
    return s.inUse && s.generation == id.generation ? &s : nullptr;
}

const TweenManager::Slot* TweenManager::Get(TweenId id) const
{
    return const_cast<TweenManager*>(this)->Get(id);
}

int TweenManager::ActiveCount() const
{
    return _liveCount;
}

// [SECTION] creation

Tween TweenManager::MakeTransformTween(Kind kind, Transform& transform, Vec4 to, Quat qTo, float duration)
{
    // The start value is not read here but when the tween first shows a value, so a tween waiting
    // out a delay or its turn in a sequence starts from where the object is by then.
    const TweenId id = Acquire(false);
    Slot& s = _slots[id.index];
    s.kind = kind;
    s.transform = &transform;
    s.to = to;
    s.qTo = qTo;
    s.duration = std::max(0.0f, duration);
    // Lets Update kill the tween once the object is destroyed, instead of writing through the
    // transform pointer.
    s.link = transform.Owner().Handle();
    s.linked = true;
    return Tween(this, id);
}

Tween TweenManager::Move(Transform& transform, Vec3 to, float duration)
{
    return MakeTransformTween(Kind::Position, transform, Vec4(to, 0.0f), {}, duration);
}

Tween TweenManager::LocalMove(Transform& transform, Vec3 to, float duration)
{
    return MakeTransformTween(Kind::LocalPosition, transform, Vec4(to, 0.0f), {}, duration);
}

Tween TweenManager::Scale(Transform& transform, Vec3 to, float duration)
{
    return MakeTransformTween(Kind::Scale, transform, Vec4(to, 0.0f), {}, duration);
}

Tween TweenManager::Scale(Transform& transform, float to, float duration)
{
    return Scale(transform, Vec3(to), duration);
}

Tween TweenManager::Rotate(Transform& transform, Quat to, float duration)
{
    return MakeTransformTween(Kind::Rotation, transform, {}, to, duration);
}

Tween TweenManager::LocalRotate(Transform& transform, Quat to, float duration)
{
    return MakeTransformTween(Kind::LocalRotation, transform, {}, to, duration);
}

// Interpolates the three angles as plain numbers, so a turn from 0 to 360 degrees runs the whole
// circle, where a quaternion slerp would see no difference between the two.
Tween TweenManager::LocalRotateEuler(Transform& transform, Vec3 toDegrees, float duration)
{
    return MakeTransformTween(Kind::LocalEuler, transform, Vec4(toDegrees, 0.0f), {}, duration);
}

Tween TweenManager::Fade(ITweenAlphaTarget& target, float to, float duration)
{
    const TweenId id = Acquire(false);
    Slot& s = _slots[id.index];
    s.kind = Kind::Alpha;
    // Kept as a raw pointer: a target that is not a component gets no link here, so it must
    // outlive the tween unless SetLink is used.
    s.alphaTarget = &target;
    s.to = Vec4(to);
    s.duration = std::max(0.0f, duration);
    // An opacity owned by a component dies with the component's object.
    if (auto* component = dynamic_cast<Component*>(&target))
    {
        s.link = component->Owner().Handle();
        s.linked = true;
    }
    return Tween(this, id);
}

// An empty getter starts the tween from 0, and an empty setter drops the values. No link is made,
// so whatever the two functions refer to must outlive the tween unless SetLink is used.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration)
{
    const TweenId id = Acquire(false);
    Slot& s = _slots[id.index];
    s.kind = Kind::Float;
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.to = Vec4(to);
    s.duration = std::max(0.0f, duration);
    return Tween(this, id);
}

// Makes a tween with no target and a duration of 0: the advance that uses up the delay also finds
// it at its end and completes it. The callback sits in onComplete, so calling OnComplete on the
// returned handle replaces it.
Tween TweenManager::DelayedCall(float delay, std::function<void()> callback)
{
    const TweenId id = Acquire(false);
    Slot& s = _slots[id.index];
    s.kind = Kind::Empty;
    s.delay = std::max(0.0f, delay);
    s.onComplete = std::move(callback);
    return Tween(this, id);
}

Sequence TweenManager::CreateSequence()
{
    const TweenId id = Acquire(true);
    _slots[id.index].kind = Kind::Sequence;
    return Sequence(this, id);
}

// Walks by index against the live size, since completion callbacks may add tweens to _running;
// those linked to the same object are killed too. Tweens held by a sequence are passed over, and a
// sequence counts only if it was itself linked to the object.
int TweenManager::KillTweensOf(const GameObject& object, bool complete)
{
    int killed = 0;
    const ObjectHandle handle = object.Handle();
    for (std::size_t i = 0; i < _running.size(); ++i)
    {
        const TweenId id = _running[i];
        const Slot* s = Get(id);
        if (s && !s->nested && s->linked && s->link == handle)
        {
            KillSlot(id, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete)
{
    for (std::size_t i = 0; i < _running.size(); ++i)
    {
        const TweenId id = _running[i];
        // Nested tweens are skipped because releasing their sequence releases them.
        if (const Slot* s = Get(id); s && !s->nested)
            KillSlot(id, complete);
    }
}

// [SECTION] update

void TweenManager::Update(TweenUpdate update, float deltaTime)
{
    // Dead ids are dropped only here, so indexes stay put while the loops over _running run
    // callbacks.
    std::erase_if(_running, [this](TweenId id) { return Get(id) == nullptr; });
    // Tweens made during this update start on the next one.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const TweenId id = _running[i];
        const Slot* s = Get(id);
        if (!s || s->nested || !s->playing || s->update != update)
            continue;
        if (!LinkAlive(*s))
        {
            KillSlot(id, false);
            continue;
        }
        Advance(id, deltaTime);
    }
}

bool TweenManager::LinkAlive(const Slot& slot) const
{
    if (!slot.linked)
        return true;
    const GameObject* object = _world.Find(slot.link);
    return object && !object->IsDestroyed();
}

void TweenManager::Advance(TweenId id, double deltaTime)
{
    Slot* s = Get(id);
    if (!s->backwards && s->delayElapsed < s->delay)
    {
        s->delayElapsed += deltaTime;
        if (s->delayElapsed < s->delay)
            return;
        // Time left over from the delay goes into the tween: a delay of 0.5 with 0.4 elapsed and a
        // step of 0.25 leaves 0.15 to play. Playing backwards skips the delay.
        deltaTime = s->delayElapsed - s->delay;
        s->delayElapsed = s->delay;
    }
    const double full = FullDuration(*s);
    // Clamping lands the last step exactly on 0 or on the end, which the checks below rely on. An
    // endless tween has an infinite end, so only the lower bound applies.
    const double position = std::clamp(s->position + (s->backwards ? -deltaTime : deltaTime), 0.0, full);
    s->position = position;
    ShowAt(id, position, false);
    Invoke(id, &Slot::onUpdate);
    // A callback may have killed or paused the tween; then it must not complete or rewind here.
    s = Get(id);
    if (!s || !s->playing)
        return;
    if (!s->backwards && s->position >= full)
        CompleteSlot(id);
    else if (s->backwards && s->position <= 0.0)
    {
        s->playing = false;
        Invoke(id, &Slot::onRewind);
    }
}

void TweenManager::CompleteSlot(TweenId id)
{
    Slot* s = Get(id);
    // Set before the callback, so that a Restart inside it can clear the flag; set afterwards, it
    // would end the restarted tween.
    s->complete = true;
    s->playing = false;
    Invoke(id, &Slot::onComplete);
    s = Get(id);
    // The callback may have restarted the tween: then it lives on.
    if (s && s->complete && s->autoKill)
        KillSlot(id, false);
}

// Runs one of the slot's callbacks with the depth raised, so a kill inside it makes the slot stale
// but leaves the running function in place. Calls can nest, and the outermost one flushes the
// released slots when it returns.
void TweenManager::Invoke(TweenId id, std::function<void()> Slot::*which)
{
    Slot* s = Get(id);
    if (!s || !(s->*which))
        return;
    ++_callbackDepth;
    (s->*which)();
    --_callbackDepth;
    if (_callbackDepth == 0 && !_released.empty())
        FlushReleased();
}

double TweenManager::FullDuration(const Slot& slot)
{
    if (slot.loops < 0)
        return INFINITE_TIME;
    return slot.duration * slot.loops;
}

// Gives the time a child takes up on a timeline, delay included: delay 0.5, duration 1 and 2 loops
// make 2.5. FullDuration leaves the delay out because position does.
double TweenManager::ChildSpan(const Slot& slot)
{
    return slot.delay + slot.duration * std::max(1, slot.loops);
}

// [SECTION] showing values

void TweenManager::Startup(Slot& s)
{
    // Start-up happens once per use of the slot; a second run would add a relative offset again.
    s.startedUp = true;
    Vec4 current(0.0f);
    Quat currentRotation(1.0f, 0.0f, 0.0f, 0.0f);
    switch (s.kind)
    {
    case Kind::Position:
        current = Vec4(s.transform->Position(), 0.0f);
        break;
    case Kind::LocalPosition:
        current = Vec4(s.transform->LocalPosition(), 0.0f);
        break;
    case Kind::Scale:
        current = Vec4(s.transform->LocalScale(), 0.0f);
        break;
    case Kind::LocalEuler:
        current = Vec4(s.transform->LocalEulerAngles(), 0.0f);
        break;
    case Kind::Rotation:
        currentRotation = s.transform->Rotation();
        break;
    case Kind::LocalRotation:
        currentRotation = s.transform->LocalRotation();
        break;
    case Kind::Float:
        current = Vec4(s.getter ? s.getter() : 0.0f);
        break;
    case Kind::Alpha:
        current = Vec4(s.alphaTarget->Alpha());
        break;
    case Kind::Empty:
    case Kind::Sequence:
        return;
    }
    if (!s.hasFrom)
    {
        s.from = current;
        s.qFrom = currentRotation;
    }
    // A start of 2 with a relative 3 gives an end of 5. Rotations are multiplied instead, with the
    // offset on the right of qFrom.
    if (s.relative)
    {
        s.to = s.from + s.to;
        s.qTo = s.qFrom * s.qTo;
    }
}

// The eased progress is not clamped, so an ease that leaves 0..1 carries the value past its start
// or end.
void TweenManager::ApplyValue(Slot& s, float eased)
{
    const Vec4 v = s.from + (s.to - s.from) * eased;
    switch (s.kind)
    {
    case Kind::Position:
        s.transform->SetPosition(Vec3(v));
        break;
    case Kind::LocalPosition:
        s.transform->SetLocalPosition(Vec3(v));
        break;
    case Kind::Scale:
        s.transform->SetLocalScale(Vec3(v));
        break;
    case Kind::LocalEuler:
        s.transform->SetLocalEulerAngles(Vec3(v));
        break;
    case Kind::Rotation:
        // Normalized so that rounding in the interpolation does not hand the transform a rotation
        // of non-unit length.
        s.transform->SetRotation(glm::normalize(glm::slerp(s.qFrom, s.qTo, eased)));
        break;
    case Kind::LocalRotation:
        s.transform->SetLocalRotation(glm::normalize(glm::slerp(s.qFrom, s.qTo, eased)));
        break;
    case Kind::Float:
        if (s.setter)
            s.setter(v.x);
        break;
    case Kind::Alpha:
        s.alphaTarget->SetAlpha(v.x);
        break;
    case Kind::Empty:
    case Kind::Sequence:
        break;
    }
}

// Maps a position, loops included, to a loop and a time within it, then shows that state.
// beforeStart asks for the state ahead of time 0: the start value for a plain tween, and a time of
// -1 with no callbacks for a sequence.
void TweenManager::ShowAt(TweenId id, double position, bool beforeStart)
{
    Slot* s = Get(id);
    if (!s)
        return;
    if (s->isSequence)
    {
        const double length = s->duration;
        double time = 0.0;
        int loop = 0;
        if (beforeStart)
            time = -1.0;
        else if (length > 0.0)
        {
            loop = static_cast<int>(std::floor(position / length));
            time = position - loop * length;
            // The exact end belongs to the last loop: with length 2 and 2 loops, position 4 gives
            // loop 2, which is pulled back to loop 1 at time 2. Without this the final frame would
            // show the start of a third loop.
            if (s->loops > 0 && loop >= s->loops)
            {
                loop = s->loops - 1;
                time = length;
            }
            if (Reversed(*s, loop))
                time = length - time;
        }
        s->everApplied = true;
        ShowSequence(id, time, loop, !beforeStart);
        return;
    }
    if (!s->startedUp)
    {
        // Never shown, so there is no start value to put back.
        if (beforeStart)
            return;
        Startup(*s);
    }
    // A duration of 0 keeps this 1 and jumps straight to the end value.
    float raw = 1.0f;
    if (beforeStart)
        raw = 0.0f;
    else if (s->duration > 0.0)
    {
        // For a Yoyo tween of 2 seconds, position 2.5 is loop 1 with local 0.5; raw is 0.25 and
        // mirrors to 0.75.
        int loop = static_cast<int>(std::floor(position / s->duration));
        double local = position - loop * s->duration;
        if (s->loops > 0 && loop >= s->loops)
        {
            loop = s->loops - 1;
            local = s->duration;
        }
        raw = static_cast<float>(local / s->duration);
        if (Reversed(*s, loop))
            raw = 1.0f - raw;
    }
    const float eased =
        s->useCurve ? s->curve.Evaluate(raw) : Easing::Evaluate(s->ease, raw, s->overshoot, s->period);
    ApplyValue(*s, eased);
    s->everApplied = true;
}

// [SECTION] sequences

void TweenManager::ShowSequence(TweenId id, double time, int loop, bool fireCallbacks)
{
    // Fires the callbacks passed on the way first, then moves the children. A callback may kill
    // the sequence, which ends the work at once.
    Slot* s = Get(id);
    const double length = s->duration;
    if (fireCallbacks)
    {
        // With Restart and length 2, going from 1.8 in loop 0 to 0.3 in loop 1 fires callbacks
        // after 1.8 up to 2, sets shownTime to -1 and then fires those from 0 to 0.3. With Yoyo
        // both loops meet at 2, so a callback there fires once.
        if (loop != s->shownLoop && s->shownTime >= 0.0)
        {
            // Finish the loop left, then enter the new one at its boundary.
            const bool forward = loop > s->shownLoop;
            const int left = s->shownLoop;
            const double leaveAt = (Reversed(*s, left) == forward) ? 0.0 : length;
            const double enterAt = (Reversed(*s, loop) == forward) ? length : 0.0;
            if (!FireCallbacks(id, s->shownTime, leaveAt))
                return;
            s = Get(id);
            // A restart jumps back: callbacks at the entry point fire again.
            s->shownTime = enterAt == leaveAt ? enterAt : (enterAt == 0.0 ? -1.0 : length + 1.0);
        }
        if (!FireCallbacks(id, s->shownTime, time))
            return;
        s = Get(id);
        s->shownTime = time;
    }
    else
    {
        s->shownTime = time;
    }
    s->shownLoop = loop;
    // childrenTime is kept apart from shownTime, which a loop change sets to an entry point such
    // as -1. A Restart wrap from 1.8 to 0.3 counts as moving back, so the children are handled in
    // reverse order.
    const bool movingBack = time < s->childrenTime;
    s->childrenTime = time;
    ShowChildren(id, time, movingBack);
}

// Leaves out the start of the span and includes its end, so a callback at 1.5 fires on the step
// from 1 to 1.5 and not on the one from 1.5 to 2. Going back, the callbacks run in reverse order.
// Returns false when the sequence was killed on the way.
bool TweenManager::FireCallbacks(TweenId id, double fromTime, double toTime)
{
    Slot* s = Get(id);
    if (fromTime == toTime || s->callbacks.empty())
        return true;
    // The count holds for the whole loop, since a sequence that has been shown takes no more
    // callbacks.
    const std::size_t n = s->callbacks.size();
    for (std::size_t k = 0; k < n; ++k)
    {
        const bool forward = toTime > fromTime;
        const std::size_t i = forward ? k : n - 1 - k;
        s = Get(id);
        if (!s)
            return false;
        const double t = s->callbacks[i].time;
        const bool crossed = forward ? (t > fromTime && t <= toTime) : (t >= toTime && t < fromTime);
        if (!crossed)
            continue;
        ++_callbackDepth;
        s->callbacks[i].callback();
        --_callbackDepth;
        if (_callbackDepth == 0 && !_released.empty())
            FlushReleased();
    }
    return Get(id) != nullptr;
}

void TweenManager::ShowChildren(TweenId id, double time, bool movingBack)
{
    Slot* s = Get(id);
    const std::size_t n = s->children.size();
    for (std::size_t k = 0; k < n; ++k)
    {
        s = Get(id);
        if (!s)
            return;
        // Going back, later children go first so earlier ones restore shared properties last.
        const Child child = s->children[movingBack ? n - 1 - k : k];
        Slot* c = Get(child.id);
        if (!c || !LinkAlive(*c))
            continue;
        const double span = c->duration * std::max(1, c->loops);
        const double local = time - child.start - c->delay;
        if (time < 0.0 || local < 0.0)
        {
            // The child's start lies ahead. A child shown earlier gets its start value put back
            // once; atStart then keeps it from being written again on each step.
            if (!c->everApplied || c->atStart)
                continue;
            c->atStart = true;
            c->position = 0.0;
            ShowAt(child.id, 0.0, true);
            continue;
        }
        // A child at start 1 with delay 0.5 and duration 2 has local 1 at time 2.5. At time 5,
        // local 3.5 is cut to 2, and while it stays there the next test skips it, so a finished
        // child does not overwrite later ones on the same property.
        const double clamped = std::min(local, span);
        if (!c->atStart && c->position == clamped)
            continue;
        // -1 lets a child with a span of 0 complete: the old position lies below 0 and the new one
        // reaches it. A delayed call without a duration fires inside a sequence this way.
        const double previous = c->atStart ? -1.0 : c->position;
        c->atStart = false;
        c->position = clamped;
        ShowAt(child.id, clamped, false);
        if (!movingBack && previous < span && clamped >= span)
            Invoke(child.id, &Slot::onComplete);
    }
}

// Accepts children only until the sequence is first shown. The child's delay, duration and loops
// are measured now, so set them first; later changes do not lengthen the sequence.
bool TweenManager::AddToSequence(TweenId sequence, TweenId child, Placement placement, double time)
{
    Slot* seq = Get(sequence);
    Slot* c = Get(child);
    if (!seq || !seq->isSequence || !c || sequence == child)
        return false;
    if (c->nested)
    {
        Log::Warning("A tween can belong to one sequence only; it was not added again");
        return false;
    }
    if (seq->everApplied)
    {
        Log::Warning("A sequence that has started playing cannot take more tweens");
        return false;
    }
    if (c->loops < 0)
    {
        Log::Warning("An endless tween inside a sequence plays one loop");
        c->loops = 1;
    }
    // Appending a 1-second and then a 2-second tween to an empty sequence starts them at 0 and 1.
    // Joining a half-second tween starts it at 1 too, and the next append goes to 3.
    double start = time;
    if (placement == Placement::Append)
        start = seq->duration;
    else if (placement == Placement::Join)
        start = seq->lastJoinStart;
    start = std::max(0.0, start);
    c->nested = true;
    // Equal starts keep the order in which they were added, so of two tweens starting together on
    // one property, the later one is applied last when time moves forward.
    auto at = std::upper_bound(seq->children.begin(), seq->children.end(), start,
                               [](double t, const Child& other) { return t < other.start; });
    seq->children.insert(at, Child{child, start});
    seq->duration = std::max(seq->duration, start + ChildSpan(*c));
    seq->lastJoinStart = start;
    return true;
}

void TweenManager::AddInterval(TweenId sequence, double seconds, bool prepend)
{
    Slot* seq = Get(sequence);
    if (!seq || !seq->isSequence || seconds <= 0.0 || seq->everApplied)
        return;
    if (prepend)
    {
        // Everything shifts by the same amount, so both lists stay sorted: starts 0 and 1 with 1
        // second prepended become 1 and 2.
        for (Child& child : seq->children)
            child.start += seconds;
        for (TimedCallback& callback : seq->callbacks)
            callback.time += seconds;
        seq->lastJoinStart += seconds;
    }
    seq->duration += seconds;
}

void TweenManager::AddCallback(TweenId sequence, double time, std::function<void()> callback)
{
    Slot* seq = Get(sequence);
    if (!seq || !seq->isSequence || !callback || seq->everApplied)
        return;
    if (time < 0.0)
        time = seq->duration;
    auto at = std::upper_bound(seq->callbacks.begin(), seq->callbacks.end(), time,
                               [](double t, const TimedCallback& other) { return t < other.time; });
    seq->callbacks.insert(at, TimedCallback{time, std::move(callback)});
    // A callback past the end lengthens the timeline, or it would never be reached. lastJoinStart
    // is left alone, so Join still goes by the last tween placed.
    seq->duration = std::max(seq->duration, time);
}

// [SECTION] control

void TweenManager::Control(TweenId id, Action action, float seconds)
{
    Slot* s = Get(id);
    if (!s)
        return;
    if (s->nested)
    {
        Log::Warning("A tween inside a sequence plays through its sequence; the call was ignored");
        return;
    }
    const double full = FullDuration(*s);
    switch (action)
    {
    case Action::Play:
        // A tween that completed forwards has nothing left to play; Restart or PlayBackwards sets
        // it going again.
        if (!(s->complete && !s->backwards))
            s->playing = true;
        break;
    case Action::Pause:
        s->playing = false;
        break;
    case Action::PlayForward:
        s->backwards = false;
        // At the end already, the tween stays as it is, so onComplete does not run a second time.
        if (s->position < full)
        {
            s->complete = false;
            s->playing = true;
        }
        break;
    case Action::PlayBackwards:
        s->backwards = true;
        s->complete = false;
        s->playing = true;
        break;
    case Action::Restart:
    case Action::Rewind:
        s->position = 0.0;
        s->delayElapsed = 0.0;
        s->backwards = false;
        s->complete = false;
        s->playing = action == Action::Restart;
        // Start values are captured on the first show and kept, so a restart returns to those and
        // not to the current ones. A tween never shown has none to restore.
        if (s->everApplied)
            ShowAt(id, 0.0, true);
        break;
    case Action::Complete:
        if (full == INFINITE_TIME)
            break;
        // Any delay still running counts as served.
        s->delayElapsed = s->delay;
        s->position = full;
        ShowAt(id, full, false);
        // Showing the end of a sequence runs the callbacks it passes, and one of them may have
        // killed it.
        if (Get(id))
            CompleteSlot(id);
        break;
    case Action::Goto:
    case Action::GotoAndPlay:
        s->delayElapsed = s->delay;
        s->position = std::clamp(static_cast<double>(seconds), 0.0, full);
        s->complete = false;
        // Going to the end does not complete the tween by itself; if it plays on forwards, its
        // next update does.
        s->playing = action == Action::GotoAndPlay;
        ShowAt(id, s->position, false);
        break;
    }
}

// With complete set, a tween that can end is first taken to its end with its callbacks; an endless
// one is just released.
void TweenManager::KillSlot(TweenId id, bool complete)
{
    Slot* s = Get(id);
    if (!s)
        return;
    if (s->nested)
    {
        Log::Warning("A tween inside a sequence dies with its sequence; the kill was ignored");
        return;
    }
    if (complete && !s->complete && FullDuration(*s) != INFINITE_TIME)
    {
        // Forced on so that completing releases the tween, after which the Release below finds a
        // stale id and does nothing. A tween restarted by its completion callback is still alive
        // there and is released after all.
        s->autoKill = true;
        Control(id, Action::Complete);
    }
    Release(id);
}
} // namespace engine
