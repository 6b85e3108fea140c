/*
 * Answers the gameplay part of the remote configuration straight from the designer settings
 * objects. Construct stores where the five objects live, and each getter then reads one field at
 * the moment of the call. Construct must therefore run before any getter in this file, because the
 * pointers are null until then.
 */
#include "game/config/DefaultRemoteConfigService.h"

#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"

namespace game
{
// Keeps addresses, not copies. The settings objects must outlive this service, and a field changed
// in one of them shows up in the next getter call without any further step.
void DefaultRemoteConfigService::Construct(WallSettings& wallSettings, MuseumSettings& museumSettings,
                                           SawSettings& sawSettings, MineSettings& mineSettings,
                                           BoerSettings& boerSettings)
{
    _wallSettings = &wallSettings;
    _museumSettings = &museumSettings;
    _sawSettings = &sawSettings;
    _mineSettings = &mineSettings;
    _boerSettings = &boerSettings;
}

std::int32_t DefaultRemoteConfigService::WallRockCountToDestroy() const
{
    return _wallSettings->RockCountToDestroy;
}

std::int32_t DefaultRemoteConfigService::MuseumUnlockLevelIndex() const
{
    return _museumSettings->UnlockLevelIndex;
}

// Passes the coefficient on as the settings hold it. The default of 14.0 in DVR plays no part
// here, and the same goes for the other values read from settings.
float DefaultRemoteConfigService::SawDamageToHealthCoef() const
{
    return _sawSettings->DamageToHealthCoef;
}

std::int32_t DefaultRemoteConfigService::MineUnlockLevelIndex() const
{
    return _mineSettings->UnlockLevelIndex;
}

float DefaultRemoteConfigService::MineFuelCapacity() const
{
    return _mineSettings->FuelCapacity;
}

float DefaultRemoteConfigService::MineFuelValueAtGameStartup() const
{
    return _mineSettings->FuelValueAtGameStartup;
}

float DefaultRemoteConfigService::MineFuelTickDelay() const
{
    return _mineSettings->FuelTickDelay;
}

float DefaultRemoteConfigService::BoerInitialFuelValue() const
{
    return _boerSettings->InitialFuelValue;
}

float DefaultRemoteConfigService::BoerFuelSpendingPerTick() const
{
    return _boerSettings->FuelSpendingPerTick;
}

float DefaultRemoteConfigService::BoerTickDelay() const
{
    return _boerSettings->TickDelay;
}

float DefaultRemoteConfigService::BoerLowFuelPercentage() const
{
    return _boerSettings->LowFuelPercentage;
}

float DefaultRemoteConfigService::BoerProposalSuggestFuel() const
{
    return _boerSettings->ProposalSuggestFuel;
}
} // namespace game
