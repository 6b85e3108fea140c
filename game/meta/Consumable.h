#pragma once
// [SECTION] Consumable: the shop's free-reward timers, kept in the preference store. Restored at
// start, written back on every claim and once more at the end of the run.
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/meta/IConsumable.h"
// Complete types for the container's injection of Construct.
#include "game/meta/ILocalClock.h"
#include "game/meta/ShopSettings.h"
#include "game/progress/ConsumableStorageData.h"
#include "game/progress/StorageObject.h"
#include "game/services/IAdvertisingService.h"

namespace game
{
class Consumable final : public TypedStorageObject<ConsumableStorageData>, public IConsumable
{
public:
    // The clock is the device's unless one is bound (tests bind their own).
    void Construct(IAdvertisingService* advertisingService, ShopSettings& shopSettings,
                   LoadStorageDataCommand::Factory& loadCommandFactory,
                   SaveStorageDataCommand::Factory& saveCommandFactory, ILocalClock* clock);
    void Initialize();
    void Dispose();

    // [IConsumable]
    const engine::IReadOnlyReactiveDictionary<CurrencyType, DateTime>& ClaimedShopConsumable() const override
    {
        return _claimedShopConsumable;
    }
    void Claim(CurrencyType currencyType) override;
    int GetSecondsRemaining(CurrencyType currencyType) const override;

    // What a currency never claimed counts from: the start of the calendar (0001-01-01).
    static DateTime EarliestDate();

private:
    ConsumableStorageData& Record();
    DateTime Now() const;

    IAdvertisingService* _advertisingService = nullptr;
    ShopSettings* _shopSettings = nullptr;
    ILocalClock* _clock = nullptr;
    engine::ReactiveDictionary<CurrencyType, DateTime> _claimedShopConsumable;
    SubscriptionContainer _subscriptions;
};
} // namespace game
