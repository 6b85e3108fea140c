#pragma once
// One look at the day's site, as a player sees it: where the loader is and what it carries, the
// rock lying loose, the coins and gems to pick up, the fuel barrels waiting at the refuelling
// building, the converter, the drill's loading area and the upgrade stands, the purse, and how
// the drill and the wall row stand.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/PlayerStateType.h"

namespace app::autopilot
{
struct SiteView
{
    std::optional<engine::Vec3> truck;
    game::PlayerStateType playerState = game::PlayerStateType::Truck;
    int carried = 0;                       // rock pieces on the loader
    int capacity = 0;                      // how many it can hold
    int barrelRoom = 0;                    // barrels it can still take
    int barrelsCarried = 0;                // barrels on the loader
    std::vector<engine::Vec3> pieces;      // loose rock
    std::vector<engine::Vec3> rewards;     // coins and gems lying about
    std::vector<engine::Vec3> barrels;     // fuel barrels waiting to be fetched
    std::optional<engine::Vec3> converter; // where the loader drives in to unload
    std::optional<engine::Vec3> drillArea;
    std::optional<engine::Vec3> refuelingArea; // where the loader drives in to take barrels
    std::vector<engine::Vec3> stands;          // the middles of the upgrade stands' pads
    int coins = 0;
    int gems = 0;
    bool drillWorking = false;
    float drillFuel = 0.0f; // 0..1 of the tank
    int wallsLeft = 0;
    bool hasWallRow = false;

    // The nearest of `points` to the loader (on the ground plane), if any.
    std::optional<engine::Vec3> Nearest(const std::vector<engine::Vec3>& points) const;
    static float GroundDistance(engine::Vec3 a, engine::Vec3 b);
};
} // namespace app::autopilot
