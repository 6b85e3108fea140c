#pragma once
// [SECTION] CreatedResource: a produced coin or gem. It rides a building's conveyor, is thrown onto
// the ground, and pays the player when the loader collects it.
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "game/config/ResourceSettings.h"
#include "game/economy/ConverterBuildingSettings.h"
#include "game/economy/IRewardResource.h"
#include "game/infrastructure/PooledBehaviour.h"
#include "game/progress/IUser.h"
#include "game/shell/InGameDataContainer.h"
#include "game/transit/ICollectable.h"

namespace engine
{
class Collider;
class RigidBody;
} // namespace engine

namespace game
{
class CreatedResource : public PooledBehaviour, public ICollectable, public IRewardResource
{
public:
    void Construct(IUser& user, InGameDataContainer* inGameDataContainer,
                   ConverterBuildingSettings& converterBuildingSettings, ResourceSettings& resourceSettings);

    // For conveyor coins: the path to ride and the rock it was made from.
    void Setup(std::vector<engine::Vec3> path, ExtractiveResourceType type);
    // For thrown rewards: a fixed reward thrown at once along `direction`.
    void Setup(RewardType rewardType, int count, engine::Vec3 direction, const ThrowSettings& throwSettings);
    void Run();
    void AddForce(engine::Vec3 direction);
    void TogglePhysics(bool active);

    // [IRewardResource]
    ICollectable& Collectable() override { return *this; }
    game::RewardItem RewardItem() override;

    // [ICollectable]
    engine::Event<ICollectable&>& Collected() override { return _collected; }
    bool CanCollect() const override { return true; }
    engine::Transform& Transform() const override { return GetTransform(); }
    void Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                 Callback callback = {}) override;
    void Free(engine::Transform* parent) override;
    using PooledBehaviour::Free;

    void BeforeReturnToPool() override;

    ExtractiveResourceType ResourceType() const { return _resourceType; }
    engine::RigidBody* Body() const { return _body; }
    engine::Collider* TriggerCollider() const { return _triggerCollider; }

    // Every produced coin of the run, as it appears and as it is collected.
    static inline engine::Event<IRewardResource&> Spawned;
    static inline engine::Event<IRewardResource&> AnyCollected;

protected:
    void Awake() override;
    // A coin thrown off the site is paid all the same: the player never loses one.
    void OnFellOffSite() override;

private:
    engine::Task<> RideAsync(engine::CancellationToken token);
    engine::Task<> CollectAsync(engine::Transform& parent, Callback callback,
                                engine::CancellationToken token);

    void ClaimOnce();

    game::RewardItem _rewardItem;
    bool _claimed = false;
    std::vector<engine::Vec3> _path;
    ExtractiveResourceType _resourceType = ExtractiveResourceType::Granite_1;
    engine::RigidBody* _body = nullptr;
    engine::Collider* _solidCollider = nullptr;
    engine::Collider* _triggerCollider = nullptr;
    ThrowSettings _throwSettings;
    std::optional<engine::CancellationSource> _token;
    std::optional<engine::CancellationSource> _triggerToken;
    engine::Event<ICollectable&> _collected;
    IUser* _user = nullptr;
    InGameDataContainer* _inGameDataContainer = nullptr;
    ConverterBuildingSettings* _converterBuildingSettings = nullptr;
    ResourceSettings* _resourceSettings = nullptr;
};

// A coin carried on an order truck: held still until the truck lets it go.
class ActivatibleResource : public CreatedResource
{
public:
    void Deactivate();
    void Activate();
};
} // namespace game
