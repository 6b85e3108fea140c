#pragma once
// The day's calls into the advertising service, in one place: while the service's interface is
// still being written the calls do nothing (no advert is ever available), and once its header
// exists they go through to it. A missing service (null) behaves the same way.
#include <functional>
#include <string>

namespace engine::di
{
class Container;
}

namespace game
{
class IAdvertisingService;

class AdvertisingAccess
{
public:
    // The project's advertising service, or null while there is none.
    static IAdvertisingService* Resolve(engine::di::Container& container);

    static void ShowBanner(IAdvertisingService* service);
    static void HideBanner(IAdvertisingService* service);
    static bool IsInterstitialAvailable(IAdvertisingService* service);
    static void ShowInterstitial(IAdvertisingService* service, const std::string& placementName);
    static bool IsRewardedAvailable(IAdvertisingService* service);
    // Without a service the callback hears of a failure at once.
    static void ShowRewarded(IAdvertisingService* service, const std::string& placementName,
                             std::function<void(bool)> callback);
};
} // namespace game
