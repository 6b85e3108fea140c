/*
 * Declares the contract of a carrier's rock stack, so that callers can ask for room, add, take and
 * watch pieces without knowing the container behind it.
 */
#pragma once
#include "engine/reactive/ReactiveCollection.h"

namespace engine
{
class Transform;
}

namespace game
{
class IExtractiveResource;

// One stack of pieces of rock in a carrier: last in, first out.
class IResourceBackpack
{
public:
    virtual ~IResourceBackpack() = default;
    virtual bool CanCollect() const = 0;
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int capacity) = 0;
    virtual int MaxCapacity() const = 0;
    virtual void SetMaxCapacity(int maxCapacity) = 0;
    virtual int Count() const = 0;
    virtual engine::Transform& Transform() const = 0;
    virtual void SetTransform(engine::Transform& transform) = 0;
    virtual const engine::IReadOnlyReactiveCollection<IExtractiveResource*>& CollectedResources() const = 0;
    // Returns nothing, so a refusal could not be reported: ask CanCollect before adding a piece.
    virtual void Collect(IExtractiveResource& collectable) = 0;
    virtual IExtractiveResource& Get() = 0;
    virtual engine::Transform& GetCollectPoint() = 0;
};
} // namespace game
