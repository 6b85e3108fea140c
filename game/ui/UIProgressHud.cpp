/*
 * Follows a progress value while enabled and draws it as a ring, dropping its subscriptions on
 * disable so that re-enabling does not stack them.
 */
#include "game/ui/UIProgressHud.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/infrastructure/FloatExtensions.h"

namespace game
{
void UIProgressHud::OnEnable()
{
    if (const engine::IReadOnlyReactiveProperty<float>* progress = Progress())
        _container.Subscribe(*progress, [this](const float& value) { ShowProgress(value); });
}

void UIProgressHud::OnDisable()
{
    _container.FreeAllSubscribers();
}

void UIProgressHud::ShowProgress(float value)
{
    // Compared with a tolerance, so a tiny rounding remainder still hides the ring.
    if (_progressGroup)
        _progressGroup->SetActive(!FloatExtensions::AlmostEquals(value, 0.0f));
    if (_radianImage)
        _radianImage->SetFillAmount(value);
}

} // namespace game
