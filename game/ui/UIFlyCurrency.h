#pragma once
// Coin and gem icons that burst out of a point of the interface and fly to another (the balance
// bar), calling back when the first one lands.
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/RewardType.h"

namespace engine::ui
{
class RectTransform;
}

namespace game
{
struct FlyCurrencyPreset
{
    game::RewardType RewardType = game::RewardType::Coin;
    std::vector<engine::ui::RectTransform*> Transforms;
};

class UIFlyCurrency : public engine::Component
{
public:
    std::vector<FlyCurrencyPreset> _presets;
    float _expansionTime = 0.25f;
    float _radiusCoef = 120.0f; // canvas units of the burst
    engine::Vec3 _startScale{0.0f};
    engine::Vec3 _finalScale{1.0f};
    float _scaleTime = 0.35f;
    float _flyTime = 0.5f;
    float _flyTimeRandomCoef = 0.1f;
    float _flyTimeDelay = 0.05f;

    float FlyTime() const { return _flyTime; }
    // Points are anchored positions on the interface canvas.
    void Visualise(RewardType rewardType, engine::Vec3 startPoint, engine::Vec3 finalPoint,
                   std::function<void()> callback = {});

protected:
    void Start() override;

private:
    engine::Task<> Fly(const FlyCurrencyPreset& preset, engine::Vec2 start, engine::Vec2 final,
                       std::function<void()> callback);
    void MoveTo(engine::ui::RectTransform& icon, engine::Vec2 to, float duration, bool easeIn,
                bool hideAtEnd);
};
} // namespace game
