/*
 * Forwards advert requests to a provider and turns its three events into reward callbacks and a
 * pause between interstitials. Construct picks the provider, then Init subscribes to it and starts
 * the first delay, so they must run in that order before any request.
 */
#include "game/services/OrvexAdvertisingService.h"

#include "engine/core/World.h"
#include "game/config/IRemoteConfigService.h"
#include "game/services/PublisherAdvertsStandIn.h"

namespace game
{
void OrvexAdvertisingService::Construct(IRemoteConfigService& remoteConfigService, engine::World& world,
                                        IPublisherAdverts* adverts)
{
    _remoteConfigService = &remoteConfigService;
    _world = &world;
    if (!adverts)
    {
        // Owned here and reached through the same _adverts pointer as a supplied provider, so the
        // other methods need not tell them apart.
        _ownAdverts = std::make_unique<PublisherAdvertsStandIn>(world);
        adverts = _ownAdverts.get();
    }
    _adverts = adverts;
}

// Defined here because the header only forward-declares IPublisherAdverts, and unique_ptr needs
// the complete type to delete it.
OrvexAdvertisingService::~OrvexAdvertisingService() = default;

float OrvexAdvertisingService::Now() const
{
    return static_cast<float>(_world->GetTime().RealtimeSinceStartup());
}

void OrvexAdvertisingService::Init()
{
    _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->FIRST_INTER_DELAY());
    _rewardGranted = _adverts->RewardGranted().Subscribe([this] { OnRewardGranted(); });
    _rewardedFailedToShow = _adverts->RewardedFailedToShow().Subscribe([this] { OnRewardedFailedToShow(); });
    _interstitialClosed = _adverts->InterstitialClosed().Subscribe([this] { OnInterstitialClosed(); });
}

void OrvexAdvertisingService::ShowRewarded(const std::string& placementName,
                                           std::function<void(bool)> callback)
{
    // Stored before the request, so an answer arriving during the call finds it. There is one
    // slot: a second request replaces the first callback.
    _callback = std::move(callback);
    _adverts->ShowRewardedVideo(placementName);
}

void OrvexAdvertisingService::OnRewardGranted()
{
    // Copied first: the handler may start another advert, which replaces _callback.
    if (auto callback = _callback)
        callback(true);
    _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->INTERSTITIAL_AFTER_RV_TIMER());
}

void OrvexAdvertisingService::OnRewardedFailedToShow()
{
    // A failed video leaves the interstitial deadline unchanged.
    if (auto callback = _callback)
        callback(false);
}

void OrvexAdvertisingService::OnInterstitialClosed()
{
    _nextInterstitialTime = Now() + static_cast<float>(_remoteConfigService->INTERSTITIAL_TIMER());
}

bool OrvexAdvertisingService::IsRewardedAvailable()
{
    return _adverts->IsRewardedVideoAvailable();
}

void OrvexAdvertisingService::ShowInterstitial(const std::string& placementName)
{
    // Does not check the deadline; callers ask IsInterstitialAvailable first.
    _adverts->ShowInterstitial(placementName);
}

bool OrvexAdvertisingService::IsInterstitialAvailable()
{
    return _adverts->IsInterstitialAvailable() && Now() >= _nextInterstitialTime;
}

void OrvexAdvertisingService::ShowBanner()
{
    _adverts->ShowBanner();
}

void OrvexAdvertisingService::HideBanner()
{
    _adverts->HideBanner();
}
} // namespace game
