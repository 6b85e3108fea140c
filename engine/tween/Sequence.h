#pragma once
// A tween made of tweens placed on one timeline. Tweens added to a sequence belong to it: they
// play only through it, and their own delay shifts them along the timeline.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine
{
class Sequence : public Tween
{
public:
    Sequence() = default;
    Sequence(TweenManager* manager, TweenId id) : Tween(manager, id) {}

    Sequence& Append(Tween tween);             // after everything so far
    Sequence& Join(Tween tween);               // at the start of the last appended or inserted
    Sequence& Insert(float time, Tween tween); // at a given time
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds); // moves everything later
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};
} // namespace engine
