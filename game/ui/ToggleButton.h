/*
 * Separates the look of a switch from the setting behind it: the button only remembers the last
 * state drawn, while the function given to Setup owns the decision. SetParts should come before
 * Setup, because Setup draws at once and SetParts redraws nothing.
 */
#pragma once
// A button showing an on/off state: its sprite, icon colour and caption colour follow the state
// that its function returns on each click.
#include <functional>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasAtlas.h"
#include "engine/core/Math.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

namespace game
{
// By default no sprite is set and the off state is a dimmer grey.
struct ToggleButtonLook
{
    engine::ui::SpriteId activeSprite = engine::ui::NO_SPRITE;
    engine::ui::SpriteId disabledSprite = engine::ui::NO_SPRITE;
    engine::Color activeIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disabledIconColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color activeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disabledTextColor{0.6f, 0.6f, 0.6f, 1.0f};
};

class ToggleButton : public engine::ui::Button
{
public:
    void SetParts(engine::ui::Image* image, engine::ui::Label* text, ToggleButtonLook look)
    {
        _image = image;
        _text = text;
        _look = look;
    }

    // `func` must return the state after the click. Without `textFunc` the caption keeps its text
    // and only its colour changes.
    void Setup(bool isActive, std::function<bool()> func, std::function<std::string()> textFunc = {});
    bool IsOn() const { return _isActive; }

    void OnPointerClick(const engine::ui::PointerEventData& event) override;

private:
    void DrawState(bool isActive);
    void UpdateText();

    engine::ui::Image* _image = nullptr;
    engine::ui::Label* _text = nullptr;
    ToggleButtonLook _look;
    std::function<bool()> _func;
    std::function<std::string()> _textFunc;
    // Written by DrawState alone, so IsOn matches what was last drawn.
    bool _isActive = false;
};
} // namespace game
