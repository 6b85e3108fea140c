#pragma once
// A short toast over everything: it fades in while drifting up, then goes away by itself. A toast
// asked for while one is on screen is dropped.
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "game/shell/InjectedManager.h"

namespace engine::ui
{
class Label;
class RectTransform;
} // namespace engine::ui

namespace game
{
class UIOverlayMessage : public InjectedManager<UIOverlayMessage>
{
public:
    static constexpr const char* TYPE_NAME = "UIOverlayMessage";
    static constexpr float ScreenOffset = 80.0f;

    struct Parts
    {
        engine::ui::Label* messageLabel = nullptr;
        engine::ui::RectTransform* labelRect = nullptr;
        engine::ui::RectTransform* backgroundRect = nullptr;
        float finalFadeValue = 0.0f;
        float fadeDuration = 0.25f;
        engine::Ease fadeCurve = engine::Ease::OutQuad;
        engine::Vec3 deltaMove{0.0f, 60.0f, 0.0f};
        float moveDuration = 1.6f;
        engine::Ease moveCurve = engine::Ease::OutSine;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Show(const std::string& text);
    bool IsShowing() const;

protected:
    void Awake() override;
    void Init() override;
    void Update() override;

private:
    void Apply();
    void CapWidth();

    Parts _parts;
    engine::ui::RectTransform* _transform = nullptr;
    float _labelAlpha = 1.0f;
    engine::Vec2 _labelPosition{0.0f};
    float _elapsed = 0.0f;
    bool _widthCapped = false;
};
} // namespace game
