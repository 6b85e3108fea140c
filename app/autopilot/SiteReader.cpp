#include "app/autopilot/SiteReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/ConverterBuilding.h"
#include "game/economy/CreatedResource.h"
#include "game/player/PlayerController.h"
#include "game/shell/InGameDataContainer.h"
#include "game/transit/BackpackResourceController.h"
#include "game/transit/ICollectable.h"
#include "game/transit/IFuelBackpack.h"

namespace app::autopilot
{
namespace
{
// Lying in the level: shown, and neither on a carrier nor inside a building.
bool IsLoose(const engine::Transform& item, const engine::Transform* truck,
             const engine::Transform* converter)
{
    if (!item.Owner().IsActiveInHierarchy())
        return false;
    return !(truck && item.IsChildOf(*truck)) && !(converter && item.IsChildOf(*converter));
}
} // namespace

SiteView SiteReader::Look() const
{
    SiteView view;
    auto* data = _container.TryResolve<game::InGameDataContainer>();
    if (!data)
        return view;
    view.playerState = data->PlayerState().Value();

    const engine::Transform* truck = nullptr;
    if (game::PlayerController* player = data->PlayerController(); player && player->IsActiveAndEnabled())
    {
        truck = &player->GetTransform();
        view.truck = truck->Position();
        if (game::BackpackResourceController* stack = player->ResourceContainer())
        {
            view.carried = stack->ResourcesCount().Value();
            view.capacity = stack->Capacity();
        }
        if (game::IFuelBackpack* fuel = player->FuelContainer())
            view.barrelRoom = fuel->FreePlaceCount();
    }

    const engine::Transform* converter = nullptr;
    if (auto* building = _world.FindObjectOfType<game::ConverterBuilding>())
    {
        converter = &building->GetTransform();
        view.converter = converter->Position();
    }
    if (auto* area = _world.FindObjectOfType<game::BoerTriggerArea>())
        view.drillArea = area->GetTransform().Position();
    game::BoerController* drill = data->CurrentBoer().Value();
    if (!drill)
        drill = _world.FindObjectOfType<game::BoerController>();
    if (drill)
    {
        view.drillWorking = drill->IsWorking().Value();
        view.drillFuel = drill->NormalizedFuelValue();
    }

    if (game::WallContainer* row = data->WallContainer())
    {
        view.hasWallRow = true;
        view.wallsLeft = row->Walls().Count();
        for (game::IExtractiveResource* piece : row->ExtractiveResources())
        {
            game::ICollectable& item = piece->Collectable();
            if (item.CanCollect() && IsLoose(item.Transform(), truck, converter))
                view.pieces.push_back(item.Transform().Position());
        }
    }
    for (engine::GameObject* root : _world.RootObjects())
    {
        for (game::CreatedResource* reward : root->GetComponentsInChildren<game::CreatedResource>())
        {
            if (IsLoose(reward->GetTransform(), truck, converter))
                view.rewards.push_back(reward->GetTransform().Position());
        }
    }
    return view;
}
} // namespace app::autopilot
