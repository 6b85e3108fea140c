/*
 * Moves a coin from its making to its payout. A conveyor coin goes through Setup, Run and a ride
 * that ends in a throw, while a direct reward is thrown within its own Setup. Both then lie under
 * physics until Collect flies them to a parent or they fall off the site, and either end pays,
 * raises the events and returns the coin to the pool. Objects are reused, so each Setup has to
 * reset what the last life left behind.
 */
#include "game/economy/CreatedResource.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/infrastructure/TaskExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/transit/CollectableHelper.h"

namespace game
{
void CreatedResource::Construct(IUser& user, InGameDataContainer* inGameDataContainer,
                                ConverterBuildingSettings& converterBuildingSettings,
                                ResourceSettings& resourceSettings)
{
    _user = &user;
    _inGameDataContainer = inGameDataContainer;
    _converterBuildingSettings = &converterBuildingSettings;
    _resourceSettings = &resourceSettings;
}

void CreatedResource::Awake()
{
    _body = GetComponent<engine::RigidBody>();
    std::vector<engine::Collider*> colliders;
    Owner().GetComponents(colliders);
    // A collider is sorted by its trigger flag; with several of one sort the last is kept, and a
    // missing one stays null.
    for (engine::Collider* collider : colliders)
    {
        if (collider->IsTrigger())
            _triggerCollider = collider;
        else
            _solidCollider = collider;
    }
}

void CreatedResource::Setup(std::vector<engine::Vec3> path, ExtractiveResourceType type)
{
    _path = std::move(path);
    _resourceType = type;
    // A reused coin still carries the flag from its last payout and would pay nothing if it were
    // not reset.
    _claimed = false;
    _throwSettings = _converterBuildingSettings->ThrowSettings;
    // A facing needs two points; with one, only the position is set.
    if (_path.size() >= 2)
        GetTransform().SetPositionAndRotation(_path[0], engine::math::LookRotation(_path[1] - _path[0]));
    else if (!_path.empty())
        GetTransform().SetPosition(_path[0]);
    if (const ResourceConfig* config = _resourceSettings->GetResourceConfig(type))
        _rewardItem = config->RewardItem;
    // Raised last, so listeners find the coin already placed on its path.
    Spawned.Raise(*this);
}

void CreatedResource::Setup(RewardType rewardType, int count, engine::Vec3 direction,
                            const ThrowSettings& throwSettings)
{
    _rewardItem = game::RewardItem(rewardType, count);
    _claimed = false;
    _throwSettings = throwSettings;
    // Switching off first closes the trigger, which switching on doesn't do by itself, so the
    // pickup delay holds from the throw.
    TogglePhysics(false);
    AddForce(direction);
}

void CreatedResource::Run()
{
    // The ride and the collection share _token, so a collection that starts mid-ride takes over
    // from it.
    RideAsync(TaskUtil::RefreshToken(_token)).Forget();
}

engine::Task<> CreatedResource::RideAsync(engine::CancellationToken token)
{
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    engine::Task<> ride = TaskExtensions::MoveByPath(
        GetWorld(), GetTransform(), _path, _converterBuildingSettings->MovementSpeed,
        _converterBuildingSettings->RotationSpeed, bound.Token());
    co_await ride;
    // A cancelled ride must not go on to AddForce, which would turn physics back on for a coin
    // being collected or returned.
    bound.Token().ThrowIfCancelled();
    AddForce(GetTransform().Forward());
}

void CreatedResource::AddForce(engine::Vec3 direction)
{
    // Must precede the impulse, since a kinematic body does not respond to forces.
    TogglePhysics(true);
    if (!_body)
        return;
    engine::Random& random = GetWorld().GetRandom();
    // Scatter is in the coin's own frame: up to 0.5 to either side and 0 to 0.5 upward, scaled by
    // ThrowForce. The main direction is used as given, without rotation.
    const engine::Vec3 scatter{random.Range(-0.5f, 0.5f), random.Range(0.0f, 0.5f), 0.0f};
    _body->AddForce(direction * _throwSettings.ForwardThrowForce +
                        GetTransform().Rotation() * scatter * _throwSettings.ThrowForce,
                    engine::ForceMode::Impulse);
}

void CreatedResource::TogglePhysics(bool active)
{
    if (_body)
        _body->SetKinematic(!active);
    if (_solidCollider)
        _solidCollider->SetEnabled(active);
    if (!_triggerCollider)
        return;
    if (!active)
    {
        // Stops a pending delay, which would otherwise reopen the trigger on a coin that was just
        // switched off.
        TaskUtil::CancelToken(_triggerToken);
        _triggerCollider->SetEnabled(false);
        return;
    }
    // A freshly thrown coin cannot be picked up at once.
    engine::Collider* trigger = _triggerCollider;
    TaskExtensions::InvokeWithDelay(
        GetWorld(), _resourceSettings ? _resourceSettings->TriggerActivationDelay : 0.0f,
        [trigger] { trigger->SetEnabled(true); },
        engine::CancellationSource::Linked(TaskUtil::RefreshToken(_triggerToken), DestroyToken()).Token());
}

game::RewardItem CreatedResource::RewardItem()
{
    // Money offers multiply this once the day's offers exist.
    return game::RewardItem(_rewardItem.RewardType, _rewardItem.RewardCount(GetWorld().GetRandom()));
}

void CreatedResource::Collect(engine::Transform* parent, engine::Vec3, SequenceType type, Callback callback)
{
    TogglePhysics(false);
    // Any other sequence, or a missing parent, only switches physics off: nothing is paid and the
    // callback is not called.
    if (type == SequenceType::GlobalMove && parent)
        CollectAsync(*parent, std::move(callback), TaskUtil::RefreshToken(_token)).Forget();
}

engine::Task<> CreatedResource::CollectAsync(engine::Transform& parent, Callback callback,
                                             engine::CancellationToken token)
{
    // Paid before the flight, so a flight cut short does not cost the player the reward.
    ClaimOnce();
    bool arrived = false;
    auto landed = [&arrived](ICollectable&) { arrived = true; };
    CollectableHelper::SetupGlobalMove(*this, parent, _resourceSettings->CollectableMovementSettings, token,
                                       landed);
    engine::CancellationSource bound = engine::CancellationSource::Linked(token, DestroyToken());
    auto hasArrived = [&arrived] { return arrived; };
    co_await GetWorld().Tasks().WaitUntil(hasArrived, bound.Token(), engine::Timing::Step);
    if (callback)
        callback(*this);
    _collected.Raise(*this);
    AnyCollected.Raise(*this);
    // Comes last, so the callback and the listeners get the coin before it goes back to the pool.
    Free();
}

void CreatedResource::ClaimOnce()
{
    if (_claimed)
        return;
    // Set before paying, so a coin that falls off the site during its flight, or a nested call,
    // can't pay twice.
    _claimed = true;
    _user->ClaimReward(RewardItem());
}

void CreatedResource::OnFellOffSite()
{
    // Ends like a collection but without flight or callback; the claim does nothing if the coin
    // was already paid.
    ClaimOnce();
    _collected.Raise(*this);
    AnyCollected.Raise(*this);
    Free();
}

void CreatedResource::Free(engine::Transform*)
{
    // The parent is not used; the coin goes back through the pool's own Free.
    Free();
}

void CreatedResource::BeforeReturnToPool()
{
    PooledBehaviour::BeforeReturnToPool();
    // Ends a ride or collection still running, so it can't move the coin during its next use.
    TaskUtil::CancelToken(_token);
    TogglePhysics(false);
    GetTransform().SetLocalScale(engine::Vec3{1.0f});
}

void ActivatibleResource::Deactivate()
{
    if (Body())
        Body()->SetKinematic(true);
    std::vector<engine::Collider*> colliders;
    Owner().GetComponents(colliders);
    for (engine::Collider* collider : colliders)
        collider->SetEnabled(false);
}

void ActivatibleResource::Activate()
{
    // Let go of the parent before the body wakes, so physics alone moves the coin from here.
    GetTransform().SetParent(nullptr, true);
    if (Body())
        Body()->SetKinematic(false);
    std::vector<engine::Collider*> colliders;
    Owner().GetComponents(colliders);
    // Opens every collider at once, the trigger included, without the pickup delay TogglePhysics
    // applies.
    for (engine::Collider* collider : colliders)
        collider->SetEnabled(true);
}
} // namespace game
