/*
 * Draws a text, puts it on all labels, plays the appear tween and starts a delayed task that plays
 * it backwards. The last text and the cancellation source carry over between calls.
 */
#include "game/ui/UIScreenAnnouncer.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/core/World.h"
#include "game/infrastructure/SequenceExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/ui/SelfTweenController.h"

namespace game
{
std::string UIScreenAnnouncer::NextText()
{
    if (!_settings || _settings->AnnouncerTexts.empty())
        return {};
    engine::Random& random = _random ? *_random : GetWorld().GetRandom();
    const std::vector<std::string>& texts = _settings->AnnouncerTexts;
    // With one text (or all alike) no draw can differ: it is shown again rather than looping on.
    const bool canDiffer =
        std::any_of(texts.begin(), texts.end(), [this](const std::string& t) { return t != _text; });
    std::string drawn = SequenceExtensions::RandomElement(texts, random);
    // With texts A, A, B and A shown last, it draws again until B comes up.
    while (canDiffer && drawn == _text)
        drawn = SequenceExtensions::RandomElement(texts, random);
    return drawn;
}

void UIScreenAnnouncer::ShowAnnouncer()
{
    // NextText compares against the old _text, so it is replaced only after the draw.
    _text = NextText();
    for (engine::ui::Label* label : _announcerLabels)
        label->SetText(_text);
    if (_appearAnnouncerController)
        _appearAnnouncerController->Play();
    // Every call takes a fresh token from the one shared source, so the hide delay counts from the
    // latest call.
    engine::CancellationToken token = TaskUtil::RefreshToken(_announcerCancellationTokenSource);
    HideLater(token).Forget();
}

engine::Task<> UIScreenAnnouncer::HideLater(engine::CancellationToken token)
{
    // Ties the wait to this component's life as well, so it does not resume on a destroyed
    // announcer.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    const float showTime = _settings ? _settings->AnnouncerShowTime : 0.0f;
    co_await GetWorld().Tasks().Delay(showTime, bound.Token());
    if (_appearAnnouncerController)
        _appearAnnouncerController->PlayBackwards();
    TaskUtil::CancelToken(_announcerCancellationTokenSource);
}
} // namespace game
