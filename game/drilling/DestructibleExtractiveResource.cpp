/*
 * Tracks the health of a wall piece and turns it into a collectable once that is spent. Three
 * paths lead there: enough damage through TryDestroy, the fall of the wall, and the activation of
 * the shard that shares this piece's rigid body. Each path calls OnDestroyed to raise the event
 * and then Destroy to zero the health and switch layers. The IsDestroyed check at the start of
 * each path keeps a finished piece from raising the event again.
 */
#include "game/drilling/DestructibleExtractiveResource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "game/drilling/Wall.h"

namespace game
{
namespace
{
constexpr const char* COLLECTABLE_ITEM_LAYER = "CollectableItem";
constexpr float SHAKE_TIME = 0.2f;
constexpr float SHAKE_JITTER = 0.025f;
const engine::Vec3 INTO_WALL{0.0f, 0.0f, -1.0f};

// Rejection sampling: draws points in the cube from -1 to 1 until one falls in the sphere, which
// spreads them evenly. About half the draws are kept.
engine::Vec3 InsideUnitSphere(engine::Random& random)
{
    while (true)
    {
        engine::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

void SetLayerInTree(engine::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
        SetLayerInTree(child->Owner(), layer);
}
} // namespace

void DestructibleExtractiveResource::Awake()
{
    // The base call must come first because it finds _collider, which is copied below.
    ExtractiveResource::Awake();
    // Needs _resourceSettings in place already: without a config the health is 0 and the piece
    // counts as destroyed from the start.
    _health = ConfiguredHealth();
    engine::Transform* parent = GetTransform().Parent();
    _rigidbodyRoot = parent ? parent->Owner().GetComponentInParent<engine::FractureRoot>() : nullptr;
    _destructibleCollider = _collider;
    _wall = parent ? parent->Owner().GetComponentInParent<Wall>() : nullptr;
    if (auto* physics = GetWorld().Service<engine::PhysicsWorld>())
        _collectableItemLayer = physics->GetLayers().NameToLayer(COLLECTABLE_ITEM_LAYER);
    _initialPosition = GetTransform().LocalPosition();
}

void DestructibleExtractiveResource::OnEnable()
{
    ExtractiveResource::OnEnable();
    if (_wall)
        _wallDestroyed = _wall->Destroyed.Subscribe([this](Wall& wall) { Wall_Destroyed(wall); });
    if (auto* fracture = GetWorld().Service<engine::FractureSystem>())
        _shardActivated =
            fracture->SubscribeShardActivated([this](engine::FractureShard& shard, engine::FractureRoot& root)
                                              { OnShardActivated(shard, root); });
}

void DestructibleExtractiveResource::OnDisable()
{
    _wallDestroyed.Dispose();
    _shardActivated.Release();
    ExtractiveResource::OnDisable();
}

int DestructibleExtractiveResource::ConfiguredHealth() const
{
    const ResourceConfig* config =
        _resourceSettings ? _resourceSettings->GetResourceConfig(_resourceType) : nullptr;
    return config ? config->Health : 0;
}

float DestructibleExtractiveResource::NormalizedHealth() const
{
    const int configured = ConfiguredHealth();
    return configured > 0 ? static_cast<float>(_health) / static_cast<float>(configured) : 0.0f;
}

// True comes only from the hit that finishes the piece. With health 10 and damage 4, the hits
// leave 6, 2 and -2, so the third returns true and Destroy brings -2 back to 0.
bool DestructibleExtractiveResource::TryDestroy(int damage)
{
    if (IsDestroyed())
        return false;
    _health -= damage;
    if (_health <= 0)
    {
        OnDestroyed();
        Destroy();
        return true;
    }
    Shake();
    return false;
}

void DestructibleExtractiveResource::Shake()
{
    auto* tweens = GetWorld().Service<engine::TweenManager>();
    if (!tweens)
        return;
    const float maxOffset = _resourceSettings ? _resourceSettings->MaxOffsetWhenDrill : 0.0f;
    const float depth = maxOffset * std::clamp(1.0f - NormalizedHealth(), 0.0f, 1.0f);
    // Measured from _initialPosition, not the current place, so repeated hits do not add up. With
    // a maximum offset of 0.2 and 30% health left, the depth is 0.14, plus a jitter of at most
    // 0.025.
    const engine::Vec3 target =
        _initialPosition + INTO_WALL * depth + InsideUnitSphere(GetWorld().GetRandom()) * SHAKE_JITTER;
    // A new hit starts another tween from wherever the piece is; the running one is left alone.
    tweens->LocalMove(GetTransform(), target, SHAKE_TIME).SetLink(Owner());
}

void DestructibleExtractiveResource::OnDestroyed()
{
    _destroyed.Raise(*this);
}

void DestructibleExtractiveResource::Destroy()
{
    _health = 0;
    // The layer stays -1 when there is no physics service; the objects then keep their layers.
    if (_collectableItemLayer >= 0)
        SetLayerInTree(Owner(), _collectableItemLayer);
}

void DestructibleExtractiveResource::Wall_Destroyed(Wall&)
{
    if (IsDestroyed())
        return;
    OnDestroyed();
    Destroy();
}

void DestructibleExtractiveResource::OnShardActivated(engine::FractureShard& shard, engine::FractureRoot&)
{
    // The event covers shards of other pieces too, so the bodies are compared. The null check
    // stops a piece without a body from matching a shard without one.
    if (IsDestroyed() || !_rigidbody || shard.GetRigidBody() != _rigidbody)
        return;
    OnDestroyed();
    Destroy();
}
} // namespace game
