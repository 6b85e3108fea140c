#pragma once
#include <functional>
#include <string>

namespace game
{
// Rewarded, interstitial and banner adverts, requested by placement name and paced by timers.
class IAdvertisingService
{
public:
    virtual ~IAdvertisingService() = default;

    // Called once by the service factory right after creation.
    virtual void Init() = 0;
    // The callback hears true when the reward is earned.
    virtual void ShowRewarded(const std::string& placementName, std::function<void(bool)> callback) = 0;
    virtual bool IsRewardedAvailable() = 0;
    // Callers ask IsInterstitialAvailable first.
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    // Ready and not paced out.
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};
} // namespace game
