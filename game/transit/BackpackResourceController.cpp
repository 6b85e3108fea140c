/*
 * Tracks stacks in append order and derives one total from their add and remove events, so reading
 * the total needs no loop. CanCollect and HasResources search the same list from opposite ends,
 * while Capacity sums it afresh on each call. The stacks are held by plain pointer and must stay
 * alive while listed.
 */
#include "game/transit/BackpackResourceController.h"

#include "game/transit/IResourceBackpack.h"

namespace game
{
void BackpackResourceController::AppendResourceBackpack(IResourceBackpack& backpack)
{
    _resourceBackpacks.Add(&backpack);
    _container.Subscribe(backpack.CollectedResources().ObserveAdd(),
                         [this](const engine::CollectionAddEvent<IExtractiveResource*>&)
                         {
                             // The count rises first, so ResourceAdded listeners already read the
                             // new total.
                             _resourceCount.SetValue(_resourceCount.Value() + 1);
                             ResourceAdded.Raise();
                         });
    _container.Subscribe(backpack.CollectedResources().ObserveRemove(),
                         [this](const engine::CollectionRemoveEvent<IExtractiveResource*>&)
                         { _resourceCount.SetValue(_resourceCount.Value() - 1); });
}

bool BackpackResourceController::CanCollect(IResourceBackpack*& backpack) const
{
    backpack = nullptr;
    for (int i = _resourceBackpacks.Count() - 1; i >= 0; --i)
    {
        if (_resourceBackpacks[i]->CanCollect())
        {
            backpack = _resourceBackpacks[i];
            return true;
        }
    }
    return false;
}

bool BackpackResourceController::HasResources(IResourceBackpack*& backpack) const
{
    backpack = nullptr;
    for (IResourceBackpack* stack : _resourceBackpacks)
    {
        if (stack->Count() > 0)
        {
            backpack = stack;
            break;
        }
    }
    // The answer comes from the running count, not from the search above.
    return _resourceCount.Value() > 0;
}

int BackpackResourceController::Capacity() const
{
    int capacity = 0;
    for (IResourceBackpack* stack : _resourceBackpacks)
        capacity += stack->Capacity();
    return capacity;
}
} // namespace game
