/*
 * Presents a rewarded or interstitial advert as a timed overlay, or finishes it inside the show
 * call when the overlay time is zero. Both show calls lead to Present, which either calls Finish
 * directly or builds the overlay and registers Tick as a frame callback. Tick runs the countdown,
 * reveals the close button and at last closes; the button and the linger end both pass through
 * Close into Finish, which tears the overlay down and raises the result event. _showing marks an
 * advert in progress and blocks a second one.
 */
#include "game/services/PublisherAdvertsStandIn.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace game
{
namespace
{
// Tells the provider when the world takes its overlay down (at the end of a run), so the provider
// never reaches back into a world that is gone.
class OverlayLifetime : public engine::Component
{
public:
    explicit OverlayLifetime(std::function<void()> gone) : _gone(std::move(gone)) {}

protected:
    void OnDestroy() override
    {
        if (_gone)
            _gone();
    }

private:
    std::function<void()> _gone;
};

const engine::Vec2 DESIGN_RESOLUTION{1080.0f, 1920.0f};
const engine::Color BACKDROP_COLOR{0.05f, 0.06f, 0.09f, 0.94f};
const engine::Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color CLOSE_COLOR{0.85f, 0.25f, 0.2f, 1.0f};

engine::GameObject& Element(engine::World& world, engine::Transform& parent, const char* name)
{
    engine::GameObject& object = world.CreateObject(name, &parent);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

engine::ui::Label& Text(engine::World& world, engine::Transform& parent, const char* name,
                        engine::Vec2 position, float size)
{
    engine::GameObject& object = Element(world, parent, name);
    // The box is 1.6 times as high as the font size, so a size of 72 gives 115.2 units.
    object.GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, position, {900.0f, size * 1.6f});
    auto& label = object.AddComponent<engine::ui::Label>();
    label.SetFontSize(size);
    label.SetColor(TEXT_COLOR);
    label.SetAlignment(engine::ui::HorizontalAlign::Center, engine::ui::VerticalAlign::Middle);
    return label;
}
} // namespace

PublisherAdvertsStandIn::PublisherAdvertsStandIn(engine::World& world)
    : _world(world), _readiness(ReadinessFromEnvironment())
{
}

// The world is only touched while an overlay is up, so the provider may outlive it otherwise.
PublisherAdvertsStandIn::~PublisherAdvertsStandIn()
{
    DestroyOverlay();
}

double PublisherAdvertsStandIn::Now() const
{
    return _world.GetTime().RealtimeSinceStartup();
}

AdvertReadiness PublisherAdvertsStandIn::ReadinessFromText(std::string_view text)
{
    if (text == "ready")
        return AdvertReadiness::Ready;
    if (text == "none")
        return AdvertReadiness::NoAdvert;
    if (text == "fail")
        return AdvertReadiness::FailToShow;
    engine::Log::Warning(std::string("Adverts: unknown readiness \"") + std::string(text) +
                         "\" (ready, none or fail); adverts stay ready");
    return AdvertReadiness::Ready;
}

AdvertReadiness PublisherAdvertsStandIn::ReadinessFromEnvironment()
{
    const char* text = std::getenv(READINESS_VARIABLE);
    // An empty variable counts as unset, so it gives Ready without the unknown-text warning.
    return text && *text ? ReadinessFromText(text) : AdvertReadiness::Ready;
}

float PublisherAdvertsStandIn::OverlaySeconds() const
{
    // A value from SetOverlaySeconds wins, even 0; the optional tells an explicit 0 from no
    // setting at all.
    if (_overlaySeconds)
        return *_overlaySeconds;
    return _world.Service<engine::Renderer>() ? OVERLAY_SECONDS : 0.0f;
}

bool PublisherAdvertsStandIn::IsRewardedVideoAvailable() const
{
    // FailToShow still reports an advert here, so callers go on to ShowRewardedVideo and meet the
    // failure event there.
    return _readiness != AdvertReadiness::NoAdvert && !IsShowing();
}

bool PublisherAdvertsStandIn::IsInterstitialAvailable() const
{
    return _readiness != AdvertReadiness::NoAdvert && !IsShowing();
}

void PublisherAdvertsStandIn::ShowRewardedVideo(const std::string& placementName)
{
    // Covers both settings without a playable advert and a call made while another advert is up.
    // The failure is raised inside this call, and an advert already on screen stays untouched.
    if (_readiness != AdvertReadiness::Ready || IsShowing())
    {
        _rewardedFailedToShow.Raise();
        return;
    }
    Present(AdvertKind::Rewarded, placementName);
}

void PublisherAdvertsStandIn::ShowInterstitial(const std::string& placementName)
{
    // An interstitial that cannot show reports nothing: the game only hears of closed ones.
    if (_readiness == AdvertReadiness::NoAdvert || IsShowing())
        return;
    Present(AdvertKind::Interstitial, placementName);
}

void PublisherAdvertsStandIn::Present(AdvertKind kind, const std::string& placementName)
{
    // Must be set before the steps below: Finish returns early without it, and BuildOverlay reads
    // it to choose the title.
    _showing = kind;
    _countdownDone = false;
    // Refused requests never get this far, so the last placement and the count describe presented
    // adverts only.
    _lastPlacement = placementName;
    ++_shownCount;
    const float seconds = OverlaySeconds();
    if (seconds <= 0.0f)
    {
        // Passing true grants the reward although no countdown ran. The event goes out before the
        // show call returns, so listeners must be subscribed beforehand.
        Finish(true);
        return;
    }
    _shownAt = Now();
    _shownSeconds = seconds;
    BuildOverlay(placementName);
    _tickCallback = _world.AddPhaseCallback(engine::Phase::FrameTasks, [this] { Tick(); });
    // Writes the first number now instead of waiting for the frame callback.
    Tick();
}

void PublisherAdvertsStandIn::Close()
{
    if (IsShowing())
        Finish(_countdownDone);
}

void PublisherAdvertsStandIn::Finish(bool countdownDone)
{
    if (!_showing)
        return;
    // The kind is copied and _showing cleared before the events go out, so a listener already sees
    // IsShowing() as false and can request the next advert from its handler.
    const AdvertKind kind = *_showing;
    _showing.reset();
    DestroyOverlay();
    // A rewarded advert closed before its end earns nothing and reports nothing.
    if (kind == AdvertKind::Rewarded && countdownDone)
        _rewardGranted.Raise();
    else if (kind == AdvertKind::Interstitial)
        _interstitialClosed.Raise();
}

void PublisherAdvertsStandIn::Tick()
{
    if (!IsShowing() || !_overlay)
        return;
    const double elapsed = Now() - _shownAt;
    // With the default times the overlay closes itself 3 + 2 = 5 seconds after it appeared. Close
    // also drops the label and button pointers, so this tick ends here.
    if (elapsed >= _shownSeconds + LINGER_SECONDS)
    {
        Close();
        return;
    }
    if (!_countdownDone && elapsed >= _shownSeconds)
    {
        // Happens once per advert. From here on a close earns the reward, and the number below is
        // no longer written over the emptied text.
        _countdownDone = true;
        if (_countdownLabel)
            _countdownLabel->SetText("");
        if (_closeButton)
            _closeButton->Owner().SetActive(true);
    }
    // Rounding up keeps the display from reaching 0 early: 2.4 seconds left shows 3, and 0.2 shows
    // 1.
    if (!_countdownDone && _countdownLabel)
        _countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(_shownSeconds - elapsed))));
}

void PublisherAdvertsStandIn::BuildOverlay(const std::string& placementName)
{
    engine::GameObject& root = _world.CreateObject("AdvertOverlay");
    _world.MarkPersistent(root);
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(OVERLAY_SORTING_ORDER);
    root.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution(DESIGN_RESOLUTION);
    _overlay = root.Handle();
    root.AddComponent<OverlayLifetime>(
        [this, handle = root.Handle()]
        {
            // An overlay closed earlier may go after the next one is up: only this one's links go.
            if (_overlay && *_overlay == handle)
                ForgetOverlay();
        });

    engine::GameObject& backdrop = Element(_world, root.GetTransform(), "Backdrop");
    backdrop.GetComponent<engine::ui::RectTransform>()->Stretch();
    backdrop.AddComponent<engine::ui::Image>().SetColor(BACKDROP_COLOR);
    // The backdrop swallows presses so the day under the advert cannot be played.
    backdrop.AddComponent<engine::ui::Button>();

    const bool rewarded = _showing == AdvertKind::Rewarded;
    Text(_world, backdrop.GetTransform(), "Title", {0.0f, 240.0f}, 72.0f)
        .SetText(rewarded ? "看广告领奖励" : "广告");
    Text(_world, backdrop.GetTransform(), "Placement", {0.0f, 120.0f}, 36.0f).SetText(placementName);
    // This pointer and _closeButton point at components the overlay's objects hold, so they are
    // good only while the overlay lives; ForgetOverlay clears both.
    _countdownLabel = &Text(_world, backdrop.GetTransform(), "Countdown", {0.0f, -80.0f}, 160.0f);

    engine::GameObject& close = Element(_world, backdrop.GetTransform(), "Close");
    close.GetComponent<engine::ui::RectTransform>()->Place({1.0f, 1.0f}, {-110.0f, -150.0f},
                                                           {140.0f, 140.0f});
    auto& closeImage = close.AddComponent<engine::ui::Image>();
    closeImage.SetColor(CLOSE_COLOR);
    // Half of the 140-unit side, which rounds the square into a circle.
    closeImage.SetCornerRadius(70.0f);
    engine::GameObject& cross = Element(_world, close.GetTransform(), "Cross");
    cross.GetComponent<engine::ui::RectTransform>()->Stretch(30.0f);
    cross.AddComponent<engine::ui::Image>().SetIcon(engine::ui::IconType::Cross);
    _closeButton = &close.AddComponent<engine::ui::Button>();
    _closeButton->Clicked.Add([this] { Close(); });
    // Hidden until Tick sees the countdown end, so the button cannot be pressed before then.
    close.SetActive(false);
}

void PublisherAdvertsStandIn::DestroyOverlay()
{
    if (!_overlay)
        return;
    // Copied first because ForgetOverlay clears _overlay. Forgetting before destroying also means
    // the OverlayLifetime callback finds no matching handle and does nothing.
    engine::ObjectHandle handle = *_overlay;
    ForgetOverlay();
    if (engine::GameObject* root = _world.Find(handle))
        _world.Destroy(*root);
}

void PublisherAdvertsStandIn::ForgetOverlay()
{
    _countdownLabel = nullptr;
    _closeButton = nullptr;
    if (!_overlay)
        return;
    _overlay.reset();
    // This can run from inside Tick itself, when the linger end closes the overlay. The check
    // above keeps a repeated call from removing the callback twice.
    _world.RemovePhaseCallback(_tickCallback);
}
} // namespace game
