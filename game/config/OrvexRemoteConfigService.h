/*
 * Joins the game's remote configuration interface to the publisher's SDK. The constructor binds
 * the SDK, Construct hands over the five settings objects, and Init writes served documents into
 * them, in that order. The getters use the SDK reference alone, so they work from construction on
 * and don't depend on the other two steps.
 */
#pragma once
#include "game/config/IRemoteConfigService.h"

namespace game
{
// Forward declarations are enough because these types appear here only as references and pointers;
// the source file includes the settings headers it needs to call them.
class IPublisherRemoteValues;
class LevelSettings;
class MineSettings;
class ProposalSettings;
class ResourceSettings;
class UpgradeSettings;

// The remote values served by the publisher's SDK: every read goes to the SDK with the DVR
// default; Init lets the five served documents replace the settings' tables for this run.
class OrvexRemoteConfigService final : public IRemoteConfigService
{
public:
    // The SDK outlives the service (the composition root owns both).
    explicit OrvexRemoteConfigService(const IPublisherRemoteValues& sdk);

    // Must come before Init. The objects are borrowed, not copied, and Init changes them in place,
    // so other holders of the same objects see the new tables.
    void Construct(ProposalSettings& proposalSettings, MineSettings& mineSettings,
                   ResourceSettings& resourceSettings, UpgradeSettings& upgradeSettings,
                   LevelSettings& levelSettings);
    // Overwrites settings in place, so run it before other code takes pointers into their tables.
    void Init() override;

    // Two calls of the same getter may give different answers if the SDK learnt a new value in
    // between; keep the result in a local where one decision needs a steady value.
    bool AD_INTERSTITIAL_GAME_IDLE_NO_INPUT() const override;
    bool AD_INTERSTITIAL_CONVERTOR_START() const override;
    bool AD_INTERSTITIAL_FUEL_ZERO() const override;
    bool AD_INTERSTITIAL_UPGRADE_CLOSE() const override;
    bool AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY() const override;
    bool AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE() const override;
    bool AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK() const override;
    bool AD_BANNER() const override;
    std::int32_t INTERSTITIAL_AFTER_RV_TIMER() const override;
    std::int32_t INTERSTITIAL_TIMER() const override;
    std::int32_t FIRST_INTER_DELAY() const override;
    std::int32_t RATE_US_AFTER_LEVEL() const override;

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
    // Being a reference, it can't be rebound, which also makes the service non-assignable.
    const IPublisherRemoteValues& _sdk;
    // These five are null until Construct and are not owned, so the service never deletes them.
    ProposalSettings* _proposalSettings = nullptr;
    MineSettings* _mineSettings = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    LevelSettings* _levelSettings = nullptr;
};
} // namespace game
