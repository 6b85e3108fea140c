/*
 * Draws an on/off state and lets a supplied function decide the next one. Setup draws the given
 * state without calling that function; a click calls it and draws whatever it returns, then
 * refreshes the caption.
 */
#include "game/ui/ToggleButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace game
{
void ToggleButton::Setup(bool isActive, std::function<bool()> func, std::function<std::string()> textFunc)
{
    _func = std::move(func);
    _textFunc = std::move(textFunc);
    DrawState(isActive);
    UpdateText();
}

void ToggleButton::OnPointerClick(const engine::ui::PointerEventData& event)
{
    Button::OnPointerClick(event);
    if (!IsInteractable() || !_func)
        return;
    // The function may return the old state to refuse a change, since nothing is flipped here.
    DrawState(_func());
    UpdateText();
}

void ToggleButton::DrawState(bool isActive)
{
    _isActive = isActive;
    if (_image)
    {
        const engine::ui::SpriteId sprite = isActive ? _look.activeSprite : _look.disabledSprite;
        _image->SetSprite(sprite);
        _image->SetColor(isActive ? _look.activeIconColor : _look.disabledIconColor);
        // With no sprite there is no native size to take, so the image keeps its own.
        if (sprite != engine::ui::NO_SPRITE)
            _image->SetNativeSize();
    }
    if (_text)
        _text->SetColor(isActive ? _look.activeTextColor : _look.disabledTextColor);
}

void ToggleButton::UpdateText()
{
    if (_text && _textFunc)
        _text->SetText(_textFunc());
}
} // namespace game
