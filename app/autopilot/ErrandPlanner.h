#pragma once
// What the loader should do next, decided from one look at the site as a player would: coins
// lying about are picked up first; a full load goes to the converter; barrels are fetched from the
// refuelling building while the drill's tank has room for them; loose rock is collected while
// there is room, and what is on the loader goes to the converter once nothing is left to add; the
// upgrade stands worth a visit are driven onto; then the loader boards the drill while walls still
// stand and there is fuel for it, or waits at the refuelling building for the next barrel. The
// drill's controls are left once enough rock lies loose to make a trip.
#include <vector>

#include "app/autopilot/SiteView.h"
#include "engine/core/Math.h"

namespace app::autopilot
{
enum class Errand
{
    None,          // nothing to do (the day's work is done or not there yet)
    PickUpRewards, // drive over the coins and gems
    Unload,        // take the rock to the converter and wait while it unloads
    FetchFuel,     // drive into the refuelling building and take its barrels
    CollectRock,   // drive over loose rock
    VisitStand,    // drive onto an upgrade stand to shop
    BoardDrill,    // drive into the drill's loading area and wait there to board
    WaitForFuel,   // the drill is dry and no barrel is ready: wait at the refuelling building
    Drill,         // at the drill's controls: cut the wall
    LeaveDrill,    // at the drill's controls: step down to do the rounds
};

struct ErrandChoice
{
    Errand errand = Errand::None;
    engine::Vec3 goal{0.0f};
    float radius = 0.0f; // how close counts as there
};

class ErrandPlanner
{
public:
    // Loose pieces that make it worth leaving the drill to collect them.
    static constexpr int PIECES_WORTH_A_TRIP = 60;
    // A load this share of the ladle's capacity goes to the converter.
    static constexpr float FULL_SHARE = 0.9f;
    // Barrels are fetched while the drill's tank is below this share of its capacity.
    static constexpr float FUEL_TOP_UP_SHARE = 0.75f;
    static constexpr float REWARD_RADIUS = 0.6f;
    static constexpr float CONVERTER_RADIUS = 1.0f;
    static constexpr float REFUELING_RADIUS = 0.8f;
    static constexpr float ROCK_RADIUS = 0.5f;
    static constexpr float STAND_RADIUS = 0.6f;
    static constexpr float DRILL_AREA_RADIUS = 0.8f;

    // `standsToVisit`: the pads of the stands the player means to shop at now.
    static ErrandChoice Choose(const SiteView& view, const std::vector<engine::Vec3>& standsToVisit = {});

    // Pieces higher than this are still falling or perched on something: the ladle cannot reach them.
    static constexpr float REACH_HEIGHT = 1.2f;

private:
    static std::vector<engine::Vec3> Reachable(const std::vector<engine::Vec3>& pieces);
    static bool WantsFuel(const SiteView& view);
};
} // namespace app::autopilot
