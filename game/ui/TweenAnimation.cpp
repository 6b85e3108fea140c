/*
 * Moves one elapsed time forwards or backwards and derives the drawn value from it, so playback
 * can turn round midway without a jump. The play methods set the direction and SetPlaying switches
 * the frame tick; Update then advances the time, and Apply turns it into a scale, position or
 * opacity. The delay is part of the elapsed time, which runs from 0 to Total().
 */
#include "game/ui/TweenAnimation.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game
{
void TweenAnimation::Setup(TweenAnimationKind kind, engine::Vec3 from, engine::Vec3 to, float duration,
                           float delay, engine::Ease ease)
{
    _kind = kind;
    _from = from;
    _to = to;
    // Negative times become zero, so Total() cannot be negative. Setup draws nothing and leaves
    // the elapsed time alone.
    _duration = std::max(0.0f, duration);
    _delay = std::max(0.0f, delay);
    _ease = ease;
}

void TweenAnimation::Rewind()
{
    SetPlaying(false);
    _backwards = false;
    _elapsed = 0.0f;
    Apply();
}

void TweenAnimation::PlayForward()
{
    _backwards = false;
    // At the end already, nothing is left to play; Apply just draws the end values again.
    SetPlaying(_elapsed < Total());
    Apply();
}

void TweenAnimation::PlayBackwards()
{
    _backwards = true;
    // Backwards skips the delay: the values start moving at once.
    _elapsed = std::min(_elapsed, Total());
    if (_elapsed <= _delay)
        _elapsed = 0.0f;
    SetPlaying(_elapsed > 0.0f);
    Apply();
}

void TweenAnimation::Pause()
{
    SetPlaying(false);
}

void TweenAnimation::SetPlaying(bool playing)
{
    _playing = playing;
    // Ticking follows the playing flag, so a paused or finished animation asks for no frame
    // updates.
    SetTicking(playing ? engine::Tick::Frame : engine::Tick::None);
}

void TweenAnimation::OnDisable()
{
    // Elapsed time and direction are kept, and enabling the object does not resume playback by
    // itself.
    SetPlaying(false);
}

void TweenAnimation::Update()
{
    const float dt = GetWorld().GetTime().UnscaledDeltaTime();
    if (_backwards)
    {
        _elapsed -= dt;
        // The values reach their start where the delay ends, so the rest is skipped. With a delay
        // of 0.5, going from 0.6 back by 0.2 gives 0.4, which becomes 0 and stops.
        if (_elapsed <= _delay)
            _elapsed = 0.0f;
        if (_elapsed <= 0.0f)
            SetPlaying(false);
    }
    else
    {
        _elapsed = std::min(_elapsed + dt, Total());
        if (_elapsed >= Total())
            SetPlaying(false);
    }
    Apply();
}

void TweenAnimation::Apply()
{
    // A zero-length animation jumps to its end once its delay has passed.
    const float t = _duration > 0.0f ? std::clamp((_elapsed - _delay) / _duration, 0.0f, 1.0f)
                                     : (_elapsed > 0.0f && _elapsed >= _delay ? 1.0f : 0.0f);
    // With a delay of 0.5 and a duration of 1, an elapsed time of 1.0 gives t = 0.5, which is then
    // eased. During the delay t is 0.
    const float eased = engine::Easing::Evaluate(_ease, t);
    const engine::Vec3 value = _from + (_to - _from) * eased;
    engine::GameObject& owner = _target ? *_target : Owner();
    switch (_kind)
    {
    case TweenAnimationKind::Scale:
        owner.GetTransform().SetLocalScale(value);
        break;
    case TweenAnimationKind::Move:
        // An interface element takes only x and y; z matters just for the local position.
        if (auto* rect = owner.GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({value.x, value.y});
        else
            owner.GetTransform().SetLocalPosition(value);
        break;
    case TweenAnimationKind::Fade:
        // Without a canvas group on the animated object a fade has no visible effect.
        if (auto* group = owner.GetComponent<engine::ui::CanvasGroup>())
            group->SetAlpha(value.x);
        break;
    }
}
} // namespace game
