#pragma once
// A game without adverts: every rewarded request is granted at once and nothing is ever shown,
// but the interstitial timer keeps the same pacing as the publisher's service.
#include "game/services/IAdvertisingService.h"

namespace engine
{
class World;
}

namespace game
{
class IRemoteConfigService;

class DefaultAdvertisingService final : public IAdvertisingService
{
public:
    void Construct(IRemoteConfigService& remoteConfigService, engine::World& world);

    void Init() override;
    void ShowRewarded(const std::string& placementName, std::function<void(bool)> callback) override;
    bool IsRewardedAvailable() override { return true; }
    void ShowInterstitial(const std::string& placementName) override;
    bool IsInterstitialAvailable() override;
    void ShowBanner() override {}
    void HideBanner() override {}

    float NextInterstitialTime() const { return _nextInterstitialTime; }

private:
    float Now() const;

    IRemoteConfigService* _remoteConfigService = nullptr;
    engine::World* _world = nullptr;
    float _nextInterstitialTime = 0.0f;
};
} // namespace game
