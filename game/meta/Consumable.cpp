/*
 * Keeps the time of each currency's last free-reward claim and works out the wait that is left.
 * Initialize copies the stored record into a reactive dictionary and then subscribes to its
 * replacements; Claim changes that dictionary, and the subscription carries the new time into the
 * record and saves it. Initialize therefore has to run before claims can be stored.
 */
#include "game/meta/Consumable.h"

#include <climits>
#include <cmath>

#include "game/meta/ILocalClock.h"
#include "game/meta/ShopSettings.h"

namespace game
{
// Only pointers to the settings and the clock are kept, so both must outlive this object.
void Consumable::Construct(IAdvertisingService* advertisingService, ShopSettings& shopSettings,
                           LoadStorageDataCommand::Factory& loadCommandFactory,
                           SaveStorageDataCommand::Factory& saveCommandFactory, ILocalClock* clock)
{
    StorageObject::Construct(loadCommandFactory, saveCommandFactory);
    _advertisingService = advertisingService;
    _shopSettings = &shopSettings;
    _clock = clock;
}

ConsumableStorageData& Consumable::Record()
{
    ConsumableStorageData* record = ConcreteData();
    QD_ASSERT(record, "the shop's record is always a ConsumableStorageData");
    return *record;
}

DateTime Consumable::Now() const
{
    return _clock ? _clock->Now() : DateTimeExtensions::Now();
}

DateTime Consumable::EarliestDate()
{
    using namespace std::chrono;
    return DateTime(local_days(year(1) / January / 1));
}

void Consumable::Initialize()
{
    Load();
    // The dictionary is filled before the subscription below is made, so restoring old claims
    // doesn't write them back.
    _claimedShopConsumable.Clear();
    for (const auto& [currency, claimedAt] : Record().ClaimedShopConsumable)
        _claimedShopConsumable.Add(currency, claimedAt);
    // A claim adds its currency first and then assigns the time, so the assignment is what is
    // written back.
    _subscriptions.Subscribe(_claimedShopConsumable.ObserveReplace(),
                             [this](const engine::DictionaryReplaceEvent<CurrencyType, DateTime>& e)
                             {
                                 Record().ClaimedShopConsumable[e.Key] = e.NewValue;
                                 Save();
                             });
}

void Consumable::Dispose()
{
    Save();
    _subscriptions.FreeAllSubscribers();
}

void Consumable::Claim(CurrencyType currencyType)
{
    // Read once, so the added value and the assigned one are the same moment.
    const DateTime now = Now();
    if (!_claimedShopConsumable.ContainsKey(currencyType))
        _claimedShopConsumable.Add(currencyType, now);
    _claimedShopConsumable.Set(currencyType, now);
}

// With an interval of 4 hours and a claim 3600.4 seconds ago, the result is 14400 - 3600 = 10800.
// After five hours it is -3600, so the value keeps falling once the reward is ready.
int Consumable::GetSecondsRemaining(CurrencyType currencyType) const
{
    const DateTime* claimed = _claimedShopConsumable.Find(currencyType);
    const DateTime since = claimed ? *claimed : EarliestDate();
    const double elapsed = std::chrono::duration<double>(Now() - since).count();
    // Without settings the interval is 0, which makes every currency ready at once.
    const int interval = _shopSettings ? _shopSettings->GetAdsInterval(currencyType) : 0;
    // Half seconds round to the even second.
    const double remaining = static_cast<double>(interval) * 3600.0 - std::nearbyint(elapsed);
    // Never claimed is thousands of years ago: as ready as an int can say.
    if (remaining <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (remaining >= static_cast<double>(INT_MAX))
        return INT_MAX;
    // Converting a double outside the range of int is undefined behaviour, so this cast relies on
    // the two limits checked above.
    return static_cast<int>(remaining);
}
} // namespace game
