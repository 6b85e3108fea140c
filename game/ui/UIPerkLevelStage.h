#pragma once
// One level pip of an upgrade row: lit for a bought level of the current stage.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui
{
class Image;
}

namespace game
{
class UIPerkLevelStage : public engine::Component
{
public:
    void Setup(bool isActive);
    void Hide();

    bool IsLit() const { return _isLit; }
    bool IsShown() const;

    // Scene building.
    void SetParts(engine::ui::Image* image, engine::Color activeColor, engine::Color disabledColor)
    {
        _image = image;
        _activeColor = activeColor;
        _disabledColor = disabledColor;
    }

private:
    engine::ui::Image* _image = nullptr;
    engine::Color _activeColor{0.36f, 0.78f, 0.32f, 1.0f};
    engine::Color _disabledColor{0.3f, 0.27f, 0.24f, 0.45f};
    bool _isLit = false;
};
} // namespace game
