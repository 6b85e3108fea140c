/*
 * Moves a piece between loose physics and a carrier. Collect announces the pickup, turns physics
 * off and hands the motion to CollectableHelper according to the sequence type, while Free gives
 * the piece a new parent and turns physics on again.
 */
#include "game/drilling/ExtractiveResource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/infrastructure/TaskUtil.h"
#include "game/transit/CollectableHelper.h"

namespace game
{
namespace
{
// The fallback is static because the function returns a reference, which must outlive the call.
const CollectableMovementSettings& MovementOf(const ResourceSettings* settings)
{
    static const CollectableMovementSettings DEFAULTS;
    return settings ? settings->CollectableMovementSettings : DEFAULTS;
}
} // namespace

void ExtractiveResource::Awake()
{
    _rigidbody = GetComponent<engine::RigidBody>();
    _collider = GetComponent<engine::Collider>();
}

void ExtractiveResource::Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                                 Callback callback)
{
    // Raised before the parent and physics change, so listeners still see the piece where it was.
    _collected.Raise(*this);
    // For GlobalJump the parent is not set here but passed on to the helper.
    if (type != SequenceType::GlobalJump && parent)
        GetTransform().SetParent(parent, true);
    TogglePhysics(false);
    const CollectableMovementSettings& movement = MovementOf(_resourceSettings);
    switch (type)
    {
    case SequenceType::LocalMove:
        CollectableHelper::SetupLocalMove(*this, position, SequenceType::LocalMove, movement,
                                          std::move(callback));
        break;
    case SequenceType::Jump:
        // The arc moves share _token, so starting one replaces the token of the one before.
        CollectableHelper::SetupBezierMove(*this, position, movement, TaskUtil::RefreshToken(_token),
                                           std::move(callback));
        break;
    case SequenceType::GlobalJump:
        if (parent)
            CollectableHelper::SetupGlobalBezierMove(*this, position, *parent, movement,
                                                     TaskUtil::RefreshToken(_token), std::move(callback));
        break;
    case SequenceType::DontMove:
        // No motion to wait for, so the callback runs before Collect returns.
        if (callback)
            callback(*this);
        break;
    default:
        break;
    }
}

void ExtractiveResource::Free(engine::Transform* parent)
{
    GetTransform().SetParent(parent, true);
    TogglePhysics(true);
}

void ExtractiveResource::TogglePhysics(bool isActive)
{
    if (_rigidbody)
    {
        _rigidbody->SetUseGravity(isActive);
        // Kinematic is the inverse of isActive: a carried piece is placed by its transform, not by
        // forces.
        _rigidbody->SetKinematic(!isActive);
    }
    if (_collider)
        _collider->SetEnabled(isActive);
}
} // namespace game
