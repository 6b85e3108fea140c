/*
 * Builds a fresh SiteView on each look from object handles remembered between looks. Look counts
 * its calls and now and then runs Search, which gathers the rewards again and, when due or when a
 * building has vanished, calls SearchBuildings. Handles are turned back into components through
 * Found each time, so an object destroyed since the last search is simply left out. The loader and
 * the converter are read before the rock and the rewards, because IsLoose needs both to tell what
 * is already carried or delivered.
 */
#include "app/autopilot/SiteReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/drilling/BoerController.h"
#include "game/drilling/BoerTriggerArea.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/drilling/WallContainer.h"
#include "game/economy/ConverterBuilding.h"
#include "game/economy/CreatedResource.h"
#include "game/economy/Fuel.h"
#include "game/economy/RefuelingBuilding.h"
#include "game/economy/UpgradeBuilding.h"
#include "game/player/PlayerController.h"
#include "game/progress/IUser.h"
#include "game/shell/InGameDataContainer.h"
#include "game/transit/BackpackResourceController.h"
#include "game/transit/ICollectable.h"
#include "game/transit/IFuelBackpack.h"

namespace app::autopilot
{
namespace
{
// Below this height a thing has fallen through the ground, and no player will see it again.
constexpr float BELOW_GROUND = -1.0f;
// Farther than this from the site's middle it has left the site.
constexpr float OFF_SITE_METRES = 80.0f;

// Lying in the level: shown, on the site, and neither on a carrier nor inside a building.
bool IsLoose(const engine::Transform& item, const engine::Transform* truck,
             const engine::Transform* converter)
{
    // A null `truck` or `converter` only skips its own test, so the rock is still reported when
    // either is absent.
    if (!item.Owner().IsActiveInHierarchy())
        return false;
    const engine::Vec3 at = item.Position();
    if (at.y < BELOW_GROUND || SiteView::GroundDistance(at, engine::Vec3(0.0f)) > OFF_SITE_METRES)
        return false;
    return !(truck && item.IsChildOf(*truck)) && !(converter && item.IsChildOf(*converter));
}
// Where a building reacts to the loader: the middle of its trigger volume, else where it stands.
engine::Vec3 TriggerMiddle(const engine::GameObject& building)
{
    for (const auto& component : building.Components())
    {
        const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
        // The first active trigger in component order wins; solid colliders and disabled triggers
        // are passed over.
        if (collider && collider->IsTrigger() && collider->IsActiveAndEnabled())
            return collider->WorldCenter();
    }
    return building.GetTransform().Position();
}
} // namespace

// Gives null both when the object is gone and when it no longer has a T, so callers need a single
// check. No component pointer is kept between looks.
template <class T> T* SiteReader::Found(engine::ObjectHandle handle) const
{
    engine::GameObject* owner = _world.Find(handle);
    return owner ? owner->GetComponent<T>() : nullptr;
}

void SiteReader::Search()
{
    _looksSinceSearch = 0;
    // The counter starts at its limit, so the very first search includes the buildings. After that
    // they are due every 25 searches of 12 looks, that is every 300 looks, unless one is gone.
    // While any of the four is missing, each search looks for them again.
    if (++_searchesSinceBuildings >= SEARCHES_PER_BUILDING_SEARCH || IsBuildingGone())
        SearchBuildings();
    // Rebuilt from nothing, so collected rewards drop out and none is listed twice.
    _rewards.clear();
    for (engine::GameObject* root : _world.RootObjects())
    {
        for (game::CreatedResource* reward : root->GetComponentsInChildren<game::CreatedResource>())
            _rewards.push_back(reward->Owner().Handle());
    }
}

void SiteReader::SearchBuildings()
{
    _searchesSinceBuildings = 0;
    // A type with no object in the scene gets a default handle, which replaces the one from an
    // earlier site.
    const auto handleOf = [](const auto* component)
    { return component ? component->Owner().Handle() : engine::ObjectHandle{}; };
    _converter = handleOf(_world.FindObjectOfType<game::ConverterBuilding>());
    _refueling = handleOf(_world.FindObjectOfType<game::RefuelingBuilding>());
    _drillArea = handleOf(_world.FindObjectOfType<game::BoerTriggerArea>());
    _drill = handleOf(_world.FindObjectOfType<game::BoerController>());
    _stands.clear();
    for (engine::GameObject* root : _world.RootObjects())
    {
        for (game::UpgradeBuilding* stand : root->GetComponentsInChildren<game::UpgradeBuilding>())
            _stands.push_back(stand->Owner().Handle());
    }
}

bool SiteReader::IsBuildingGone() const
{
    // Not found yet, or went with its day's site.
    for (const engine::ObjectHandle handle : {_converter, _refueling, _drillArea, _drill})
    {
        if (!_world.Find(handle))
            return true;
    }
    return false;
}

SiteView SiteReader::Look()
{
    SiteView view;
    auto* data = _container.TryResolve<game::InGameDataContainer>();
    // Without the game's data the view keeps its defaults, and the look is not counted toward the
    // next search.
    if (!data)
        return view;
    // The counter starts at the limit, so the first counted look searches before any handle is
    // read; Search then sets it back to 0.
    if (++_looksSinceSearch >= LOOKS_PER_SEARCH)
        Search();
    view.playerState = data->PlayerState().Value();

    const engine::Transform* truck = nullptr;
    // When the player's controller is missing or disabled, `view.truck` stays empty and the
    // carried counts stay 0. SiteView::Nearest then finds nothing either.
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
        {
            view.barrelRoom = fuel->FreePlaceCount();
            view.barrelsCarried = fuel->CollectedFuels().Count();
        }
    }
    if (auto* user = _container.TryResolve<game::IUser>())
    {
        view.coins = user->Money().Value();
        view.gems = user->Gems().Value();
    }

    const engine::Transform* converter = nullptr;
    // `converter` is set only for an active building, and it must be set before the pieces and
    // rewards are filtered below.
    if (auto* building = Found<game::ConverterBuilding>(_converter);
        building && building->IsActiveAndEnabled())
    {
        converter = &building->GetTransform();
        view.converter = TriggerMiddle(building->Owner());
    }
    if (auto* refueling = Found<game::RefuelingBuilding>(_refueling);
        refueling && refueling->IsActiveAndEnabled())
    {
        view.refuelingArea = TriggerMiddle(refueling->Owner());
        for (game::Fuel* barrel : refueling->Fuels())
        {
            // Barrels that are null or hidden are skipped, so `view.barrels` holds only those that
            // show.
            if (barrel && barrel->Owner().IsActiveInHierarchy())
                view.barrels.push_back(barrel->GetTransform().Position());
        }
    }
    for (const engine::ObjectHandle handle : _stands)
    {
        if (auto* stand = Found<game::UpgradeBuilding>(handle); stand && stand->IsActiveAndEnabled())
            view.stands.push_back(TriggerMiddle(stand->Owner()));
    }
    if (auto* area = Found<game::BoerTriggerArea>(_drillArea); area && area->IsActiveAndEnabled())
        view.drillArea = area->GetTransform().Position();
    // The game's current drill comes first and is taken as it is. The one found in the scene is a
    // fallback and counts only while it is active.
    game::BoerController* drill = data->CurrentBoer().Value();
    if (!drill)
    {
        drill = Found<game::BoerController>(_drill);
        if (drill && !drill->IsActiveAndEnabled())
            drill = nullptr;
    }
    if (drill)
    {
        view.drillWorking = drill->IsWorking().Value();
        view.drillFuel = drill->NormalizedFuelValue();
    }

    if (game::WallContainer* row = data->WallContainer())
    {
        // Lets a reader of the view tell a row with no walls left from no row at all, since
        // `wallsLeft` is 0 in both cases.
        view.hasWallRow = true;
        view.wallsLeft = row->Walls().Count();
        for (game::IExtractiveResource* piece : row->ExtractiveResources())
        {
            game::ICollectable& item = piece->Collectable();
            // Both tests are needed: the piece itself must allow collecting, and it must lie on
            // the site rather than ride on the loader or sit under the converter.
            if (item.CanCollect() && IsLoose(item.Transform(), truck, converter))
                view.pieces.push_back(item.Transform().Position());
        }
    }
    for (const engine::ObjectHandle handle : _rewards)
    {
        auto* reward = Found<game::CreatedResource>(handle);
        // The handles can be several looks old, so each reward is checked again: it may have been
        // picked up, hidden or destroyed since the search.
        if (reward && reward->IsActiveAndEnabled() && IsLoose(reward->GetTransform(), truck, converter))
            view.rewards.push_back(reward->GetTransform().Position());
    }
    return view;
}
} // namespace app::autopilot
