/*
 * Declares the contract of a carrier's fossil load: parts go in and come out by reference, while
 * the collection itself is handed out read-only for callers to watch.
 */
#pragma once
#include "engine/reactive/ReactiveCollection.h"

namespace engine
{
class Transform;
}

namespace game
{
class IFossilResource;

// Fossil parts a carrier brings to the museum.
class IFossilBackpack
{
public:
    virtual ~IFossilBackpack() = default;
    virtual engine::Transform& Transform() const = 0;
    virtual const engine::IReadOnlyReactiveCollection<IFossilResource*>& CollectedFossilResources() const = 0;
    virtual void Collect(IFossilResource& fossil) = 0;
    virtual IFossilResource& Get() = 0;
    virtual engine::Transform& GetCollectPoint() = 0;
};
} // namespace game
