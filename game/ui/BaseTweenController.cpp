/*
 * Runs a list of tween animations as one group, with the first animation standing for the whole
 * when asked whether it plays. Awake calls Validate to fill the list only if it is still empty.
 */
#include "game/ui/BaseTweenController.h"

#include <algorithm>
#include <limits>

#include "game/infrastructure/ComponentExtensions.h"
#include "game/ui/TweenAnimation.h"

namespace game
{
void BaseTweenController::Awake()
{
    // A controller built without a validation pass finds its animations when it wakes.
    if (_animations.empty())
        Validate();
}

bool BaseTweenController::IsPlaying() const
{
    // Once the front animation ends the group counts as stopped, even if a longer one is still
    // running.
    return !_animations.empty() && _animations.front()->IsPlaying();
}

void BaseTweenController::Play()
{
    // A zero or negative delay starts within this call, not through the delayed invoke.
    if (_delayBeforePlaying < std::numeric_limits<float>::epsilon())
        StartPlay();
    else
        ComponentExtensions::InvokeWithDelay(*this, _delayBeforePlaying, [this] { StartPlay(); });
}

void BaseTweenController::PlayBackwards()
{
    if (_delayBeforePlaying < std::numeric_limits<float>::epsilon())
        StartPlayBackwards();
    else
        ComponentExtensions::InvokeWithDelay(*this, _delayBeforePlaying, [this] { StartPlayBackwards(); });
}

void BaseTweenController::StartPlay()
{
    // Checked at the real start, so a delayed start does not rewind a group that began playing
    // meanwhile.
    if (_animations.empty() || _animations.front()->IsPlaying())
        return;
    for (TweenAnimation* animation : _animations)
    {
        animation->Rewind();
        animation->PlayForward();
    }
}

void BaseTweenController::StartPlayBackwards()
{
    for (TweenAnimation* animation : _animations)
        animation->PlayBackwards();
}

void BaseTweenController::Stop()
{
    for (TweenAnimation* animation : _animations)
        animation->Pause();
}

void BaseTweenController::Reset()
{
    for (TweenAnimation* animation : _animations)
        animation->Rewind();
}

void BaseTweenController::CalculateMaxAnimation()
{
    _longestAnimation = 0.0f;
    // Delay counts too: 0.5 s of delay plus 0.3 s of play outlasts 0.6 s without delay.
    for (TweenAnimation* animation : _animations)
        _longestAnimation = std::max(_longestAnimation, animation->Delay() + animation->Duration());
}
} // namespace game
