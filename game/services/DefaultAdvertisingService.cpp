/*
 * Grants rewards immediately and runs the interstitial timer as one deadline on the real-time
 * clock, which Init must set after Construct has supplied the clock and the remote values.
 */
#include "game/services/DefaultAdvertisingService.h"

#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"

namespace game
{
void DefaultAdvertisingService::Construct(IRemoteConfigService& remoteConfigService, engine::World& world)
{
    _remoteConfigService = &remoteConfigService;
    _world = &world;
}

float DefaultAdvertisingService::Now() const
{
    return static_cast<float>(_world->GetTime().RealtimeSinceStartup());
}

void DefaultAdvertisingService::Init()
{
    _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->FIRST_INTER_DELAY());
}

void DefaultAdvertisingService::ShowRewarded(const std::string&, std::function<void(bool)> callback)
{
    if (callback)
        callback(true);
    // Set after the callback, so it overrides any deadline the callback itself caused.
    _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->INTERSTITIAL_AFTER_RV_TIMER());
}

void DefaultAdvertisingService::ShowInterstitial(const std::string&)
{
    // An early call leaves the deadline alone; otherwise repeated requests would keep pushing it
    // back.
    if (Now() >= _nextInterstitialTime)
        _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->INTERSTITIAL_TIMER());
}

bool DefaultAdvertisingService::IsInterstitialAvailable()
{
    return Now() >= _nextInterstitialTime;
}
} // namespace game
