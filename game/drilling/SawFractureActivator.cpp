/*
 * Damages the wall pieces inside a trigger volume, tick after tick, while the drill reports itself
 * active. Trigger callbacks keep the list of pieces inside; the drill's active state starts and
 * cancels a loop that hits a copy of that list on each tick. A piece that gives way has its
 * matching shard activated in the fracture root and pushed. Construct and SetShape must come
 * before Awake, which builds the collider from the shape and works out the first damage value.
 */
#include "game/drilling/SawFractureActivator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/config/UpgradeSettings.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/IDestructible.h"
#include "game/infrastructure/ComponentExtensions.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/progress/IUser.h"
#include "game/settings/SawSettings.h"

namespace game
{
void SawFractureActivator::Construct(SawSettings& sawSettings, DestructibleSettings* destructibleSettings,
                                     IUser& user, UpgradeSettings& upgradeSettings)
{
    _sawSettings = &sawSettings;
    _destructibleSettings = destructibleSettings;
    _user = &user;
    _upgradeSettings = &upgradeSettings;
}

void SawFractureActivator::SetShape(GizmoType gizmoType, float sphereRadius, engine::Vec3 boxSize)
{
    _gizmoType = gizmoType;
    _sphereRadius = sphereRadius;
    _boxSize = boxSize;
}

void SawFractureActivator::Awake()
{
    engine::Collider* collider = nullptr;
    if (_gizmoType == GizmoType::Sphere)
        collider = &Owner().AddComponent<engine::SphereCollider>(_sphereRadius);
    else
        collider = &Owner().AddComponent<engine::BoxCollider>(_boxSize);
    collider->SetTrigger(_type == ActivationType::Trigger);
    RefreshDamage();
}

void SawFractureActivator::RefreshDamage()
{
    // Without both dependencies the previous damage stays, which is 0 until the first successful
    // refresh.
    if (!_upgradeSettings || !_user)
        return;
    const float value = _upgradeSettings->GetPerkValue(UpgradeGroupType::Boer, UpgradePerkType::SawDamage,
                                                       _user->GetUpgradeLevel(UpgradePerkType::SawDamage));
    // The cast drops the fraction, so a perk value of 12.9 gives 12 damage. Hit reads the field
    // each time, so an upgrade bought during sawing counts from the next hit without restarting
    // the loop.
    _damage = static_cast<int>(value);
}

void SawFractureActivator::OnEnable()
{
    // The drill sets itself up in the same frame; its state is read one frame later.
    ComponentExtensions::InvokeWithFrameDelay(
        *this,
        [this]
        {
            // The component may have been disabled during the frame's wait. Subscribing then would
            // leave handlers behind, because OnDisable has already emptied the container.
            if (!IsActiveAndEnabled())
                return;
            if (_boerController)
                _container.Subscribe(_boerController->IsActive(),
                                     [this](const bool& isActive) { OnActiveChanged(isActive); });
            if (_user)
                _container.Subscribe(_user->Upgrades().ObserveReplace(),
                                     [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e)
                                     {
                                         if (e.Key == UpgradePerkType::SawDamage)
                                             RefreshDamage();
                                     });
        });
}

void SawFractureActivator::OnDisable()
{
    // A running hit loop goes on: it follows the drill, not this component's subscriptions.
    _container.FreeAllSubscribers();
}

void SawFractureActivator::OnDestroy()
{
    // The loop uses this object's members after each wait, so it must be stopped before the object
    // goes.
    TaskUtil::CancelToken(_token);
}

void SawFractureActivator::OnActiveChanged(bool isActive)
{
    if (!isActive)
    {
        TaskUtil::CancelToken(_token);
        return;
    }
    engine::CancellationToken token = TaskUtil::RefreshToken(_token);
    HitLoopAsync(token).Forget();
}

engine::Task<> SawFractureActivator::HitLoopAsync(engine::CancellationToken token)
{
    engine::World& world = GetWorld();
    const float delay = _sawSettings ? _sawSettings->Delay : 0.25f;
    std::vector<IDestructible*> pass;
    while (true)
    {
        co_await world.Tasks().Delay(delay, token);
        if (_destructibles.empty())
            continue;
        Drilled.Raise();
        // A hit may end the wall; the pieces of this tick are the ones inside when it started.
        pass = _destructibles;
        for (IDestructible* piece : pass)
            Hit(*piece);
    }
}

void SawFractureActivator::Hit(IDestructible& piece)
{
    if (!piece.TryDestroy(_damage))
        return;
    engine::FractureRoot* root = piece.RigidbodyRoot();
    if (!root || !root->AllowsActivators() ||
        root->SimulationMode() == engine::FractureSimulationMode::Dynamic)
        return;
    const std::vector<engine::FractureShard*>& shards = root->AttachedShards();
    for (auto it = shards.rbegin(); it != shards.rend(); ++it)
    {
        // The pointer is copied out because activating the shard changes the list being walked;
        // neither the iterator nor the list is used again before the return.
        engine::FractureShard* shard = *it;
        if (shard->GetCollider() != piece.Collider())
            continue;
        if (!root->ActivateShard(*shard))
            return;
        if (_destructibleSettings)
            if (engine::RigidBody* body = shard->GetRigidBody())
                _destructibleSettings->Apply(*body, GetTransform());
        // Activation has already taken the shard off the attached list.
        root->RemoveAttachedShard(*shard);
        return;
    }
}

// Looks on the collider's own object first, then on the object of the rigid body it belongs to, so
// a piece is also found through a child collider. Returns null for anything else.
IDestructible* SawFractureActivator::FindDestructible(engine::Collider& other)
{
    if (auto* destructible = other.Owner().GetComponent<IDestructible>())
        return destructible;
    if (engine::RigidBody* body = other.AttachedRigidBody())
        return body->Owner().GetComponent<IDestructible>();
    return nullptr;
}

void SawFractureActivator::OnTriggerEnter(engine::Collider& other)
{
    if (_type != ActivationType::Trigger)
        return;
    IDestructible* destructible = FindDestructible(other);
    if (!destructible)
        return;
    // A piece with several colliders can enter more than once; a second entry would make it take
    // damage twice per tick.
    if (std::find(_destructibles.begin(), _destructibles.end(), destructible) == _destructibles.end())
        _destructibles.push_back(destructible);
    _drilledResourceType = destructible->Type();
}

void SawFractureActivator::OnTriggerExit(engine::Collider& other)
{
    if (_type != ActivationType::Trigger)
        return;
    if (IDestructible* destructible = FindDestructible(other))
        std::erase(_destructibles, destructible);
}
} // namespace game
