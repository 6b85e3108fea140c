/*
 * Answers the game's questions about remote settings by passing each one to a DVR variable, which
 * asks the SDK for its key and supplies the default. Scalar values are fetched on every call and
 * never stored here. The five balance tables work differently: Construct stores where the settings
 * objects live, and Init then pushes the served documents into them once, through ApplyDocument.
 * After that the game reads those tables from the settings objects, so a document the SDK learns
 * later has no effect until Init runs again.
 */
#include "game/config/OrvexRemoteConfigService.h"

#include "engine/core/Log.h"
#include "game/config/DVR.h"
#include "game/config/LevelSettings.h"
#include "game/config/ProposalSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/config/UpgradeSettings.h"
#include "game/settings/MineSettings.h"

namespace game
{
namespace
{
// Reads the document; an empty text changes nothing, otherwise it is read again (the SDK may have
// learnt a newer value meanwhile) and handed to the table.
template <typename Settings>
void ApplyDocument(const RemoteDocumentVariable& variable, const IPublisherRemoteValues& sdk,
                   Settings& settings)
{
    // This check has to come first: an empty text is not a JSON document, and handing it on would
    // make a settings class such as ProposalSettings report an unread document instead of quietly
    // keeping its table.
    if (variable.Value(sdk).empty())
        return;
    // The text is a temporary that lives only until this call ends, so a table that takes it as a
    // string_view must copy or parse it here and not keep the view. The returned flag is dropped;
    // ProposalSettings, for one, reports a failure itself and keeps its old table.
    settings.ConvertJsonToConfig(variable.Value(sdk));
}
} // namespace

OrvexRemoteConfigService::OrvexRemoteConfigService(const IPublisherRemoteValues& sdk) : _sdk(sdk) {}

// Stores addresses only, so nothing is read from the SDK yet and the five objects must stay at the
// same place for as long as Init may be called.
void OrvexRemoteConfigService::Construct(ProposalSettings& proposalSettings, MineSettings& mineSettings,
                                         ResourceSettings& resourceSettings, UpgradeSettings& upgradeSettings,
                                         LevelSettings& levelSettings)
{
    _proposalSettings = &proposalSettings;
    _mineSettings = &mineSettings;
    _resourceSettings = &resourceSettings;
    _upgradeSettings = &upgradeSettings;
    _levelSettings = &levelSettings;
}

void OrvexRemoteConfigService::Init()
{
    // The pointers start as null and are dereferenced right below, so Construct has to run before
    // Init.
    QD_ASSERT(_proposalSettings && _mineSettings && _resourceSettings && _upgradeSettings && _levelSettings,
              "the remote configuration was started before its settings were given");
    // Each call stands alone: a document that comes back empty leaves its own table as it was, and
    // the following ones are still applied.
    ApplyDocument(DVR::PROPOSAL_SETTINGS, _sdk, *_proposalSettings);
    ApplyDocument(DVR::RESOURCE_SETTINGS, _sdk, *_resourceSettings);
    ApplyDocument(DVR::UPGRADE_SETTINGS, _sdk, *_upgradeSettings);
    // This document goes to MineSettings although its variable is named after the unlock price,
    // unlike the other four, which carry the name of their settings class.
    ApplyDocument(DVR::MINE_UNLOCK_PRICE, _sdk, *_mineSettings);
    ApplyDocument(DVR::LEVEL_SETTINGS, _sdk, *_levelSettings);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_GAME_IDLE_NO_INPUT() const
{
    return DVR::AD_INTERSTITIAL_GAME_IDLE_NO_INPUT.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_CONVERTOR_START() const
{
    return DVR::AD_INTERSTITIAL_CONVERTOR_START.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_FUEL_ZERO() const
{
    return DVR::AD_INTERSTITIAL_FUEL_ZERO.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_UPGRADE_CLOSE() const
{
    return DVR::AD_INTERSTITIAL_UPGRADE_CLOSE.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY() const
{
    return DVR::AD_INTERSTITIAL_INSTANT_BUTTON_NEXT_DAY.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE() const
{
    return DVR::AD_INTERSTITIAL_INSTANT_SETTINGS_CLOSE.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK() const
{
    return DVR::AD_INTERSTITIAL_INSTANT_BUTTON_BOER_BACK.Value(_sdk);
}

bool OrvexRemoteConfigService::AD_BANNER() const
{
    return DVR::AD_BANNER.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::INTERSTITIAL_AFTER_RV_TIMER() const
{
    return DVR::INTERSTITIAL_AFTER_RV_TIMER.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::INTERSTITIAL_TIMER() const
{
    return DVR::INTERSTITIAL_TIMER.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::FIRST_INTER_DELAY() const
{
    return DVR::FIRST_INTER_DELAY.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::RATE_US_AFTER_LEVEL() const
{
    return DVR::RATE_US_AFTER_LEVEL.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::WallRockCountToDestroy() const
{
    return DVR::WALL_ROCK_COUNT.Value(_sdk);
}

std::int32_t OrvexRemoteConfigService::MuseumUnlockLevelIndex() const
{
    return DVR::MUSEUM_UNLOCK_LEVEL.Value(_sdk);
}

// RemoteVariable has readers for bool, 32-bit integer and double but none for float, so this and
// the fuel getters below convert the result. A double such as 0.1 becomes the nearest float, so
// compare these values with a tolerance.
float OrvexRemoteConfigService::SawDamageToHealthCoef() const
{
    return static_cast<float>(DVR::SAW_DAMAGE_HEALTH_COEF.Value(_sdk));
}

std::int32_t OrvexRemoteConfigService::MineUnlockLevelIndex() const
{
    return DVR::MINE_UNLOCK_LEVEL_INDEX.Value(_sdk);
}

float OrvexRemoteConfigService::MineFuelCapacity() const
{
    return static_cast<float>(DVR::MINE_FUEL_CAPACITY.Value(_sdk));
}

float OrvexRemoteConfigService::MineFuelValueAtGameStartup() const
{
    return static_cast<float>(DVR::MINE_FUEL_VALUE_GAME_STARTUP.Value(_sdk));
}

float OrvexRemoteConfigService::MineFuelTickDelay() const
{
    return static_cast<float>(DVR::MINE_FUEL_TICK_DELAY.Value(_sdk));
}

float OrvexRemoteConfigService::BoerInitialFuelValue() const
{
    return static_cast<float>(DVR::BOER_INITIAL_FUEL_VALUE.Value(_sdk));
}

float OrvexRemoteConfigService::BoerFuelSpendingPerTick() const
{
    return static_cast<float>(DVR::BOER_FUEL_SPENDING_PER_TICK.Value(_sdk));
}

float OrvexRemoteConfigService::BoerTickDelay() const
{
    return static_cast<float>(DVR::BOER_TICK_DELAY.Value(_sdk));
}

float OrvexRemoteConfigService::BoerLowFuelPercentage() const
{
    return static_cast<float>(DVR::BOER_LOW_FUEL_PERCENTAGE.Value(_sdk));
}

float OrvexRemoteConfigService::BoerProposalSuggestFuel() const
{
    return static_cast<float>(DVR::BOER_PROPOSAL_SUGGEST_FUEL.Value(_sdk));
}
} // namespace game
