/*
 * Gives the code that deals damage and the code that watches for destruction one shared view of a
 * breakable piece.
 */
#pragma once
#include "engine/reactive/Event.h"
#include "game/shared/ExtractiveResourceType.h"

namespace engine
{
class Collider;
class FractureRoot;
} // namespace engine

namespace game
{
// What the saw damages and the wall watches.
class IDestructible
{
public:
    virtual ~IDestructible() = default;
    virtual engine::Event<IDestructible&>& Destroyed() = 0;
    virtual int Health() const = 0;
    virtual void SetHealth(int health) = 0;
    virtual engine::FractureRoot* RigidbodyRoot() const = 0;
    virtual void SetRigidbodyRoot(engine::FractureRoot* root) = 0;
    virtual engine::Collider* Collider() const = 0;
    virtual void SetCollider(engine::Collider* collider) = 0;
    virtual ExtractiveResourceType Type() const = 0;
    virtual bool TryDestroy(int damage) = 0;
    // DestructibleExtractiveResource raises no event from here; its own callers invoke OnDestroyed
    // first.
    virtual void Destroy() = 0;
};
} // namespace game
