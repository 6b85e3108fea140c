#pragma once
#include <cstdint>

namespace game
{
// The game's tunable values that the publisher may change without a new build. Scalar values are
// asked for at each use; the balance documents are applied once, by Init.
class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    // Called once by the service factory right after creation.
    virtual void Init() = 0;

    virtual bool AD_INTERSTITIAL_GAME_IDLE_NO_INPUT() const = 0;
    virtual bool AD_INTERSTITIAL_CONVERTOR_START() const = 0;
    virtual bool AD_INTERSTITIAL_FUEL_ZERO() const = 0;
    virtual bool AD_INTERSTITIAL_UPGRADE_CLOSE() const = 0;
    virtual bool AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY() const = 0;
    virtual bool AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE() const = 0;
    virtual bool AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK() const = 0;
    virtual bool AD_BANNER() const = 0;
    virtual std::int32_t INTERSTITIAL_AFTER_RV_TIMER() const = 0; // seconds
    virtual std::int32_t INTERSTITIAL_TIMER() const = 0;          // seconds
    virtual std::int32_t FIRST_INTER_DELAY() const = 0;           // seconds
    virtual std::int32_t RATE_US_AFTER_LEVEL() const = 0;         // level index of the rate-us request

    virtual std::int32_t WallRockCountToDestroy() const = 0;
    virtual std::int32_t MuseumUnlockLevelIndex() const = 0;
    virtual float SawDamageToHealthCoef() const = 0;
    virtual std::int32_t MineUnlockLevelIndex() const = 0;
    virtual float MineFuelCapacity() const = 0;
    virtual float MineFuelValueAtGameStartup() const = 0;
    virtual float MineFuelTickDelay() const = 0; // seconds
    virtual float BoerInitialFuelValue() const = 0;
    virtual float BoerFuelSpendingPerTick() const = 0;
    virtual float BoerTickDelay() const = 0;           // seconds
    virtual float BoerLowFuelPercentage() const = 0;   // 0..1
    virtual float BoerProposalSuggestFuel() const = 0; // 0..1
};
} // namespace game
