#pragma once
// Adverts through the publisher's SDK, with the interstitial pacing of the remote values: none
// before the first delay, none for a while after each interstitial and after each earned reward.
#include <functional>
#include <memory>

#include "engine/reactive/Subscription.h"
#include "game/services/IAdvertisingService.h"

namespace engine
{
class World;
}

namespace game
{
class IPublisherAdverts;
class IRemoteConfigService;

class OrvexAdvertisingService final : public IAdvertisingService
{
public:
    // Without an SDK bound the service brings the build's own stand-in provider.
    void Construct(IRemoteConfigService& remoteConfigService, engine::World& world,
                   IPublisherAdverts* adverts);
    ~OrvexAdvertisingService() override;

    void Init() override;
    void ShowRewarded(const std::string& placementName, std::function<void(bool)> callback) override;
    bool IsRewardedAvailable() override;
    void ShowInterstitial(const std::string& placementName) override;
    bool IsInterstitialAvailable() override;
    void ShowBanner() override;
    void HideBanner() override;

    IPublisherAdverts& Adverts() const { return *_adverts; }
    float NextInterstitialTime() const { return _nextInterstitialTime; }

private:
    float Now() const;
    void OnRewardGranted();
    void OnRewardedFailedToShow();
    void OnInterstitialClosed();

    IRemoteConfigService* _remoteConfigService = nullptr;
    engine::World* _world = nullptr;
    IPublisherAdverts* _adverts = nullptr;
    std::unique_ptr<IPublisherAdverts> _ownAdverts;
    float _nextInterstitialTime = 0.0f;
    std::function<void(bool)> _callback;
    engine::Subscription _rewardGranted;
    engine::Subscription _rewardedFailedToShow;
    engine::Subscription _interstitialClosed;
};
} // namespace game
