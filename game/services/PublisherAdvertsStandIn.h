#pragma once
// The advert provider of this build: no advert network exists, so a rewarded or interstitial
// advert is a short full-screen overlay with a countdown and a close button. Runs without a
// renderer (headless runs, tests) finish every advert at once. A readiness setting makes it have
// no advert ready, or fail every rewarded advert, so every path of the game's advert logic can be
// played.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/services/IPublisherAdverts.h"

namespace engine
{
class World;
}
namespace engine::ui
{
class Label;
class Button;
} // namespace engine::ui

namespace game
{
enum class AdvertReadiness
{
    Ready,
    NoAdvert,   // nothing is ever available
    FailToShow, // adverts claim to be available; rewarded ones then fail to show
};

class PublisherAdvertsStandIn final : public IPublisherAdverts
{
public:
    // The environment variable naming the readiness: "ready", "none" or "fail".
    static constexpr const char* READINESS_VARIABLE = "QUARRYDAY_ADVERTS";
    static constexpr float OVERLAY_SECONDS = 3.0f;
    // An overlay nobody closes goes away by itself this long after its countdown.
    static constexpr float LINGER_SECONDS = 2.0f;
    static constexpr int OVERLAY_SORTING_ORDER = 1000;

    explicit PublisherAdvertsStandIn(engine::World& world);
    ~PublisherAdvertsStandIn() override;
    PublisherAdvertsStandIn(const PublisherAdvertsStandIn&) = delete;
    PublisherAdvertsStandIn& operator=(const PublisherAdvertsStandIn&) = delete;

    // Unknown text warns and reads as Ready.
    static AdvertReadiness ReadinessFromText(std::string_view text);
    // The readiness named by READINESS_VARIABLE; Ready when it is not set.
    static AdvertReadiness ReadinessFromEnvironment();

    void SetReadiness(AdvertReadiness readiness) { _readiness = readiness; }
    AdvertReadiness Readiness() const { return _readiness; }
    // 0 finishes adverts at once. By default OVERLAY_SECONDS when the world renders, else 0.
    void SetOverlaySeconds(float seconds) { _overlaySeconds = seconds; }
    float OverlaySeconds() const;

    void ShowRewardedVideo(const std::string& placementName) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowInterstitial(const std::string& placementName) override;
    bool IsInterstitialAvailable() const override;
    void ShowBanner() override { _isBannerShown = true; }
    void HideBanner() override { _isBannerShown = false; }

    const engine::Event<>& RewardGranted() const override { return _rewardGranted; }
    const engine::Event<>& RewardedFailedToShow() const override { return _rewardedFailedToShow; }
    const engine::Event<>& InterstitialClosed() const override { return _interstitialClosed; }

    bool IsShowing() const { return _showing.has_value(); }
    bool IsBannerShown() const { return _isBannerShown; }
    const std::string& LastPlacement() const { return _lastPlacement; }
    int ShownCount() const { return _shownCount; }
    // The close button: finishes the advert on screen (a reward counts once its countdown ran).
    void Close();

private:
    enum class AdvertKind
    {
        Rewarded,
        Interstitial,
    };

    void Present(AdvertKind kind, const std::string& placementName);
    void Finish(bool countdownDone);
    void BuildOverlay(const std::string& placementName);
    void DestroyOverlay();
    void ForgetOverlay(); // the overlay is gone or going: drop every link to it
    // Each frame while an overlay is up: the countdown text, the close button, the linger end.
    void Tick();
    double Now() const;

    engine::World& _world;
    AdvertReadiness _readiness = AdvertReadiness::Ready;
    std::optional<float> _overlaySeconds;
    std::optional<AdvertKind> _showing;
    bool _countdownDone = false;
    bool _isBannerShown = false;
    std::string _lastPlacement;
    int _shownCount = 0;
    double _shownAt = 0.0;
    float _shownSeconds = 0.0f;
    int _tickCallback = 0;
    std::optional<engine::ObjectHandle> _overlay;
    engine::ui::Label* _countdownLabel = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    engine::Event<> _rewardGranted;
    engine::Event<> _rewardedFailedToShow;
    engine::Event<> _interstitialClosed;
};
} // namespace game
