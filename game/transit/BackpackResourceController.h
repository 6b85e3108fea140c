#pragma once
// Joins all rock stacks of one carrier and keeps their running count. An appended trailer fills
// before the carrier's own stack, and the own stack empties first.
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/infrastructure/SubscriptionContainer.h"

namespace game
{
class IResourceBackpack;

class BackpackResourceController
{
public:
    void AppendResourceBackpack(IResourceBackpack& backpack);

    // The last appended stack with room.
    bool CanCollect(IResourceBackpack*& backpack) const;
    // The first appended stack holding pieces; whether the total is above 0.
    bool HasResources(IResourceBackpack*& backpack) const;

    const engine::IReadOnlyReactiveProperty<int>& ResourcesCount() const { return _resourceCount; }
    const engine::IReadOnlyReactiveCollection<IResourceBackpack*>& ResourceBackpacks() const
    {
        return _resourceBackpacks;
    }
    int Capacity() const;

    engine::Event<> ResourceAdded;

private:
    SubscriptionContainer _container;
    engine::ReactiveCollection<IResourceBackpack*> _resourceBackpacks;
    engine::ReactiveProperty<int> _resourceCount{0};
};
} // namespace game
