#pragma once
// A button that sinks while pressed and springs back when let go, on unscaled time so it also
// works while the game is paused.
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/HandlerList.h"

namespace engine::ui
{
class RectTransform;
}

namespace game
{
class BounceButton : public engine::ui::Button
{
public:
    engine::ui::HandlerList<> Pressed;
    engine::ui::HandlerList<> Released;

    static constexpr float PRESS_TIME = 0.1f;
    static constexpr float RELEASE_TIME = 0.6f;
    static constexpr float RELEASE_AMPLITUDE = 0.5f;

    void SetScaleObjects(std::vector<engine::ui::RectTransform*> objects, float scaleReference)
    {
        _scaleObjects = std::move(objects);
        _scaleReference = scaleReference;
    }
    bool IsHeld() const { return _isPressed; }

    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void OnPointerUp(const engine::ui::PointerEventData& event) override;
    void OnPointerExit(const engine::ui::PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void Release();
    void ScaleTo(float scale, float duration, bool elastic);

    float _scaleReference = 0.9f;
    std::vector<engine::ui::RectTransform*> _scaleObjects;
    bool _isPressed = false;
};
} // namespace game
