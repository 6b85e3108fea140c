#include "app/autopilot/ErrandPlanner.h"

namespace app::autopilot
{
bool ErrandPlanner::WantsFuel(const SiteView& view)
{
    // A low tank, and room on the loader; barrels are worth nothing once the walls are down.
    return view.wallsLeft > 0 && view.refuelingArea && view.barrelRoom > 0 &&
           view.drillFuel < FUEL_TOP_UP_SHARE;
}

std::vector<engine::Vec3> ErrandPlanner::Reachable(const std::vector<engine::Vec3>& pieces)
{
    std::vector<engine::Vec3> low;
    for (const engine::Vec3& piece : pieces)
    {
        if (piece.y <= REACH_HEIGHT)
            low.push_back(piece);
    }
    return low;
}

ErrandChoice ErrandPlanner::Choose(const SiteView& view, const std::vector<engine::Vec3>& standsToVisit)
{
    if (view.playerState == game::PlayerStateType::Boer)
    {
        // Counted as the loader would collect them: rock perched up high does not make a trip.
        const bool enoughLoose = static_cast<int>(Reachable(view.pieces).size()) >= PIECES_WORTH_A_TRIP;
        return {view.wallsLeft == 0 || enoughLoose ? Errand::LeaveDrill : Errand::Drill};
    }
    if (!view.truck || view.playerState != game::PlayerStateType::Truck)
        return {};
    if (const auto reward = view.Nearest(view.rewards))
        return {Errand::PickUpRewards, *reward, REWARD_RADIUS};
    // Nearly full is full: the last few pieces are not worth the search.
    const bool full = view.capacity > 0 &&
                      static_cast<float>(view.carried) >= FULL_SHARE * static_cast<float>(view.capacity);
    if (view.carried > 0 && view.converter && full)
        return {Errand::Unload, *view.converter, CONVERTER_RADIUS};
    if (WantsFuel(view) && !view.barrels.empty())
        return {Errand::FetchFuel, *view.refuelingArea, REFUELING_RADIUS};
    if (const auto piece = view.Nearest(Reachable(view.pieces)); piece && !full)
        return {Errand::CollectRock, *piece, ROCK_RADIUS};
    if (view.carried > 0 && view.converter)
        return {Errand::Unload, *view.converter, CONVERTER_RADIUS};
    if (const auto stand = view.Nearest(standsToVisit))
        return {Errand::VisitStand, *stand, STAND_RADIUS};
    if (view.wallsLeft > 0 && view.drillArea)
    {
        // Boarding a dry drill with no barrel to pour in does nothing.
        if (view.drillFuel > 0.0f || view.barrelsCarried > 0 || !view.refuelingArea)
            return {Errand::BoardDrill, *view.drillArea, DRILL_AREA_RADIUS};
        return {Errand::WaitForFuel, *view.refuelingArea, REFUELING_RADIUS};
    }
    return {};
}
} // namespace app::autopilot
