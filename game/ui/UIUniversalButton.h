#pragma once
// A price button: shows what something costs (coins, gems, an advert or nothing) and runs the
// handler it was set up with when pressed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/PriceData.h"

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

namespace game
{
class UICurrencyElement;

class UIUniversalButton : public engine::Component
{
public:
    // Shows the price, keeps the action and activates the button.
    void Setup(const PriceData& priceData, std::function<void()> action);
    void Hide();

    const PriceData& Price() const { return _price; }
    // The click, as the button raises it.
    void Click();

    // Scene building: the button, its price display and the display's currency picture (drawn
    // from the price's currency until the currency settings name one).
    void SetParts(engine::ui::Button* button, UICurrencyElement* currencyElement,
                  engine::ui::Image* currencyIcon)
    {
        _button = button;
        _currencyElement = currencyElement;
        _currencyIcon = currencyIcon;
    }

    // The face's colour for each way of paying, so a glance tells coins, gems and adverts apart.
    struct FaceColors
    {
        engine::Color coin;
        engine::Color gem;
        engine::Color ads;
        engine::Color free;
    };
    // Scene building: the face (its lower colour; the top of its gradient is a lighter shade).
    void SetFace(engine::ui::Image* face, const FaceColors& colors)
    {
        _face = face;
        _faceColors = colors;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PaintFace(CurrencyType type);

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _face = nullptr;
    FaceColors _faceColors{};
    UICurrencyElement* _currencyElement = nullptr;
    engine::ui::Image* _currencyIcon = nullptr;
    std::function<void()> _action;
    PriceData _price;
    int _clickSubscription = 0;
    bool _isSubscribed = false;
};
} // namespace game
