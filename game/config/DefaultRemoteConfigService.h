/*
 * Implements the remote configuration without any remote source. Advert switches and timers are
 * constants in this header, while gameplay values are read from the settings objects passed to
 * Construct. The advert getters work on a fresh object, but the gameplay getters need Construct
 * first.
 */
#pragma once
#include "game/config/IRemoteConfigService.h"

namespace game
{
// Forward declarations are enough because the header uses these types only by reference and
// pointer; the source file includes the full definitions.
class BoerSettings;
class MineSettings;
class MuseumSettings;
class SawSettings;
class WallSettings;

// For builds without a publisher: fixed advert pacing and the designer values of the settings.
class DefaultRemoteConfigService final : public IRemoteConfigService
{
public:
    void Construct(WallSettings& wallSettings, MuseumSettings& museumSettings, SawSettings& sawSettings,
                   MineSettings& mineSettings, BoerSettings& boerSettings);
    // Nothing is fetched or applied. The body touches no settings, so it may run before Construct.
    void Init() override {}

    // The advert switches all answer true, the same as their defaults in DVR.
    bool AD_INTERSTITIAL_GAME_IDLE_NO_INPUT() const override { return true; }
    bool AD_INTERSTITIAL_CONVERTOR_START() const override { return true; }
    bool AD_INTERSTITIAL_FUEL_ZERO() const override { return true; }
    bool AD_INTERSTITIAL_UPGRADE_CLOSE() const override { return true; }
    bool AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY() const override { return true; }
    bool AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE() const override { return true; }
    bool AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK() const override { return true; }
    bool AD_BANNER() const override { return true; }
    // Shorter than the remote defaults: builds without a publisher pace their adverts more tightly.
    std::int32_t INTERSTITIAL_AFTER_RV_TIMER() const override { return 80; }
    std::int32_t INTERSTITIAL_TIMER() const override { return 60; }
    std::int32_t FIRST_INTER_DELAY() const override { return 120; }
    // Unlike the timers above, this equals the default in DVR.
    std::int32_t RATE_US_AFTER_LEVEL() const override { return 1; }

    // From here on the values come from the settings objects, so tuning them means editing the
    // designer data and not this class.
    std::int32_t WallRockCountToDestroy() const override;
    std::int32_t MuseumUnlockLevelIndex() const override;
    float SawDamageToHealthCoef() const override;
    std::int32_t MineUnlockLevelIndex() const override;
    float MineFuelCapacity() const override;
    float MineFuelValueAtGameStartup() const override;
    float MineFuelTickDelay() const override;
    float BoerInitialFuelValue() const override;
    float BoerFuelSpendingPerTick() const override;
    float BoerTickDelay() const override;
    float BoerLowFuelPercentage() const override;
    float BoerProposalSuggestFuel() const override;

private:
    // Not owned: the service never deletes these objects, and they stay null until Construct.
    WallSettings* _wallSettings = nullptr;
    MuseumSettings* _museumSettings = nullptr;
    SawSettings* _sawSettings = nullptr;
    MineSettings* _mineSettings = nullptr;
    BoerSettings* _boerSettings = nullptr;
};
} // namespace game
