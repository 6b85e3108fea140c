/*
 * Builds the stack before calling the two subclass hooks, so they can already use it.
 */
#include "game/transit/Backpack.h"

#include "engine/core/World.h"

namespace game
{
void Backpack::Init()
{
    _resourceContainer =
        std::make_unique<game::ResourceContainer>(GetTransform(), _collectPresets, GetWorld().GetRandom());
    RefreshLadleCapacity();
    SetupMaxCapacity();
}
} // namespace game
