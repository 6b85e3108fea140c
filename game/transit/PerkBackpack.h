#pragma once
// A stack whose capacity is the perk value of one upgrade at the player's level, and whose
// largest capacity is the perk's last value; refreshed when the player buys that upgrade.
#include "engine/reactive/Subscription.h"
#include "game/config/UpgradeSettings.h"
#include "game/progress/IUser.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"
#include "game/transit/Backpack.h"

namespace game
{
class PerkBackpack : public Backpack
{
public:
    void Construct(IUser& user, UpgradeSettings& upgradeSettings)
    {
        _user = &user;
        _upgradeSettings = &upgradeSettings;
    }

    void RefreshLadleCapacity() override;
    void SetupMaxCapacity() override;

protected:
    PerkBackpack(UpgradeGroupType group, UpgradePerkType perk) : _group(group), _perk(perk) {}

    int PerkValue() const;
    int LastValue() const;

    void OnEnable() override;
    void OnDisable() override;

    IUser* _user = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;

private:
    UpgradeGroupType _group;
    UpgradePerkType _perk;
    engine::Subscription _upgradeReplaced;
};

class PlayerBackpack : public PerkBackpack
{
public:
    PlayerBackpack() : PerkBackpack(UpgradeGroupType::Truck, UpgradePerkType::LadleCapacity) {}
};

class MineBackpack : public PerkBackpack
{
public:
    MineBackpack() : PerkBackpack(UpgradeGroupType::Mine, UpgradePerkType::MineCapacity) {}
};

class RickshawBackpack : public PerkBackpack
{
public:
    RickshawBackpack() : PerkBackpack(UpgradeGroupType::Rickshaw, UpgradePerkType::RickshawCapacity) {}
};

struct AssistantSettings
{
    int CartCapacity = 20;
};

// The trailer's stack: a fixed size.
class AssistantBackpack : public Backpack
{
public:
    void Construct(AssistantSettings& assistantSettings) { _assistantSettings = &assistantSettings; }
    void RefreshLadleCapacity() override { _resourceContainer->SetCapacity(Cart()); }
    void SetupMaxCapacity() override { _resourceContainer->SetMaxCapacity(Cart()); }

private:
    int Cart() const { return _assistantSettings ? _assistantSettings->CartCapacity : 0; }
    AssistantSettings* _assistantSettings = nullptr;
};
} // namespace game
