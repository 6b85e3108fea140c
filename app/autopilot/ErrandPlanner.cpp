#include "app/autopilot/ErrandPlanner.h"

namespace app::autopilot
{
ErrandChoice ErrandPlanner::Choose(const SiteView& view)
{
    if (view.playerState == game::PlayerStateType::Boer)
    {
        const bool enoughLoose = static_cast<int>(view.pieces.size()) >= PIECES_WORTH_A_TRIP;
        return {view.wallsLeft == 0 || enoughLoose ? Errand::LeaveDrill : Errand::Drill};
    }
    if (!view.truck || view.playerState != game::PlayerStateType::Truck)
        return {};
    if (const auto reward = view.Nearest(view.rewards))
        return {Errand::PickUpRewards, *reward, REWARD_RADIUS};
    const bool full = view.capacity > 0 && view.carried >= view.capacity;
    if (view.carried > 0 && view.converter && (full || view.pieces.empty()))
        return {Errand::Unload, *view.converter, CONVERTER_RADIUS};
    if (const auto piece = view.Nearest(view.pieces); piece && !full)
        return {Errand::CollectRock, *piece, ROCK_RADIUS};
    if (view.wallsLeft > 0 && view.drillArea)
        return {Errand::BoardDrill, *view.drillArea, DRILL_AREA_RADIUS};
    return {};
}
} // namespace app::autopilot
