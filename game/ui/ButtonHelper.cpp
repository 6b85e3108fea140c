/*
 * Turns a price into a click handler: coins and gems are checked and spent, an advert has to
 * report success, and a free item runs the action directly. Callback only builds the handler;
 * balance and service are looked at on the click. The user, UI system and advertising service are
 * held as raw pointers, so they must outlive the handler.
 */
#include "game/ui/ButtonHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/progress/IUser.h"
#include "game/services/IAdvertisingService.h"
#include "game/shared/EnumNames.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UIDataKeys.h"
#include "game/ui/UISystem.h"
#if __has_include("game/meta/ShopWindow.h")
#include "game/meta/ShopWindow.h"
#define QD_SHOP_WINDOW 1
#else
#define QD_SHOP_WINDOW 0
#endif

namespace game
{
std::function<void()> ButtonHelper::Callback(CurrencyType currencyType, std::function<void()> action,
                                             IUser* user, UISystem* uiSystem, int count,
                                             IAdvertisingService* advertisingService,
                                             const std::string& placement)
{
    switch (currencyType)
    {
    case CurrencyType::Coin:
        return PayWith(CurrencyType::Coin, SHOP_CATEGORY_COINS, std::move(action), user, uiSystem, count);
    case CurrencyType::Gem:
        return PayWith(CurrencyType::Gem, SHOP_CATEGORY_GEMS, std::move(action), user, uiSystem, count);
    case CurrencyType::Ads:
        // Placement arrives by reference but is captured as a copy, because the handler runs after
        // this call has returned.
        return [action = std::move(action), advertisingService, placement]
        {
            if (!advertisingService)
                return;
            // An advert that fails or is closed early buys nothing.
            advertisingService->ShowRewarded(placement,
                                             [action](bool success)
                                             {
                                                 if (success && action)
                                                     action();
                                             });
        };
    case CurrencyType::Free:
        // Handed back unwrapped, so an empty action gives an empty handler that must not be
        // called.
        return action;
    }
    // Thrown while the handler is being built, not on the click.
    throw std::invalid_argument(
        TextFormat::Format("Not found {0} - {1}", {"CurrencyType", EnumToString(currencyType)}));
}

std::function<void()> ButtonHelper::PayWith(CurrencyType currencyType, int shopCategory,
                                            std::function<void()> action, IUser* user, UISystem* uiSystem,
                                            int count)
{
    return [=]
    {
        if (!user)
            return;
        if (!user->CanPurchase(currencyType, count))
        {
            // Nothing is spent and the action is not kept for later: after a visit to the shop the
            // player has to click again.
            OpenShop(uiSystem, shopCategory);
            return;
        }
        // The price is charged before the action runs, using the same currency and count that
        // CanPurchase has just accepted.
        user->SpendCurrency(currencyType, count);
        if (action)
            action();
    };
}

void ButtonHelper::OpenShop(UISystem* uiSystem, int shopCategory)
{
    if (!uiSystem)
        return;
#if QD_SHOP_WINDOW
    // The category travels as an int up to this point, so its enum type is needed only where the
    // shop's header exists.
    uiSystem->ShowWindow<ShopWindow>(
        {{UIDataKeys::ShopWindowCategoryDataKey, static_cast<ShopCategoryType>(shopCategory)}});
#else
    // The shop comes with its own screens; until then the player only hears that coins are short.
    uiSystem->SetDataValue(UIDataKeys::ShopWindowCategoryDataKey, shopCategory);
    engine::Log::Info(TextFormat::Format(
        "Shop: category {0} asked for, the shop is not part of this build yet", shopCategory));
#endif
}
} // namespace game
