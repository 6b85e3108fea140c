#pragma once
// [SECTION] DestructibleExtractiveResource: a piece of a wall. The saw wears its health down, each
// hit pushing it a little deeper into the wall; at 0 it counts as destroyed, goes on the
// collectable layer and may be picked up. A piece the physics frees by any means counts as
// destroyed too.
#include "engine/fracture/FractureSystem.h"
#include "engine/reactive/Subscription.h"
#include "game/drilling/ExtractiveResource.h"
#include "game/drilling/IDestructible.h"

namespace engine
{
class FractureRoot;
class FractureShard;
} // namespace engine

namespace game
{
class Wall;

class DestructibleExtractiveResource : public ExtractiveResource, public IDestructible
{
public:
    using ExtractiveResource::ExtractiveResource;

    // [IDestructible]
    engine::Event<IDestructible&>& Destroyed() override { return _destroyed; }
    int Health() const override { return _health; }
    void SetHealth(int health) override { _health = health; }
    engine::FractureRoot* RigidbodyRoot() const override { return _rigidbodyRoot; }
    void SetRigidbodyRoot(engine::FractureRoot* root) override { _rigidbodyRoot = root; }
    engine::Collider* Collider() const override { return _destructibleCollider; }
    void SetCollider(engine::Collider* collider) override { _destructibleCollider = collider; }
    ExtractiveResourceType Type() const override { return _resourceType; }
    bool TryDestroy(int damage) override;
    void Destroy() override;

    bool IsDestroyed() const override { return _health <= 0; }
    float NormalizedHealth() const;
    engine::Vec3 InitialPosition() const { return _initialPosition; }
    Wall* GetWall() const { return _wall; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnDestroyed();
    virtual void Wall_Destroyed(Wall& wall);
    virtual void OnShardActivated(engine::FractureShard& shard, engine::FractureRoot& root);

private:
    int ConfiguredHealth() const;
    void Shake();

    int _collectableItemLayer = -1;
    engine::Vec3 _initialPosition{0.0f};
    Wall* _wall = nullptr;
    engine::Event<IDestructible&> _destroyed;
    int _health = 0;
    engine::FractureRoot* _rigidbodyRoot = nullptr;
    engine::Collider* _destructibleCollider = nullptr;
    engine::Subscription _wallDestroyed;
    engine::FractureSystem::Subscription _shardActivated;
};
} // namespace game
