#pragma once
// The publisher SDK's advert facade: what the game asks of it and the three things it reports.
#include <string>

#include "engine/reactive/Event.h"

namespace game
{
class IPublisherAdverts
{
public:
    virtual ~IPublisherAdverts() = default;

    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // A rewarded video was watched far enough to earn its reward.
    virtual const engine::Event<>& RewardGranted() const = 0;
    // A rewarded video could not be shown.
    virtual const engine::Event<>& RewardedFailedToShow() const = 0;
    // An interstitial was closed by the player.
    virtual const engine::Event<>& InterstitialClosed() const = 0;
};
} // namespace game
