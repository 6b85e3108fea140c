#pragma once
// Reads the day's site off the scene for the autopilot: the loader, the loose rock, the coins and
// gems, the converter, the drill and its loading area, the refuelling building and its barrels, the
// upgrade stands and the purse. Reading only; it changes nothing.
#include "app/autopilot/SiteView.h"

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

    SiteView Look() const;

private:
    engine::World& _world;
    engine::di::Container& _container;
};
} // namespace app::autopilot
