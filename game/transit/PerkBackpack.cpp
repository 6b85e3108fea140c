/*
 * Ties a stack's two capacities to the upgrade settings: the current capacity follows the user's
 * level, the maximum follows the perk's last upgrade. While enabled, the component listens for
 * replaced upgrade levels and refreshes its capacity; the player's variant also passes barrel
 * upgrades to its fuel container. Construct must come before OnEnable, because without a user no
 * subscription is made.
 */
#include "game/transit/PerkBackpack.h"

#include "engine/core/World.h"
#include "game/config/UpgradePerkConfig.h"

namespace game
{
int PerkBackpack::PerkValue() const
{
    if (!_user || !_upgradeSettings)
        return 0;
    // The cast drops the fraction: a perk value of 7.9 gives a capacity of 7.
    return static_cast<int>(_upgradeSettings->GetPerkValue(_group, _perk, _user->GetUpgradeLevel(_perk)));
}

int PerkBackpack::LastValue() const
{
    const UpgradePerkConfig* config =
        _upgradeSettings ? _upgradeSettings->GetUpgradePerkConfig(_group, _perk) : nullptr;
    return config ? static_cast<int>(config->GetLastUpgrade().PerkValue) : 0;
}

void PerkBackpack::RefreshLadleCapacity()
{
    _resourceContainer->SetCapacity(PerkValue());
}

void PerkBackpack::SetupMaxCapacity()
{
    _resourceContainer->SetMaxCapacity(LastValue());
}

void PerkBackpack::OnEnable()
{
    if (!_user)
        return;
    _upgradeReplaced = _user->Upgrades().ObserveReplace().Subscribe(
        [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& change)
        { OnUpgradeReplaced(change.Key, change.OldValue, change.NewValue); });
}

void PerkBackpack::OnUpgradeReplaced(UpgradePerkType perk, int, int)
{
    // RefreshLadleCapacity uses the container unchecked, so a change that arrives before it exists
    // is ignored here.
    if (perk == _perk && _resourceContainer)
        RefreshLadleCapacity();
}

void PlayerBackpack::Init()
{
    PerkBackpack::Init();
    _fuelContainer = std::make_unique<game::FuelContainer>(_fuelPlaces);
    if (_user)
        _fuelContainer->Construct(*_user);
    _fossilContainer =
        std::make_unique<game::FossilContainer>(GetTransform(), _fossilPoints, GetWorld().GetRandom());
}

void PlayerBackpack::OnUpgradeReplaced(UpgradePerkType perk, int oldLevel, int newLevel)
{
    PerkBackpack::OnUpgradeReplaced(perk, oldLevel, newLevel);
    if (perk == UpgradePerkType::TruckBarrelCapacity && _fuelContainer)
        _fuelContainer->ReplaceFuel(oldLevel, newLevel);
}

void PerkBackpack::OnDisable()
{
    _upgradeReplaced.Dispose();
}
} // namespace game
