/*
 * Forwards each timeline-building call to the manager with the sequence's id and returns the same
 * handle for chaining; a default-made handle has no manager, and its calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine
{
Sequence& Sequence::Append(Tween tween)
{
    if (_manager)
        _manager->AddToSequence(_id, tween.Id(), TweenManager::Placement::Append);
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    if (_manager)
        _manager->AddToSequence(_id, tween.Id(), TweenManager::Placement::Join);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween)
{
    if (_manager)
        _manager->AddToSequence(_id, tween.Id(), TweenManager::Placement::Insert, time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (_manager)
        _manager->AddInterval(_id, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (_manager)
        _manager->AddInterval(_id, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // -1 asks the manager for the current end of the timeline.
    if (_manager)
        _manager->AddCallback(_id, -1.0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    // Negative times become 0 here, because the manager reads a negative time as the end: -2 would
    // otherwise append.
    if (_manager)
        _manager->AddCallback(_id, time < 0.0f ? 0.0f : time, std::move(callback));
    return *this;
}
} // namespace engine
