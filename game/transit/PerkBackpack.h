#pragma once
// A stack whose capacity is the perk value of one upgrade at the player's level, and whose
// largest capacity is the perk's last value; refreshed when the player buys that upgrade.
#include "engine/reactive/Subscription.h"
#include "game/config/UpgradeSettings.h"
#include "game/progress/IUser.h"
#include "game/shared/UpgradeGroupType.h"
#include "game/shared/UpgradePerkType.h"
#include "game/transit/Backpack.h"
#include "game/transit/FossilContainer.h"
#include "game/transit/FuelContainer.h"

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
    // An upgrade level of the player changed (old and new level).
    virtual void OnUpgradeReplaced(UpgradePerkType perk, int oldLevel, int newLevel);

    void OnEnable() override;
    void OnDisable() override;

    IUser* _user = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;

private:
    UpgradeGroupType _group;
    UpgradePerkType _perk;
    engine::Subscription _upgradeReplaced;
};

// The loader's pile, with its barrel slots (one layout per barrel upgrade level) and the points
// fossil parts ride on.
class PlayerBackpack : public PerkBackpack
{
public:
    explicit PlayerBackpack(std::vector<BackpackFuelPlace> fuelPlaces = {},
                            std::vector<engine::Transform*> fossilPoints = {})
        : PerkBackpack(UpgradeGroupType::Truck, UpgradePerkType::LadleCapacity),
          _fuelPlaces(std::move(fuelPlaces)), _fossilPoints(std::move(fossilPoints))
    {
    }

    void Init() override;
    game::FuelContainer* FuelContainer() const { return _fuelContainer.get(); }
    game::FossilContainer* FossilContainer() const { return _fossilContainer.get(); }

protected:
    void OnUpgradeReplaced(UpgradePerkType perk, int oldLevel, int newLevel) override;

private:
    std::vector<BackpackFuelPlace> _fuelPlaces;
    std::vector<engine::Transform*> _fossilPoints;
    std::unique_ptr<game::FuelContainer> _fuelContainer;
    std::unique_ptr<game::FossilContainer> _fossilContainer;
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

// The fuel worker: barrels only, no rock.
class FuelBackpack : public Backpack
{
public:
    explicit FuelBackpack(std::vector<BackpackFuelPlace> fuelPlaces = {}) : _fuelPlaces(std::move(fuelPlaces))
    {
    }

    void Construct(IUser& user) { _user = &user; }
    void Init() override
    {
        Backpack::Init();
        _fuelContainer = std::make_unique<game::FuelContainer>(_fuelPlaces);
        if (_user)
            _fuelContainer->Construct(*_user);
    }
    void RefreshLadleCapacity() override { _resourceContainer->SetCapacity(0); }
    void SetupMaxCapacity() override { _resourceContainer->SetMaxCapacity(0); }
    game::FuelContainer* FuelContainer() const { return _fuelContainer.get(); }

private:
    std::vector<BackpackFuelPlace> _fuelPlaces;
    std::unique_ptr<game::FuelContainer> _fuelContainer;
    IUser* _user = nullptr;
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
