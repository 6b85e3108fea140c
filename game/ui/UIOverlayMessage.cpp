/*
 * Plays one message at a time on a reused label: Show sets the text and starts ticking, Update
 * advances the clock, and Apply derives alpha and position from the elapsed time. The object is
 * inactive between messages, and that is also how IsShowing tells whether one is running.
 */
#include "game/ui/UIOverlayMessage.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/ComponentExtensions.h"

namespace game
{
void UIOverlayMessage::Awake()
{
    _transform = Owner().GetComponent<engine::ui::RectTransform>();
    InjectedManager::Awake();
}

void UIOverlayMessage::Init()
{
    // The label's own alpha and position are recorded once, so each message is computed from them
    // and not from where the last one ended.
    if (_parts.messageLabel)
        _labelAlpha = _parts.messageLabel->GetColor().a;
    if (_parts.labelRect)
        _labelPosition = _parts.labelRect->AnchoredPosition();
    Owner().SetActive(false);
}

bool UIOverlayMessage::IsShowing() const
{
    return Owner().IsActiveSelf();
}

void UIOverlayMessage::Show(const std::string& text)
{
    // A message that arrives during another is dropped, not queued.
    if (IsShowing())
        return;
    if (_parts.messageLabel)
        _parts.messageLabel->SetText(text);
    Owner().SetActive(true);
    _elapsed = 0.0f;
    // Puts the label in its opening state now, before the first Update, so the previous message's
    // end state is not left on it.
    Apply();
    SetTicking(engine::Tick::Frame);
    // Measured once the layout has been rebuilt for the new text.
    ComponentExtensions::InvokeWithFrameDelay(*this, [this] { CapWidth(); });
}

void UIOverlayMessage::CapWidth()
{
    if (!_transform || !_parts.messageLabel || !_parts.labelRect)
        return;
    const float w = _transform->RectSize().x - ScreenOffset;
    if (_widthCapped || _parts.messageLabel->PreferredSize().x > w)
    {
        // The label wraps at the cap; the cap stays for later messages.
        _widthCapped = true;
        _parts.messageLabel->SetWrap(true);
        engine::Vec2 size = _parts.labelRect->SizeDelta();
        size.x = w;
        _parts.labelRect->SetSizeDelta(size);
    }
}

void UIOverlayMessage::Update()
{
    // Unscaled time keeps the message moving while game time is slowed or stopped.
    _elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    Apply();
    // The longer animation decides the end: with a fade of 1 second and a move of 2, the fade
    // holds its last value for the second half.
    if (_elapsed >= std::max(_parts.fadeDuration, _parts.moveDuration))
    {
        SetTicking(engine::Tick::None);
        Owner().SetActive(false);
    }
}

void UIOverlayMessage::Apply()
{
    auto progress = [this](float duration, engine::Ease ease)
    {
        // A duration of zero counts as already finished, which also avoids dividing by it.
        return engine::Easing::Evaluate(ease,
                                        duration > 0.0f ? std::clamp(_elapsed / duration, 0.0f, 1.0f) : 1.0f);
    };
    if (_parts.messageLabel)
    {
        const float t = progress(_parts.fadeDuration, _parts.fadeCurve);
        // A curve value of 0 gives finalFadeValue and 1 gives the label's own alpha.
        _parts.messageLabel->SetAlpha(_parts.finalFadeValue + (_labelAlpha - _parts.finalFadeValue) * t);
    }
    if (_parts.labelRect)
    {
        const float t = progress(_parts.moveDuration, _parts.moveCurve);
        _parts.labelRect->SetAnchoredPosition(_labelPosition +
                                              engine::Vec2{_parts.deltaMove.x, _parts.deltaMove.y} * t);
    }
}
} // namespace game
