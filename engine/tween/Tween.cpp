/*
 * Turns calls on a tween handle into reads and writes of the slot its id names in the manager.
 * Setters look the slot up anew, write to it directly and return the handle, so a stale id simply
 * skips the write. Playback calls and kills go through the manager instead, which refuses them for
 * a tween held by a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine
{
namespace
{
TweenManager::Slot* SlotOf(TweenManager* manager, TweenId id)
{
    return manager ? manager->Get(id) : nullptr;
}
} // namespace

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        s->ease = ease;
        s->overshoot = overshootOrAmplitude;
        s->period = period;
        // The last SetEase call wins: this flag picks between the named ease and the curve.
        s->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        s->curve = curve;
        s->useCurve = true;
    }
    return *this;
}

// Negative delays become 0. A sequence measures the delay when the tween is added, so set it
// before that.
Tween& Tween::SetDelay(float seconds)
{
    if (auto* s = SlotOf(_manager, _id))
        s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        // The count ends up as -1 or at least 1: 0 becomes 1 and -5 becomes -1.
        s->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        s->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate update)
{
    if (auto* s = SlotOf(_manager, _id))
        s->update = update;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto* s = SlotOf(_manager, _id))
        s->autoKill = autoKill;
    return *this;
}

// Read once, when the tween first shows a value and its end is worked out; setting it after that
// changes nothing.
Tween& Tween::SetRelative(bool relative)
{
    if (auto* s = SlotOf(_manager, _id))
        s->relative = relative;
    return *this;
}

Tween& Tween::From(float value)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        // Fills all four components, so one number also serves a move or a scale.
        s->from = Vec4(value);
        s->hasFrom = true;
    }
    return *this;
}

Tween& Tween::From(Vec3 value)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        s->from = Vec4(value, 0.0f);
        s->hasFrom = true;
    }
    return *this;
}

// hasFrom covers both from and qFrom, so the overload has to suit the tween: a rotation given to a
// move leaves from at its reset value of 0.
Tween& Tween::From(Quat value)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        s->qFrom = value;
        s->hasFrom = true;
    }
    return *this;
}

Tween& Tween::SetLink(const GameObject& object)
{
    if (auto* s = SlotOf(_manager, _id))
    {
        // A tween holds one link, so this replaces the one a transform tween got when it was made.
        s->link = object.Handle();
        s->linked = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto* s = SlotOf(_manager, _id))
        s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto* s = SlotOf(_manager, _id))
        s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnRewind(std::function<void()> callback)
{
    if (auto* s = SlotOf(_manager, _id))
        s->onRewind = std::move(callback);
    return *this;
}

void Tween::Play()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::Play);
}

void Tween::Pause()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::Pause);
}

void Tween::PlayForward()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::PlayForward);
}

void Tween::PlayBackwards()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::PlayBackwards);
}

void Tween::Restart()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::Restart);
}

void Tween::Rewind()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::Rewind);
}

void Tween::Complete()
{
    if (_manager)
        _manager->Control(_id, TweenManager::Action::Complete);
}

void Tween::Kill(bool complete)
{
    if (_manager)
        _manager->KillSlot(_id, complete);
}

void Tween::Goto(float seconds, bool andPlay)
{
    if (_manager)
        _manager->Control(_id, andPlay ? TweenManager::Action::GotoAndPlay : TweenManager::Action::Goto,
                          seconds);
}

bool Tween::IsActive() const
{
    return SlotOf(_manager, _id) != nullptr;
}

bool Tween::IsPlaying() const
{
    const auto* s = SlotOf(_manager, _id);
    return s && s->playing;
}

bool Tween::IsComplete() const
{
    const auto* s = SlotOf(_manager, _id);
    return s && s->complete;
}

bool Tween::IsBackwards() const
{
    const auto* s = SlotOf(_manager, _id);
    return s && s->backwards;
}

float Tween::Elapsed() const
{
    const auto* s = SlotOf(_manager, _id);
    return s ? static_cast<float>(s->position) : 0.0f;
}

float Tween::Duration(bool includeLoops) const
{
    const auto* s = SlotOf(_manager, _id);
    if (!s)
        return 0.0f;
    if (!includeLoops)
        return static_cast<float>(s->duration);
    // A 2-second tween with 3 loops gives 6.
    return s->loops < 0 ? -1.0f : static_cast<float>(s->duration * s->loops);
}
} // namespace engine
