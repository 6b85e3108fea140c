#pragma once
// The click handlers of price buttons: pay in coins or gems (or open the shop when the player is
// short), watch a rewarded advert, or take a free reward.
#include <functional>
#include <string>

#include "game/shared/CurrencyType.h"

namespace game
{
class IAdvertisingService;
class IUser;
class UISystem;

class ButtonHelper
{
public:
    // The shop's categories, as the shop window reads them from its data.
    static constexpr int SHOP_CATEGORY_COINS = 1;
    static constexpr int SHOP_CATEGORY_GEMS = 2;

    // An unsupported currency raises an error.
    static std::function<void()> Callback(CurrencyType currencyType, std::function<void()> action,
                                          IUser* user = nullptr, UISystem* uiSystem = nullptr, int count = 0,
                                          IAdvertisingService* advertisingService = nullptr,
                                          const std::string& placement = "");

private:
    static std::function<void()> PayWith(CurrencyType currencyType, int shopCategory,
                                         std::function<void()> action, IUser* user, UISystem* uiSystem,
                                         int count);
    static void OpenShop(UISystem* uiSystem, int shopCategory);
};
} // namespace game
