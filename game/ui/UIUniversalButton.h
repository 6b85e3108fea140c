#pragma once
// A price button: shows what something costs (coins, gems, an advert or nothing) and runs the
// handler it was set up with when pressed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/shared/PriceData.h"

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace game
{
class UIUniversalButton : public engine::Component
{
public:
    static constexpr const char* ADVERT_TEXT = "FREE";
    static constexpr const char* FREE_TEXT = "FREE";

    // Shows the price, keeps the action and activates the button.
    void Setup(const PriceData& priceData, std::function<void()> action);
    void Hide();

    // What a price reads as on the button.
    static std::string PriceText(const PriceData& priceData);

    const PriceData& Price() const { return _price; }
    // The click, as the button raises it.
    void Click();

    // Scene building: the button and its price display.
    void SetParts(engine::ui::Button* button, engine::ui::Label* priceLabel, engine::ui::Image* currencyIcon)
    {
        _button = button;
        _priceLabel = priceLabel;
        _currencyIcon = currencyIcon;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Label* _priceLabel = nullptr;
    engine::ui::Image* _currencyIcon = nullptr;
    std::function<void()> _action;
    PriceData _price;
    int _clickSubscription = 0;
    bool _isSubscribed = false;
};
} // namespace game
