/*
 * Forwards advert calls to the advertising service when its header exists at compile time, and
 * otherwise does nothing or answers that no advert is available. A null service takes the same
 * quiet path, so callers can pass on the result of Resolve unchecked.
 */
#include "game/ui/AdvertisingAccess.h"

#if __has_include("game/services/IAdvertisingService.h")
#include "game/services/IAdvertisingService.h"
// Guards each member call below: without the header the service is only a forward-declared,
// incomplete type, and calling its members would not compile.
#define QD_ADVERTISING_SERVICE 1
#else
#define QD_ADVERTISING_SERVICE 0
#endif

#include "engine/di/Container.h"

namespace game
{
IAdvertisingService* AdvertisingAccess::Resolve(engine::di::Container& container)
{
#if QD_ADVERTISING_SERVICE
    return container.TryResolve<IAdvertisingService>();
#else
    (void)container;
    return nullptr;
#endif
}

void AdvertisingAccess::ShowBanner(IAdvertisingService* service)
{
#if QD_ADVERTISING_SERVICE
    if (service)
        service->ShowBanner();
#else
    (void)service;
#endif
}

void AdvertisingAccess::HideBanner(IAdvertisingService* service)
{
#if QD_ADVERTISING_SERVICE
    if (service)
        service->HideBanner();
#else
    (void)service;
#endif
}

bool AdvertisingAccess::IsInterstitialAvailable(IAdvertisingService* service)
{
#if QD_ADVERTISING_SERVICE
    return service && service->IsInterstitialAvailable();
#else
    (void)service;
    return false;
#endif
}

void AdvertisingAccess::ShowInterstitial(IAdvertisingService* service, const std::string& placementName)
{
#if QD_ADVERTISING_SERVICE
    if (service)
        service->ShowInterstitial(placementName);
#else
    (void)service;
    (void)placementName;
#endif
}

bool AdvertisingAccess::IsRewardedAvailable(IAdvertisingService* service)
{
#if QD_ADVERTISING_SERVICE
    return service && service->IsRewardedAvailable();
#else
    (void)service;
    return false;
#endif
}

void AdvertisingAccess::ShowRewarded(IAdvertisingService* service, const std::string& placementName,
                                     std::function<void(bool)> callback)
{
#if QD_ADVERTISING_SERVICE
    if (service)
    {
        // The callback now belongs to the service; returning here keeps the failure report below
        // from running as well.
        service->ShowRewarded(placementName, std::move(callback));
        return;
    }
#else
    (void)service;
    (void)placementName;
#endif
    // Reached only when no service took the request. The check matters because calling an empty
    // std::function throws.
    if (callback)
        callback(false);
}
} // namespace game
