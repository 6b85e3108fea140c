// The loader's next errand, from one look at the site.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/ErrandPlanner.h"

using app::autopilot::Errand;
using app::autopilot::ErrandPlanner;
using app::autopilot::SiteView;
using engine::Vec3;

namespace
{
// Distances from the loader at the origin decide several cases: the near piece is about 1.4 away,
// the coin 8.2 and the far piece 8.5.
const Vec3 CONVERTER{-10.0f, 0.0f, 0.0f};
const Vec3 DRILL_AREA{0.0f, 0.0f, 12.0f};
const Vec3 NEAR_PIECE{1.0f, 0.0f, 1.0f};
const Vec3 FAR_PIECE{6.0f, 0.0f, 6.0f};
const Vec3 COIN{-8.0f, 0.0f, -2.0f};

// A day under way: loader at the origin with room for 10, one wall standing.
SiteView Site()
{
    // Fields not set here keep the defaults of SiteView. A case changes just what it is about, so
    // a new value here shifts the starting point of all three tests below.
    SiteView view;
    view.truck = Vec3(0.0f);
    view.capacity = 10;
    view.converter = CONVERTER;
    view.drillArea = DRILL_AREA;
    view.wallsLeft = 1;
    view.hasWallRow = true;
    return view;
}
} // namespace

// Each case starts from the plain site, changes a few fields and checks the errand together with
// the place it leads to.
TEST(ErrandPlanner, ChoosesTheMostUrgentErrand)
{
    struct Case
    {
        const char* name;
        void (*arrange)(SiteView&);
        Errand errand;
        Vec3 goal;
    };
    const std::vector<Case> cases = {
        {"nothing loose: board the drill", [](SiteView&) {}, Errand::BoardDrill, DRILL_AREA},
        {"loose rock: the nearest piece first",
         [](SiteView& v) {
             // The far piece is listed first, so taking the front of the list instead of the
             // nearest piece would fail.
             v.pieces = {FAR_PIECE, NEAR_PIECE};
         },
         Errand::CollectRock, NEAR_PIECE},
        {"coins before rock",
         [](SiteView& v)
         {
             // The rock is much closer than the coin (1.4 against 8.2), so the coin can win by
             // kind of errand but not by distance.
             v.pieces = {NEAR_PIECE};
             v.rewards = {COIN};
         },
         Errand::PickUpRewards, COIN},
        {"a full load goes to the converter",
         [](SiteView& v)
         {
             // The ladle holds its full 10, so even a piece right beside the loader must not delay
             // the trip.
             v.pieces = {NEAR_PIECE};
             v.carried = 10;
         },
         Errand::Unload, CONVERTER},
        {"a part load with nothing left to add goes too", [](SiteView& v) { v.carried = 3; }, Errand::Unload,
         CONVERTER},
        {"a part load with rock about keeps collecting",
         [](SiteView& v)
         {
             // Three of 10 on board leaves room, and the piece is worth fetching though it lies
             // 8.5 away.
             v.pieces = {FAR_PIECE};
             v.carried = 3;
         },
         Errand::CollectRock, FAR_PIECE},
        {"every wall down and nothing about: nothing to do", [](SiteView& v) { v.wallsLeft = 0; },
         Errand::None, Vec3(0.0f)},
        {"no loader on the site yet", [](SiteView& v) { v.truck.reset(); }, Errand::None, Vec3(0.0f)},
        {"no converter: the load stays on",
         [](SiteView& v)
         {
             // The same part load as in the unloading case above; without a converter there is
             // nowhere to bring it, and the planner must move on to the drill instead of sticking.
             v.carried = 3;
             v.converter.reset();
         },
         Errand::BoardDrill, DRILL_AREA},
        {"a charge being set: hands off", [](SiteView& v) { v.playerState = game::PlayerStateType::Tnt; },
         Errand::None, Vec3(0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so changes made by one arrangement cannot leak into the
        // next.
        SiteView view = Site();
        c.arrange(view);
        const auto choice = ErrandPlanner::Choose(view);
        EXPECT_EQ(choice.errand, c.errand);
        // Without an errand the goal means nothing, and the zero vectors in those rows are only
        // fillers. A real errand must also carry a radius above zero, or the loader would have to
        // hit the goal exactly to arrive.
        if (c.errand != Errand::None)
        {
            EXPECT_EQ(choice.goal, c.goal);
            EXPECT_GT(choice.radius, 0.0f);
        }
    }
}

TEST(ErrandPlanner, AtTheDrillCutsUntilEnoughRockLiesLooseOrTheWallsAreDown)
{
    struct Case
    {
        const char* name;
        int loose;
        int wallsLeft;
        Errand errand;
        // Last and defaulted to zero, so that rows without perched rock can leave it out.
        int perched = 0;
    };
    // Perched rock (on the pile at the wall's foot, out of the ladle's reach) is no trip: leaving
    // the drill for it sends the loader straight back, and the two would take turns all day.
    const std::vector<Case> cases = {
        {"a fresh wall", 0, 3, Errand::Drill},
        {"a few pieces down", ErrandPlanner::PIECES_WORTH_A_TRIP - 1, 3, Errand::Drill},
        {"a trip's worth", ErrandPlanner::PIECES_WORTH_A_TRIP, 3, Errand::LeaveDrill},
        {"the last wall down", 0, 0, Errand::LeaveDrill},
        {"a trip's worth, but up high", 1, 3, Errand::Drill, ErrandPlanner::PIECES_WORTH_A_TRIP},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SiteView view = Site();
        // This state puts the player at the drill's controls, where the choice is between cutting
        // on and leaving.
        view.playerState = game::PlayerStateType::Boer;
        view.truck.reset(); // the loader's place does not matter at the controls
        // The pieces share one spot because only their number counts here: one below
        // PIECES_WORTH_A_TRIP keeps the drill going, and exactly that many ends the cutting.
        view.pieces.assign(static_cast<std::size_t>(c.loose), NEAR_PIECE);
        // One unit above the reach limit. In the last case these pieces plus the loose one exceed
        // a trip's worth in total, yet the drill goes on, which shows that perched rock is left
        // out of the count.
        const Vec3 high = NEAR_PIECE + Vec3(0.0f, ErrandPlanner::REACH_HEIGHT + 1.0f, 0.0f);
        view.pieces.insert(view.pieces.end(), static_cast<std::size_t>(c.perched), high);
        view.wallsLeft = c.wallsLeft;
        EXPECT_EQ(ErrandPlanner::Choose(view).errand, c.errand);
    }
}

TEST(ErrandPlanner, FuelStandsAndPerchedRockTakeTheirTurn)
{
    // The barrel lies about 0.7 from the refuelling area, and the fuel errands expect the area
    // itself as their goal, not the barrel's own place.
    const Vec3 refueling{8.0f, 0.0f, 0.0f};
    const Vec3 barrel{8.5f, 0.0f, -0.5f};
    const Vec3 stand{-3.0f, 0.0f, -3.0f};
    struct Case
    {
        const char* name;
        void (*arrange)(SiteView&);
        bool standWorthAVisit;
        Errand errand;
        Vec3 goal;
    };
    // Read together, the rows give an order: a full enough load is brought away first, then a low
    // tank is seen to, then loose rock, then a stand, and boarding the drill comes last.
    const std::vector<Case> cases = {
        {"a full tank: board", [](SiteView&) {}, false, Errand::BoardDrill, DRILL_AREA},
        {"a low tank and a barrel waiting: fetch it before the rock",
         [](SiteView& v)
         {
             // The near piece is 1.4 away and the refuelling area 8, so fuel wins by urgency and
             // not by distance.
             v.drillFuel = 0.2f;
             v.pieces = {NEAR_PIECE};
         },
         false, Errand::FetchFuel, refueling},
        {"a low tank but no room for a barrel: board with what there is",
         [](SiteView& v)
         {
             v.drillFuel = 0.2f;
             // A barrel is waiting but could not be loaded; going for it would get the loader
             // nowhere, so it boards with the 0.2 left.
             v.barrelRoom = 0;
         },
         false, Errand::BoardDrill, DRILL_AREA},
        {"a full load goes to the converter before the barrels",
         [](SiteView& v)
         {
             v.drillFuel = 0.2f;
             v.carried = 10;
         },
         false, Errand::Unload, CONVERTER},
        {"nine tenths of the ladle counts as full",
         [](SiteView& v)
         {
             // 9 of 10 is exactly the nine-tenths mark, so the mark itself already counts as full
             // and the piece nearby is left for later.
             v.carried = 9;
             v.pieces = {NEAR_PIECE};
         },
         false, Errand::Unload, CONVERTER},
        {"every wall down: no barrels are fetched",
         [](SiteView& v)
         {
             // An empty tank no longer matters once there is nothing left to cut.
             v.drillFuel = 0.0f;
             v.wallsLeft = 0;
         },
         false, Errand::None, Vec3(0.0f)},
        {"a dry tank, no barrel ready: wait at the refuelling building",
         [](SiteView& v)
         {
             // With no barrel to fetch and none on board the drill cannot run, so the loader waits
             // where the next barrel will be.
             v.drillFuel = 0.0f;
             v.barrels.clear();
         },
         false, Errand::WaitForFuel, refueling},
        {"a dry tank with a barrel on board: board, the area pours it in",
         [](SiteView& v)
         {
             // Differs from the case before only in the barrel on board, and that alone turns
             // waiting into boarding.
             v.drillFuel = 0.0f;
             v.barrels.clear();
             v.barrelsCarried = 1;
         },
         false, Errand::BoardDrill, DRILL_AREA},
        {"a stand worth a visit comes before the drill", [](SiteView&) {}, true, Errand::VisitStand, stand},
        {"but after the loose rock", [](SiteView& v) { v.pieces = {FAR_PIECE}; }, true, Errand::CollectRock,
         FAR_PIECE},
        {"rock perched out of the ladle's reach is left",
         [](SiteView& v) { v.pieces = {Vec3(1.0f, ErrandPlanner::REACH_HEIGHT + 0.5f, 1.0f)}; }, false,
         Errand::BoardDrill, DRILL_AREA},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SiteView view = Site();
        // These values must be set before the arrangement runs, because the cases override them:
        // one barrel waiting, room for one, and a full tank.
        view.refuelingArea = refueling;
        view.barrels = {barrel};
        view.barrelRoom = 1;
        view.drillFuel = 1.0f;
        c.arrange(view);
        std::vector<Vec3> stands;
        if (c.standWorthAVisit)
            stands.push_back(stand);
        // The stands come in as a list of their own, apart from the site view, and the tests above
        // leave it out. An empty list means no stand is worth a visit.
        const auto choice = ErrandPlanner::Choose(view, stands);
        EXPECT_EQ(choice.errand, c.errand);
        if (c.errand != Errand::None)
        {
            EXPECT_EQ(choice.goal, c.goal);
        }
    }
}
