#pragma once
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveCollection.h"
#include "game/economy/InteractableBuilding.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/transit/IBackpack.h"
// Complete types for the container's injection of Construct.
#include "game/config/UpgradeSettings.h"
#include "game/economy/RefuelingBuildingSettings.h"
#include "game/infrastructure/AudioManager.h"
#include "game/infrastructure/PoolManager.h"
#include "game/progress/IUser.h"
#include "game/shell/InGameDataContainer.h"

namespace engine
{
class Transform;
}

namespace game
{
class Fuel;

// Makes fuel barrels one at a time, each after its restore time, and stacks them beside itself up
// to the upgrade's maximum; a carrier that drives in takes as many as it has free slots, the
// player's loader first.
class RefuelingBuilding : public InteractableBuilding<IBackpack>
{
public:
    void Construct(IUser& user, PoolManager* poolManager, RefuelingBuildingSettings* settings,
                   InGameDataContainer& inGameDataContainer, UpgradeSettings& upgradeSettings,
                   AudioManager* audioManager);
    void SetParts(engine::Transform* fuelSpawnPoint, engine::Vec3 fuelSpawnOffset);

    const engine::IReadOnlyReactiveCollection<Fuel*>& Fuels() const { return _fuels; }
    int MaxBarrelCount() const;
    // Seconds to restore one barrel at the player's upgrade level.
    float RestoreTime() const;
    IBackpack* BackpackToDelivery() const;
    bool IsRestoring() const { return _token.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnInteract(IBackpack& backpack) override;
    void OnExit(IBackpack& backpack) override;

private:
    bool IsPlayer(const IBackpack& backpack) const;
    void SpawnFuelBarrel();
    Fuel* MakeBarrel();
    void StartRestoring();
    engine::Task<> FillFuelStockAsync(engine::CancellationToken token);
    engine::Task<> SpawnFuelAsync(engine::CancellationToken token);
    void OnFuelChanged();
    void TryCollectFuelBarrel();

    engine::ReactiveCollection<Fuel*> _fuels;
    SubscriptionContainer _container;
    engine::Transform* _fuelSpawnPoint = nullptr;
    engine::Vec3 _fuelSpawnOffset{0.0f, 0.0f, 0.9f};
    IBackpack* _playerBackpack = nullptr;
    IBackpack* _workerBackpack = nullptr;
    std::optional<engine::CancellationSource> _token;
    IUser* _user = nullptr;
    PoolManager* _poolManager = nullptr;
    RefuelingBuildingSettings* _settings = nullptr;
    RefuelingBuildingSettings _defaultSettings;
    InGameDataContainer* _inGameDataContainer = nullptr;
    UpgradeSettings* _upgradeSettings = nullptr;
    AudioManager* _audioManager = nullptr;
};
} // namespace game
