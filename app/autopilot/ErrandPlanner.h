#pragma once
// What the loader should do next, decided from one look at the site as a player would: coins
// lying about are picked up first; a full load (or a load with nothing left to add) goes to the
// converter; loose rock is collected while there is room; then the loader boards the drill while
// walls still stand. The drill's controls are left once enough rock lies loose to make a trip.
#include "app/autopilot/SiteView.h"
#include "engine/core/Math.h"

namespace app::autopilot
{
enum class Errand
{
    None,          // nothing to do (the day's work is done or not there yet)
    PickUpRewards, // drive over the coins and gems
    Unload,        // take the rock to the converter and wait while it unloads
    CollectRock,   // drive over loose rock
    BoardDrill,    // drive into the drill's loading area and wait there to board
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
    static constexpr float REWARD_RADIUS = 0.6f;
    static constexpr float CONVERTER_RADIUS = 1.0f;
    static constexpr float ROCK_RADIUS = 0.5f;
    static constexpr float DRILL_AREA_RADIUS = 0.8f;

    static ErrandChoice Choose(const SiteView& view);
};
} // namespace app::autopilot
