/*
 * Offers the player's belongings as reactive views to watch and as methods that spend, reward,
 * upgrade and unlock. Currency has two ways to be followed: the Money and Gems properties carry
 * totals, while CurrencyChanged carries the signed change. Skins are split into unlocked and
 * applied, for model parts and for colours alike.
 */
#pragma once
#include <span>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/RewardItem.h"
#include "game/shared/SkinColorType.h"
#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"
#include "game/shared/UpgradePerkType.h"

namespace game
{
// The player's currencies, upgrades, mine purchase and skins. Only User changes them.
class IUser
{
public:
    virtual ~IUser() = default;

    // Raised with the currency and the signed count after every spend and reward.
    virtual const engine::Event<CurrencyType, int>& CurrencyChanged() const = 0;

    virtual const engine::IReadOnlyReactiveProperty<int>& Money() const = 0;
    virtual const engine::IReadOnlyReactiveProperty<int>& Gems() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<UpgradePerkType, int>& Upgrades() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<CurrencyType, int>& DeliveredCurrencyOnMine() const = 0;
    // A model can have several unlocked parts but just one applied part, hence a vector here and a
    // single value in AppliedSkins.
    virtual const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinPartType>>&
    UnlockedSkins() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinPartType>& AppliedSkins() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinColorType>>&
    UnlockedSkinColors() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinColorType>&
    AppliedSkinColor() const = 0;
    virtual engine::ReactiveProperty<bool>& IsMinePurchased() = 0;

    // A const query, so asking about a price does not itself spend anything.
    virtual bool CanPurchase(CurrencyType type, int count) const = 0;
    virtual void SpendCurrency(CurrencyType type, int count) = 0;
    virtual void ClaimReward(const RewardItem& reward) = 0;
    // The span only views the caller's rewards, so the array behind it must stay alive during the
    // call.
    virtual void ClaimReward(std::span<const RewardItem> rewards) = 0;

    virtual void Upgrade(UpgradePerkType perkType) = 0;
    virtual int GetUpgradeLevel(UpgradePerkType perkType) const = 0;

    virtual void PurchaseMine() = 0;
    // Takes an amount for one currency, so a price can be paid in several deliveries and tracked
    // per currency.
    virtual void DeliverCurrencyOnMine(CurrencyType type, int amount) = 0;
    virtual int DeliveredCurrencyOnMineCount(CurrencyType type) = 0;

    virtual void UnlockSkin(SkinModelType model, SkinPartType part) = 0;
    virtual void ApplySkin(SkinModelType model, SkinPartType part) = 0;
    // The second argument's type selects the overload: a colour value comes here, a part value
    // goes to the one above.
    virtual void UnlockSkin(SkinModelType model, SkinColorType color) = 0;
    virtual void ApplySkin(SkinModelType model, SkinColorType color) = 0;
};
} // namespace game
