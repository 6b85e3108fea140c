#pragma once
// A handle to one tween of the TweenManager. Handles are cheap values; a handle whose tween was
// killed (or completed and auto-killed) turns inert: every call on it does nothing.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace engine
{
class AnimationCurve;
class GameObject;
class TweenManager;

enum class LoopType
{
    Restart, // each loop starts again from the start value
    Yoyo,    // every second loop runs backwards
};

// Which clock drives a tween.
enum class TweenUpdate
{
    Frame,    // scaled frame time, after the frame's tasks
    Step,     // each physics step
    Unscaled, // unscaled frame time: runs while the game is paused
};

struct TweenId
{
    std::uint32_t index = 0xFFFFFFFFu;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

class Tween
{
public:
    Tween() = default;
    Tween(TweenManager* manager, TweenId id) : _manager(manager), _id(id) {}

    // [Settings] before the tween starts (or between plays)
    Tween& SetEase(Ease ease, float overshootOrAmplitude = Easing::DEFAULT_OVERSHOOT,
                   float period = Easing::DEFAULT_PERIOD);
    Tween& SetEase(const AnimationCurve& curve); // the curve maps progress 0..1 to eased progress
    Tween& SetDelay(float seconds);
    // -1 loops forever (the tween never completes by itself).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetUpdate(TweenUpdate update);
    // Off: the tween stays alive when it completes, so it can be played again (designer animations).
    Tween& SetAutoKill(bool autoKill);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Starts from this value instead of the current one.
    Tween& From(float value);
    Tween& From(Vec3 value);
    Tween& From(Quat value);
    // Killed, silently, once this object is destroyed. Transform tweens are linked to their object.
    Tween& SetLink(const GameObject& object);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnRewind(std::function<void()> callback); // reached the start while playing backwards

    // [Control]
    void Play(); // resumes in the current direction
    void Pause();
    void PlayForward();
    void PlayBackwards(); // from where it is
    void Restart();       // from the start (delay included), forwards
    void Rewind();        // back to the start values, paused
    void Complete();      // to the end at once, with the completion callback
    void Kill(bool complete = false);
    void Goto(float seconds, bool andPlay = false);

    // [State]
    bool IsActive() const; // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed() const; // seconds into the tween, delay excluded, loops included
    // One loop, or every loop (delay excluded); -1 for endless loops.
    float Duration(bool includeLoops = true) const;

    TweenId Id() const { return _id; }
    TweenManager* Manager() const { return _manager; }

protected:
    TweenManager* _manager = nullptr;
    TweenId _id;
};
} // namespace engine
