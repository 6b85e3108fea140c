#pragma once
// A marker of the level's HUD that follows a point of the level on screen, easing toward the
// camera's projection of it each physics step. Its anchors hold the viewport position (0..1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/shell/InGameDataContainer.h"

namespace engine::ui
{
class RectTransform;
}

namespace game
{
class InGameUISystem;

class UIHud : public engine::Component
{
public:
    engine::Vec3 _offset{0.0f, 3.0f, 0.0f};
    float _lerpSpeed = 12.0f;

    void Construct(InGameDataContainer* dataContainer) { _inGameDataContainer = dataContainer; }
    void Setup(InGameUISystem& system) { _inGameUISystem = &system; }
    bool IsActive() const;
    virtual engine::Vec3 Position() const = 0;
    void Refresh();
    engine::Vec2 ExpectedPosition() const { return _expectedPosition; }

protected:
    void Awake() override;
    // Puts the marker at a viewport point at once.
    void Place(engine::Vec2 viewport);

    SubscriptionContainer _container;
    engine::Vec2 _expectedPosition{0.0f};
    engine::ui::RectTransform* _transform = nullptr;
    InGameUISystem* _inGameUISystem = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
};
} // namespace game
