/*
 * Keeps a stock of fuel barrels filled and hands them to the backpacks standing in the trigger.
 * The stock's count drives everything: each change runs OnFuelChanged, which first offers a barrel
 * to a backpack and then stops or starts the restoring loop. The loop waits out the restore time,
 * adds a barrel and so causes the next change. _token doubles as the mark that a loop is running,
 * and is checked before another is started.
 */
#include "game/economy/RefuelingBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/economy/Fuel.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/player/PlayerController.h"
#include "game/transit/IFuelBackpack.h"

namespace game
{
void RefuelingBuilding::Construct(IUser& user, PoolManager* poolManager, RefuelingBuildingSettings* settings,
                                  InGameDataContainer& inGameDataContainer, UpgradeSettings& upgradeSettings,
                                  AudioManager* audioManager)
{
    _user = &user;
    _poolManager = poolManager;
    // The member default stands in for missing settings, so _settings is never null after
    // Construct.
    _settings = settings ? settings : &_defaultSettings;
    _inGameDataContainer = &inGameDataContainer;
    _upgradeSettings = &upgradeSettings;
    _audioManager = audioManager;
}

void RefuelingBuilding::SetParts(engine::Transform* fuelSpawnPoint, engine::Vec3 fuelSpawnOffset)
{
    _fuelSpawnPoint = fuelSpawnPoint;
    _fuelSpawnOffset = fuelSpawnOffset;
}

int RefuelingBuilding::MaxBarrelCount() const
{
    // Without its sources the maximum is 0, so the restoring loop ends before making a barrel.
    if (!_upgradeSettings || !_user)
        return 0;
    return static_cast<int>(_upgradeSettings->GetPerkValue(
        UpgradeGroupType::RefuelingBuilding, UpgradePerkType::BarrelSpawnAmount,
        _user->GetUpgradeLevel(UpgradePerkType::BarrelSpawnAmount)));
}

float RefuelingBuilding::RestoreTime() const
{
    if (!_upgradeSettings || !_user)
        return 0.0f;
    return _upgradeSettings->GetPerkValue(UpgradeGroupType::RefuelingBuilding,
                                          UpgradePerkType::BarrelRestoreTime,
                                          _user->GetUpgradeLevel(UpgradePerkType::BarrelRestoreTime));
}

bool RefuelingBuilding::IsPlayer(const IBackpack& backpack) const
{
    // The cast gives the address of the controller's IBackpack part, so both sides compare the
    // same base object. A null controller matches no backpack.
    return _inGameDataContainer &&
           static_cast<const IBackpack*>(_inGameDataContainer->PlayerController()) == &backpack;
}

IBackpack* RefuelingBuilding::BackpackToDelivery() const
{
    // A full player does not block the worker: with 0 free slots on the player, the worker's
    // backpack is returned, which may be null or full itself. The caller has to check for both.
    if (_playerBackpack && _playerBackpack->FuelContainer() &&
        _playerBackpack->FuelContainer()->FreePlaceCount() > 0)
        return _playerBackpack;
    return _workerBackpack;
}

void RefuelingBuilding::OnEnable()
{
    // Additions and removals both arrive here: a new barrel is offered to a waiting backpack, and
    // a taken one can set restoring going again.
    _container.Subscribe(_fuels.ObserveCountChanged(), [this](const int&) { OnFuelChanged(); });
}

void RefuelingBuilding::OnDisable()
{
    TaskUtil::CancelToken(_token);
    _container.FreeAllSubscribers();
}

void RefuelingBuilding::OnDestroy()
{
    TaskUtil::CancelToken(_token);
}

void RefuelingBuilding::Start()
{
    // A day opens with one barrel ready.
    SpawnFuelBarrel();
    // Adding the first barrel may already have started the loop through OnFuelChanged; the _token
    // check keeps this from starting it over.
    if (_fuels.Count() < MaxBarrelCount() && !_token)
        StartRestoring();
}

void RefuelingBuilding::StartRestoring()
{
    // Refreshing cancels the previous source, so an older loop does not go on beside the new one.
    FillFuelStockAsync(TaskUtil::RefreshToken(_token)).Forget();
}

Fuel* RefuelingBuilding::MakeBarrel()
{
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function returns.
    const std::string& name = _settings ? _settings->Fuel : std::string();
    if (_poolManager)
        return &_poolManager->Get<Fuel>(name, engine::Vec3{0.0f}, engine::Quat{1.0f, 0.0f, 0.0f, 0.0f},
                                        _fuelSpawnPoint);
    // Without pools (a bare scene) the barrel is made from its template each time.
    engine::GameObject* object =
        GetWorld().Templates().Instantiate(name, _fuelSpawnPoint, GetWorld().ProjectContainer());
    Fuel* fuel = object ? object->GetComponent<Fuel>() : nullptr;
    if (fuel)
        fuel->SpawnFromPool();
    return fuel;
}

void RefuelingBuilding::SpawnFuelBarrel()
{
    Fuel* fuel = MakeBarrel();
    if (!fuel)
        return;
    // Placed before Add, because Add can pass the barrel to a backpack at once. The count still
    // excludes this barrel: with the default offset the third one lies at 2 * 0.9 = 1.8 along z.
    fuel->GetTransform().SetLocalPosition(_fuelSpawnOffset * static_cast<float>(_fuels.Count()));
    _fuels.Add(fuel);
    if (_audioManager)
    {
        float length = 0.0f;
        _audioManager->Play3DSound(SoundType::FuelSpawn, fuel->GetTransform().Position(), length, false, 1.0f,
                                   1.0f);
    }
}

engine::Task<> RefuelingBuilding::FillFuelStockAsync(engine::CancellationToken token)
{
    // The maximum is read before each barrel, so a bought upgrade applies at once.
    while (_fuels.Count() < MaxBarrelCount())
        co_await SpawnFuelAsync(token);
}

engine::Task<> RefuelingBuilding::SpawnFuelAsync(engine::CancellationToken token)
{
    InGameDataContainer* data = _inGameDataContainer;
    std::function<void(float)> progress = [data](float p)
    {
        if (data)
            data->SetFuelNormalizedProgress(engine::math::Clamp01(p));
    };
    // Made before it is awaited: no temporary callable lives inside the co_await.
    engine::Task<> restoring = TaskExtensions::Lerp(GetWorld(), progress, RestoreTime(), nullptr, token);
    co_await restoring;
    if (data)
        data->SetFuelNormalizedProgress(0.0f);
    SpawnFuelBarrel();
}

void RefuelingBuilding::OnFuelChanged()
{
    // Collecting comes before the count is tested. With a maximum of 3 and a free slot waiting,
    // the third barrel leaves at once, the count reads 2, and the running loop is kept instead of
    // cancelled.
    TryCollectFuelBarrel();
    if (_fuels.Count() >= MaxBarrelCount())
    {
        // The stock is full: restoring stops; the shown progress keeps its last value.
        TaskUtil::CancelToken(_token);
        return;
    }
    if (!_token)
        StartRestoring();
}

void RefuelingBuilding::OnInteract(IBackpack& backpack)
{
    // One backpack of each sort is remembered, so a second worker driving in replaces the first.
    if (IsPlayer(backpack))
        _playerBackpack = &backpack;
    else
        _workerBackpack = &backpack;
    TryCollectFuelBarrel();
}

void RefuelingBuilding::OnExit(IBackpack& backpack)
{
    // Only the remembered backpack is cleared: if worker A is replaced by B and then leaves, B
    // stays the target.
    if (_playerBackpack == &backpack)
        _playerBackpack = nullptr;
    if (_workerBackpack == &backpack)
        _workerBackpack = nullptr;
}

void RefuelingBuilding::TryCollectFuelBarrel()
{
    IBackpack* target = BackpackToDelivery();
    IFuelBackpack* slots = target ? target->FuelContainer() : nullptr;
    if (!slots || _fuels.Count() == 0 || slots->FreePlaceCount() <= 0)
        return;
    // The newest barrel goes first; its removal runs this step again for the rest.
    Fuel* newest = _fuels[_fuels.Count() - 1];
    // Taking from the end keeps the stack without gaps, since the next barrel is placed by the
    // count. If TryCollect refuses, the barrel stays in stock and the chain of removals ends.
    if (slots->TryCollect(*newest))
        _fuels.RemoveAt(_fuels.Count() - 1);
}
} // namespace game
