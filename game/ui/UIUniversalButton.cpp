/*
 * Setup stores the price and the action, then passes the price's currency on to the icon, the
 * price display and the face before activating the object. A press travels from the button's
 * Clicked event to Click, which runs whatever action is stored at that moment. The listener lives
 * from enable to disable and does not hold the action itself, so Setup can be repeated without
 * subscribing again.
 */
#include "game/ui/UIUniversalButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/ui/UICurrencyElement.h"

namespace game
{
namespace
{
engine::ui::IconType IconOf(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::Coin:
        return engine::ui::IconType::Coin;
    case CurrencyType::Gem:
        return engine::ui::IconType::Gem;
    case CurrencyType::Ads:
        return engine::ui::IconType::Play;
    // Free has no currency to picture, so it leaves the switch and gets the check mark.
    case CurrencyType::Free:
        break;
    }
    return engine::ui::IconType::Check;
}
} // namespace

void UIUniversalButton::Setup(const PriceData& priceData, std::function<void()> action)
{
    _price = priceData;
    _action = std::move(action);
    if (_currencyIcon)
        _currencyIcon->SetIcon(IconOf(priceData.Type));
    if (_currencyElement)
        _currencyElement->Setup(priceData);
    PaintFace(priceData.Type);
    Owner().SetActive(true);
}

void UIUniversalButton::PaintFace(CurrencyType type)
{
    if (!_face)
        return;
    engine::Color color = _faceColors.free;
    if (type == CurrencyType::Coin)
        color = _faceColors.coin;
    else if (type == CurrencyType::Gem)
        color = _faceColors.gem;
    else if (type == CurrencyType::Ads)
        color = _faceColors.ads;
    _face->SetColor(color);
    constexpr float LIGHTER = 0.3f;
    // Each colour channel moves 30% of the way to white: 0.5 becomes 0.5 + 0.5 * 0.3 = 0.65, while
    // 1.0 stays 1.0. Alpha is kept.
    _face->SetGradientTop({color.r + (1.0f - color.r) * LIGHTER, color.g + (1.0f - color.g) * LIGHTER,
                           color.b + (1.0f - color.b) * LIGHTER, color.a});
}

void UIUniversalButton::Hide()
{
    Owner().SetActive(false);
}

void UIUniversalButton::Click()
{
    // Copied: the action may set this button up again with another one.
    if (auto action = _action)
        action();
}

void UIUniversalButton::OnEnable()
{
    // The flag stops a repeated enable from adding a second listener, which would run the action
    // twice per press.
    if (!_button || _isSubscribed)
        return;
    _clickSubscription = _button->Clicked.Add([this] { Click(); });
    _isSubscribed = true;
}

void UIUniversalButton::OnDisable()
{
    if (_button && _isSubscribed)
        _button->Clicked.Remove(_clickSubscription);
    _isSubscribed = false;
}
} // namespace game
