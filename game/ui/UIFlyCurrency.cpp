/*
 * Runs a flight in two stages: the icons of the matching preset scatter around the start point,
 * then leave one by one for the final point and are hidden there. The icons are existing scene
 * objects, switched off at start and reused by each flight.
 */
#include "game/ui/UIFlyCurrency.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace game
{
void UIFlyCurrency::Start()
{
    for (const FlyCurrencyPreset& preset : _presets)
        for (engine::ui::RectTransform* icon : preset.Transforms)
            icon->Owner().SetActive(false);
}

// The first preset of the given type is used and the z coordinates are dropped. If no preset
// matches, nothing flies and the callback is not called. The flight keeps a reference to the
// preset, so _presets must not be altered while one is running.
void UIFlyCurrency::Visualise(RewardType rewardType, engine::Vec3 startPoint, engine::Vec3 finalPoint,
                              std::function<void()> callback)
{
    for (const FlyCurrencyPreset& preset : _presets)
    {
        if (preset.RewardType == rewardType)
        {
            Fly(preset, {startPoint.x, startPoint.y}, {finalPoint.x, finalPoint.y}, std::move(callback))
                .Forget();
            return;
        }
    }
}

void UIFlyCurrency::MoveTo(engine::ui::RectTransform& icon, engine::Vec2 to, float duration, bool easeIn,
                           bool hideAtEnd)
{
    auto* tweens = GetWorld().Service<engine::TweenManager>();
    if (!tweens)
    {
        icon.SetAnchoredPosition(to);
        if (hideAtEnd)
            icon.Owner().SetActive(false);
        return;
    }
    // The tween drives a plain 0 to 1 factor, and the position is worked out from the point where
    // the icon stood when the move began.
    engine::ui::RectTransform* rect = &icon;
    const engine::Vec2 from = icon.AnchoredPosition();
    engine::Tween tween = tweens->To(
        [] { return 0.0f; }, [rect, from, to](float t) { rect->SetAnchoredPosition(from + (to - from) * t); },
        1.0f, duration);
    tween.SetEase(easeIn ? engine::Ease::InQuad : engine::Ease::OutQuad).SetLink(icon.Owner());
    if (hideAtEnd)
        tween.OnComplete([rect] { rect->Owner().SetActive(false); });
}

engine::Task<> UIFlyCurrency::Fly(const FlyCurrencyPreset& preset, engine::Vec2 start, engine::Vec2 final,
                                  std::function<void()> callback)
{
    engine::World& world = GetWorld();
    auto* tweens = world.Service<engine::TweenManager>();
    engine::Random& random = world.GetRandom();
    for (engine::ui::RectTransform* icon : preset.Transforms)
    {
        icon->Owner().SetActive(true);
        icon->SetAnchoredPosition(start);
        icon->GetTransform().SetLocalScale(_startScale);
        engine::Vec2 d{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float length = std::hypot(d.x, d.y);
        // Scaled to unit length so that icons land on a circle: (0.3, 0.4) becomes (0.6, 0.8),
        // which at radius 120 is an offset of (72, 96). A vector too short to divide by leaves the
        // icon at the start.
        d = length > 1e-5f ? d / length : engine::Vec2{0.0f};
        MoveTo(*icon, start + _radiusCoef * d, _expansionTime, false, false);
        if (tweens)
            tweens->Scale(icon->GetTransform(), _finalScale, _scaleTime).SetEase(engine::Ease::OutQuad);
        else
            icon->GetTransform().SetLocalScale(_finalScale);
    }
    // Lets the burst finish first, since the next move reads each icon's current position as its
    // origin.
    co_await world.Tasks().Delay(_expansionTime, DestroyToken());
    for (std::size_t i = 0; i < preset.Transforms.size(); ++i)
    {
        // With the default values and a random value from 0 to 1, this gives 0.475 to 0.525
        // seconds.
        const float duration = _flyTime * (0.95f + random.Value() * _flyTimeRandomCoef);
        MoveTo(*preset.Transforms[i], final, duration, true, true);
        if (i == 0 && callback)
        {
            // Captures nothing and takes all it needs as parameters, because the coroutine
            // outlives this local lambda while its parameters are kept in its own frame.
            auto arrived = [](engine::World& w, float seconds, std::function<void()> done,
                              engine::CancellationToken token) -> engine::Task<>
            {
                co_await w.Tasks().Delay(seconds, token);
                done();
            };
            arrived(world, duration, callback, DestroyToken()).Forget();
        }
        co_await world.Tasks().Delay(_flyTimeDelay, DestroyToken());
    }
}
} // namespace game
