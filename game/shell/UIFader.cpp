/*
 * Covers the screen, runs a load behind the cover and uncovers it again. Show blocks input, fades
 * in and then starts LoadBehindCurtain, which moves the bar until the callback's task completes;
 * Hide waits for the fade-in and then fades out. Hide does not wait for the load, so the caller
 * decides when that is over.
 */
#include "game/shell/UIFader.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game
{
void UIFader::Init()
{
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(0.0f);
        _canvasGroup->SetBlocksRaycasts(false);
    }
}

float UIFader::Opacity() const
{
    return _canvasGroup ? _canvasGroup->Alpha() : 0.0f;
}

bool UIFader::BlocksInput() const
{
    return _canvasGroup && _canvasGroup->BlocksRaycasts();
}

float UIFader::Progress() const
{
    return _loadingProgress ? _loadingProgress->FillAmount() : 0.0f;
}

void UIFader::SetFill(float fill)
{
    if (_loadingProgress)
        _loadingProgress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// With no tween service or no canvas group, completed runs before this returns, and the returned
// tween is empty.
engine::Tween UIFader::FadeTo(float alpha, std::function<void()> completed)
{
    auto* tweens = GetWorld().Service<engine::TweenManager>();
    if (!tweens || !_canvasGroup)
    {
        if (_canvasGroup)
            _canvasGroup->SetAlpha(alpha);
        completed();
        return {};
    }
    engine::ui::CanvasGroup* group = _canvasGroup;
    engine::Tween tween = tweens->To([group] { return group->Alpha(); },
                                     [group](float value) { group->SetAlpha(value); }, alpha, _fadeTime);
    tween.SetEase(_ease).SetLink(Owner()).OnComplete(std::move(completed));
    return tween;
}

void UIFader::Show(std::function<engine::Task<>()> callback)
{
    _activeTween.Kill(false);
    SetFill(0.0f);
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(true);
    // Set before FadeTo, which may call the completion at once; setting it afterwards would leave
    // the flag true and Hide waiting without end.
    _showFading = true;
    _activeTween = FadeTo(1.0f,
                          [this, callback = std::move(callback)]
                          {
                              _showFading = false;
                              LoadBehindCurtain(callback).Forget();
                          });
}

// The callback is taken by value, so the coroutine keeps its captures alive after the tween's
// closure is gone.
engine::Task<> UIFader::LoadBehindCurtain(std::function<engine::Task<>()> callback)
{
    engine::Task<> task = callback ? callback() : engine::Task<>{};
    engine::World& world = GetWorld();
    float elapsed = 0.0f;
    while (!task.IsCompleted())
    {
        // Halfway through _loadingTime the bar stands at half of LOADING_SHARE; a time of zero
        // goes straight to that share instead of dividing by it.
        SetFill(_loadingTime > 0.0f ? elapsed / _loadingTime * LOADING_SHARE : LOADING_SHARE);
        co_await world.Tasks().NextFrame(DestroyToken());
        elapsed += world.GetTime().DeltaTime();
    }
    SetFill(1.0f);
    // A failed load is reported through the task (its error is logged when it is released).
}

void UIFader::Hide()
{
    HideAsync().Forget();
}

engine::Task<> UIFader::HideAsync()
{
    engine::World& world = GetWorld();
    auto fading = [this] { return !_showFading && !_activeTween.IsPlaying(); };
    co_await world.Tasks().WaitUntil(fading, DestroyToken());
    engine::ui::CanvasGroup* group = _canvasGroup;
    // Input stays blocked until the fade-out completes.
    FadeTo(0.0f,
           [group]
           {
               if (group)
                   group->SetBlocksRaycasts(false);
           });
}
} // namespace game
