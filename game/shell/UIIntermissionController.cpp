/*
 * Offers an interstitial advert, either at once or after a countdown that redraws a label each
 * second. TryShowInterstitial filters the request and starts the countdown as a forgotten task,
 * while ShowInterstitial ends it early by cancelling the stored token. The shown flag is shared by
 * these steps and keeps a second request from starting another countdown.
 */
#include "game/shell/UIIntermissionController.h"

#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TextFormat.h"

namespace game
{
void UIIntermissionController::Init()
{
    if (_intermissionGroup)
        _intermissionGroup->SetActive(false);
}

void UIIntermissionController::TryShowInterstitial(const std::string& placementName, bool isInstant)
{
    if (_isIntermissionShown)
        return;
    if (!AdvertisingAccess::IsInterstitialAvailable(_advertisingService))
        return;
    if (isInstant)
    {
        AdvertisingAccess::ShowInterstitial(_advertisingService, placementName);
        return;
    }
    engine::CancellationToken token = TaskUtil::RefreshToken(_token);
    // Either a cancel through the stored token or the destruction of this object ends the wait.
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    Countdown(placementName, bound.Token()).Forget();
}

// The name is taken by value because the coroutine can outlive the caller's string across its
// waits.
engine::Task<> UIIntermissionController::Countdown(std::string placementName, engine::CancellationToken token)
{
    _isIntermissionShown = true;
    if (_appearController)
    {
        _appearController->Reset();
        _appearController->Play();
    }
    if (_intermissionGroup)
        _intermissionGroup->SetActive(true);
    engine::World& world = GetWorld();
    int i = IntermissionDuration;
    do
    {
        if (_timerLabel)
            _timerLabel->SetText(TextFormat::Format("{0}", i));
        co_await world.Tasks().Delay(1.0f, token);
        --i;
    } while (i > 0);
    _isIntermissionShown = false;
    if (_appearController)
        _appearController->PlayBackwards();
    // Checked again, since availability may have changed during the five seconds.
    if (AdvertisingAccess::IsInterstitialAvailable(_advertisingService))
        AdvertisingAccess::ShowInterstitial(_advertisingService, placementName);
}

void UIIntermissionController::ShowInterstitial(const std::string& placementName)
{
    _isIntermissionShown = false;
    // Cancelling comes before the advert so that a running countdown doesn't go on to show a
    // second one.
    TaskUtil::CancelToken(_token);
    if (_appearController)
        _appearController->PlayBackwards();
    if (AdvertisingAccess::IsInterstitialAvailable(_advertisingService))
        AdvertisingAccess::ShowInterstitial(_advertisingService, placementName);
}
} // namespace game
