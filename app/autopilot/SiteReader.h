#pragma once
// Reads the day's site off the scene for the autopilot: the loader, the loose rock, the coins and
// gems, the converter, the drill and its loading area, the refuelling building and its barrels, the
// upgrade stands and the purse. Reading only; it changes nothing.
// Searching the whole scene (every wall piece is an object) costs more than the rest of the
// autopilot, so what was found is kept by handle and the scene is searched afresh only every few
// looks: a coin that just dropped is seen a few frames late, as a player's eye would catch it. The
// buildings stand all day, so they are looked for again only when one is gone (a new day's site)
// or once in a long while.
#include <vector>

#include "app/autopilot/SiteView.h"
#include "engine/core/GameObject.h"

namespace engine
{
class Transform;
class World;
} // namespace engine
namespace engine::di
{
class Container;
}

namespace app::autopilot
{
class SiteReader
{
public:
    SiteReader(engine::World& world, engine::di::Container& container) : _world(world), _container(container)
    {
    }

    // Looks between two searches of the whole scene, and searches between two for the buildings.
    static constexpr int LOOKS_PER_SEARCH = 12;
    static constexpr int SEARCHES_PER_BUILDING_SEARCH = 25;

    SiteView Look();

private:
    // Searches the scene for the coins lying about, and for the buildings and stands when due.
    void Search();
    void SearchBuildings();
    bool IsBuildingGone() const;
    template <class T> T* Found(engine::ObjectHandle handle) const;

    engine::World& _world;
    engine::di::Container& _container;
    int _looksSinceSearch = LOOKS_PER_SEARCH;
    int _searchesSinceBuildings = SEARCHES_PER_BUILDING_SEARCH;
    engine::ObjectHandle _converter;
    engine::ObjectHandle _refueling;
    engine::ObjectHandle _drillArea;
    engine::ObjectHandle _drill;
    std::vector<engine::ObjectHandle> _stands;
    std::vector<engine::ObjectHandle> _rewards;
};
} // namespace app::autopilot
