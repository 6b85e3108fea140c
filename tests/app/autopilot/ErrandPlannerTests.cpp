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
const Vec3 CONVERTER{-10.0f, 0.0f, 0.0f};
const Vec3 DRILL_AREA{0.0f, 0.0f, 12.0f};
const Vec3 NEAR_PIECE{1.0f, 0.0f, 1.0f};
const Vec3 FAR_PIECE{6.0f, 0.0f, 6.0f};
const Vec3 COIN{-8.0f, 0.0f, -2.0f};

// A day under way: loader at the origin with room for 10, one wall standing.
SiteView Site()
{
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
             v.pieces = {FAR_PIECE, NEAR_PIECE};
         },
         Errand::CollectRock, NEAR_PIECE},
        {"coins before rock",
         [](SiteView& v)
         {
             v.pieces = {NEAR_PIECE};
             v.rewards = {COIN};
         },
         Errand::PickUpRewards, COIN},
        {"a full load goes to the converter",
         [](SiteView& v)
         {
             v.pieces = {NEAR_PIECE};
             v.carried = 10;
         },
         Errand::Unload, CONVERTER},
        {"a part load with nothing left to add goes too", [](SiteView& v) { v.carried = 3; }, Errand::Unload,
         CONVERTER},
        {"a part load with rock about keeps collecting",
         [](SiteView& v)
         {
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
        SiteView view = Site();
        c.arrange(view);
        const auto choice = ErrandPlanner::Choose(view);
        EXPECT_EQ(choice.errand, c.errand);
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
    };
    const std::vector<Case> cases = {
        {"a fresh wall", 0, 3, Errand::Drill},
        {"a few pieces down", ErrandPlanner::PIECES_WORTH_A_TRIP - 1, 3, Errand::Drill},
        {"a trip's worth", ErrandPlanner::PIECES_WORTH_A_TRIP, 3, Errand::LeaveDrill},
        {"the last wall down", 0, 0, Errand::LeaveDrill},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SiteView view = Site();
        view.playerState = game::PlayerStateType::Boer;
        view.truck.reset(); // the loader's place does not matter at the controls
        view.pieces.assign(static_cast<std::size_t>(c.loose), NEAR_PIECE);
        view.wallsLeft = c.wallsLeft;
        EXPECT_EQ(ErrandPlanner::Choose(view).errand, c.errand);
    }
}
