/*
 * Releases pieces that hang in place until something lets them go. The base class makes a piece a
 * weightless trigger in Awake and turns it into a falling, solid body in OnExtract. One subclass
 * calls OnExtract when the last of its neighbours is destroyed, the other when it is told to
 * through TryExtract.
 */
#include "game/drilling/AttachableResource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/infrastructure/TaskExtensions.h"

namespace game
{
void AttachableResource::Awake()
{
    ExtractiveResource::Awake();
    if (_collider)
        _collider->SetTrigger(true);
    if (_rigidbody)
        _rigidbody->SetUseGravity(false);
}

void AttachableResource::OnExtract()
{
    if (_rigidbody)
        _rigidbody->SetUseGravity(true);
    // The callback holds the collider and not the object. For COLLIDE_DELAY, 0.15 seconds, the
    // falling piece is still a trigger and passes through what it was stuck in; DestroyToken ties
    // the wait to the life of the piece.
    engine::Collider* collider = _collider;
    TaskExtensions::InvokeWithDelay(
        GetWorld(), COLLIDE_DELAY,
        [collider]
        {
            if (collider)
                collider->SetTrigger(false);
        },
        DestroyToken());
    if (_destructibleSettings && _rigidbody)
        _destructibleSettings->Apply(*_rigidbody, GetTransform());
}

void ConnectedExtractableResource::Awake()
{
    AttachableResource::Awake();
    // A working list that shrinks as neighbours go, while _extractedResources keeps the full set.
    // It must be filled before OnEnable, which subscribes to its entries.
    _destructibles.assign(_extractedResources.begin(), _extractedResources.end());
}

void ConnectedExtractableResource::OnEnable()
{
    AttachableResource::OnEnable();
    for (IDestructible* piece : _destructibles)
        _handlers.push_back(piece->Destroyed().Subscribe([this](IDestructible& destroyed)
                                                         { OnNeighbourDestroyed(destroyed); }));
}

void ConnectedExtractableResource::OnDisable()
{
    // Dropped here because OnEnable subscribes again from the start; kept handlers would pile up.
    _handlers.clear();
    AttachableResource::OnDisable();
}

void ConnectedExtractableResource::OnNeighbourDestroyed(IDestructible& piece)
{
    // A piece no longer in the list is ignored, so a repeated event cannot release this one twice.
    auto it = std::find(_destructibles.begin(), _destructibles.end(), &piece);
    if (it == _destructibles.end())
        return;
    _destructibles.erase(it);
    if (_destructibles.empty())
        OnExtract();
}

void MineResource::Start()
{
    if (_rigidbody)
    {
        // A kinematic body is not moved by gravity, so the nugget stays put with gravity already
        // on, and clearing the kinematic flag is enough to drop it.
        _rigidbody->SetKinematic(true);
        _rigidbody->SetUseGravity(true);
    }
}

void MineResource::TryExtract()
{
    if (_isExtracted)
        return;
    engine::Transform* parent = GetTransform().Parent();
    engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    // Hangs the nugget beside its former parent, so it no longer follows the chunk. Without a
    // parent the new parent is null.
    GetTransform().SetParent(grandparent, true);
    if (_rigidbody)
        _rigidbody->SetKinematic(false);
    OnExtract();
}

void MineResource::OnExtract()
{
    AttachableResource::OnExtract();
    _isExtracted = true;
}
} // namespace game
