/*
 * Joins the pickup side and the counting side of a rock piece in one pooled base class. Subclasses
 * decide through IsDestroyed when it may be collected and may change how physics is toggled.
 */
#pragma once
// [SECTION] ExtractiveResource: everything the loader picks up as rock. It flies into and out of
// carriers (ICollectable) and is counted by kind and units (IExtractiveResource).
#include <optional>

#include "engine/async/Cancellation.h"
#include "game/config/ResourceSettings.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/infrastructure/PooledBehaviour.h"
#include "game/transit/ICollectable.h"

namespace engine
{
class Collider;
class RigidBody;
} // namespace engine

namespace game
{
class ExtractiveResource : public PooledBehaviour, public ICollectable, public IExtractiveResource
{
public:
    explicit ExtractiveResource(ExtractiveResourceType resourceType = ExtractiveResourceType::Granite_1)
        : _resourceType(resourceType)
    {
    }

    // Keeps a pointer to the settings, so they must outlive the piece.
    void Construct(ResourceSettings& resourceSettings) { _resourceSettings = &resourceSettings; }

    // [ICollectable]
    engine::Event<ICollectable&>& Collected() override { return _collected; }
    // Follows the virtual IsDestroyed, so overriding that one method also changes when a piece can
    // be picked up.
    bool CanCollect() const override { return IsDestroyed(); }
    engine::Transform& Transform() const override { return GetTransform(); }
    void Collect(engine::Transform* parent, engine::Vec3 position, SequenceType type,
                 Callback callback = {}) override;
    void Free(engine::Transform* parent) override;
    using PooledBehaviour::Free;

    // [IExtractiveResource]
    ICollectable& Collectable() override { return *this; }
    ExtractiveResourceType Type() const override { return _resourceType; }
    int ResourceCount() const override { return _resourceCount; }

    // True by default: a piece with no health of its own is collectable at once.
    virtual bool IsDestroyed() const { return true; }
    virtual void TogglePhysics(bool isActive);

    engine::RigidBody* Rigidbody() const { return _rigidbody; }
    engine::Collider* OwnCollider() const { return _collider; }

protected:
    void Awake() override;

    ExtractiveResourceType _resourceType;
    // Units this one piece is worth when counted; ProducedResource overwrites it from its
    // settings.
    int _resourceCount = 1;
    // Found in Awake and null if the object has no such component, so TogglePhysics checks both.
    engine::RigidBody* _rigidbody = nullptr;
    engine::Collider* _collider = nullptr;
    std::optional<engine::CancellationSource> _token;
    ResourceSettings* _resourceSettings = nullptr;

private:
    engine::Event<ICollectable&> _collected;
};
} // namespace game
