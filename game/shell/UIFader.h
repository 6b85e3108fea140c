#pragma once
// The curtain between days: fades in, runs the next day's loading behind it while its bar
// creeps towards 80 %, jumps to full when the loading ends, and fades out when asked.
#include <functional>

#include "engine/async/Task.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/shell/InjectedManager.h"

namespace engine::ui
{
class CanvasGroup;
class Image;
} // namespace engine::ui

namespace game
{
class UIFader : public InjectedManager<UIFader>
{
public:
    static constexpr const char* TYPE_NAME = "UIFader";
    // The share of the bar that the loading time fills; the rest waits for the loading's end.
    static constexpr float LOADING_SHARE = 0.8f;

    void SetParts(engine::ui::CanvasGroup* canvasGroup, engine::ui::Image* loadingProgress, float fadeTime,
                  float loadingTime, engine::Ease ease)
    {
        _canvasGroup = canvasGroup;
        _loadingProgress = loadingProgress;
        _fadeTime = fadeTime;
        _loadingTime = loadingTime;
        _ease = ease;
    }

    void Show(std::function<engine::Task<>()> callback);
    void Hide();

    float Opacity() const;
    bool BlocksInput() const;
    float Progress() const;

protected:
    void Init() override;

private:
    engine::Task<> LoadBehindCurtain(std::function<engine::Task<>()> callback);
    engine::Task<> HideAsync();
    engine::Tween FadeTo(float alpha, std::function<void()> completed);
    void SetFill(float fill);

    float _fadeTime = 0.3f;
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    engine::ui::Image* _loadingProgress = nullptr;
    float _loadingTime = 1.5f;
    engine::Tween _activeTween;
    bool _showFading = false; // the show fade runs (also without a tween manager)
};
} // namespace game
