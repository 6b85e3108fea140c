/*
 * Builds or collects the shards of a root and frees them. Adopt enters each shard in _all and,
 * while attached, in _attached; ActivateShard takes it out of _attached, turns its body dynamic
 * and then notifies the FractureSystem service. Shards and root hold raw pointers to each other,
 * so whichever dies first clears the link.
 */
#include "engine/fracture/FractureRoot.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureShard.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/fracture/SlabCutter.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/RigidBody.h"

namespace engine
{
FractureRoot::~FractureRoot()
{
    // Shards that outlive the root would otherwise call Forget on a dead object from their own
    // destructor.
    for (FractureShard* shard : _all)
        shard->_root = nullptr;
}

void FractureRoot::Awake()
{
    CollectShards();
}

void FractureRoot::BuildShards(const SlabCut& cut, const ShardDecorator& decorate)
{
    World& world = GetWorld();
    for (std::size_t i = 0; i < cut.shards.size(); ++i)
    {
        const SlabShard& piece = cut.shards[i];
        GameObject& object = world.CreateObject("Shard_" + std::to_string(i), &GetTransform());
        object.SetLayer(Owner().Layer());
        object.GetTransform().SetLocalPosition(piece.center);
        RigidBodyDesc body;
        // The floor keeps slivers from getting a near-zero mass: at density 800 a volume of 0.001
        // gives 0.8 kg, while 0.00001 gives 0.008 and is raised to 0.01.
        body.mass = std::max(piece.volume * _desc.density, 0.01f);
        body.isKinematic = true;
        body.drag = _desc.drag;
        body.angularDrag = _desc.angularDrag;
        body.sleepLinearSpeed = _desc.sleepLinearSpeed;
        body.sleepAngularSpeed = _desc.sleepAngularSpeed;
        body.friction = _desc.friction;
        body.rollingFriction = _desc.rollingFriction;
        body.settles = true;
        object.AddComponent<RigidBody>(body);
        object.AddComponent<ConvexHullCollider>(piece.hull);
        FractureShard& shard = object.AddComponent<FractureShard>();
        // Adopt comes after the body is added because it looks that body up. In Dynamic mode it
        // may free the shard at once, so the notification can go out before decorate has run.
        Adopt(shard);
        if (decorate)
            decorate(object, piece, static_cast<int>(i));
    }
}

void FractureRoot::CollectShards()
{
    for (FractureShard* shard : Owner().GetComponentsInChildren<FractureShard>(true))
    {
        // Skips shards already adopted by BuildShards, and also those that belong to another root
        // nested below this one.
        if (shard->_root == nullptr)
            Adopt(*shard);
    }
}

void FractureRoot::Adopt(FractureShard& shard)
{
    shard._root = this;
    _all.push_back(&shard);
    if (shard._attached)
    {
        _attached.push_back(&shard);
        // A shard made elsewhere may arrive with a dynamic body, so it is pinned here. Dynamic
        // mode skips this, as the shard is released just below.
        if (RigidBody* body = shard.GetRigidBody(); body && _mode != FractureSimulationMode::Dynamic)
            body->SetKinematic(true);
    }
    if (_mode == FractureSimulationMode::Dynamic && shard._attached)
        ActivateShard(shard);
}

void FractureRoot::Forget(FractureShard& shard)
{
    _all.erase(std::remove(_all.begin(), _all.end(), &shard), _all.end());
    _attached.erase(std::remove(_attached.begin(), _attached.end(), &shard), _attached.end());
    shard._root = nullptr;
}

void FractureRoot::RemoveAttachedShard(FractureShard& shard)
{
    // The shard's own _attached flag stays true, so ActivateShard can still free it later, but
    // SetSimulationMode no longer reaches it.
    _attached.erase(std::remove(_attached.begin(), _attached.end(), &shard), _attached.end());
}

void FractureRoot::ClearAttachedShards()
{
    _attached.clear();
}

bool FractureRoot::ActivateShard(FractureShard& shard)
{
    // Every check comes before the first change, so a refused shard keeps its state and its place
    // in the list.
    if (shard._root != this || !shard._attached)
        return false;
    RigidBody* body = shard.GetRigidBody();
    if (!body || !shard.Owner().IsActiveInHierarchy() || shard.Owner().IsDestroyed())
        return false;
    // Cleared before the notification, so a handler that activates the same shard again gets false
    // instead of a second event.
    shard._attached = false;
    RemoveAttachedShard(shard);
    body->SetDrag(_desc.drag);
    body->SetAngularDrag(_desc.angularDrag);
    body->SetSleepThresholds(_desc.sleepLinearSpeed, _desc.sleepAngularSpeed);
    body->SetSurface(_desc.friction, _desc.rollingFriction, 0.0f);
    body->SetUseGravity(true);
    body->SetKinematic(false);
    body->WakeUp();
    if (FractureSystem* system = GetWorld().Service<FractureSystem>())
        system->RaiseShardActivated(shard, *this);
    else if (!_warnedNoSystem)
    {
        _warnedNoSystem = true;
        Log::Warning("FractureRoot '" + Owner().Name() +
                     "': no FractureSystem in this world, so nobody hears that its shards are freed");
    }
    return true;
}

void FractureRoot::SetSimulationMode(FractureSimulationMode mode)
{
    _mode = mode;
    // Leaving Dynamic only changes how later adoptions are treated; shards already freed stay
    // free.
    if (mode != FractureSimulationMode::Dynamic)
        return;
    // Iterates over a copy because ActivateShard erases from _attached. Shards it refuses, such as
    // inactive ones, remain attached and are not retried here.
    std::vector<FractureShard*> attached = _attached;
    for (FractureShard* shard : attached)
        ActivateShard(*shard);
}
} // namespace engine
