// The TNT charge's aiming state on the loader: a single long enough swipe sets the charge off,
// shorter ones never add up, and waiting sets it off by itself, always exactly once.
#include <cmath>

#include <gtest/gtest.h>

#include "content/walls/WallTemplates.h"
#include "game/drilling/TNTController.h"
#include "game/drilling/WallContainer.h"
#include "game/player/BoerMovementState.h"
#include "game/player/StateMachine.h"
#include "game/player/TntMovementState.h"
#include "game/player/TruckMovementState.h"
#include "tests/TestSupport.h"
#include "tests/content/vehicles/DriveWorld.h"

using drivetest::DriveWorld;

namespace
{
constexpr engine::Vec2 CENTRE{540.0f, 900.0f};

// A loader already in the aiming state with a lit charge, and a count of how often it went off.
// Each test builds its own, because a charge is spent once.
struct TntDay
{
    DriveWorld day;
    game::PlayerController* player = nullptr;
    game::TNTController* tnt = nullptr;
    int detonations = 0;
    // The callback captures this, so the struct must stay where it was constructed.
    engine::Subscription counting;

    TntDay()
    {
        // Registered before the row is built, because the wall container makes its walls from
        // these templates.
        content::WallTemplates::Register(day.world, day.wallSettings);
        day.world.BeginBuild();
        engine::GameObject& row = day.world.CreateObject("Walls");
        auto& walls = row.AddComponent<game::WallContainer>();
        tnt = &day.world.CreateObject("Tnt", &row.GetTransform()).AddComponent<game::TNTController>();
        // Linked before the build ends, so the row knows its charge from its first frame.
        walls.Tnt = tnt;
        day.world.EndBuild(&day.container);
        player = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, -10.0f})
                     .GetComponent<game::PlayerController>();
        counting = tnt->Detonated.Subscribe([this] { ++detonations; });
        // Lets the loader start up, so that its state machine follows the state changes below.
        day.Frames(2);
        // The charge is lit from the drill.
        day.inGameData.SetPlayerState(game::PlayerStateType::Boer);
        day.inGameData.SetPlayerState(game::PlayerStateType::Tnt);
    }

    // The whole distance is covered in one move and one frame, so it arrives as a single drag
    // step. The release is at the same point and adds no distance.
    void Swipe(float pixels)
    {
        day.input.InjectPointerDown(CENTRE);
        day.Frames(1);
        day.input.InjectPointerMove(CENTRE + engine::Vec2{pixels, 0.0f});
        day.Frames(1);
        day.input.InjectPointerUp(CENTRE + engine::Vec2{pixels, 0.0f});
        day.Frames(1);
    }
};

TEST(TntScene, OneDragStepMustReachTheSwipeLengthToSetTheChargeOff)
{
    struct Case
    {
        const char* name;
        // The setting is compared with a squared distance, so factor 4 means a swipe twice as
        // long, and 0.98 one about 1% short.
        float squaredFactor; // of SwipeLengthToDetonate
        bool detonates;
    };
    const Case cases[] = {
        {"exactly the length", 1.0f, true}, {"just below", 0.98f, false}, {"far beyond", 4.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TntDay t;
        ASSERT_EQ(t.player->Machine()->CurrentState(), t.player->TntState());
        EXPECT_TRUE(t.tnt->IsActivated());
        const float pixels = std::sqrt(t.day.tntSettings.SwipeLengthToDetonate * c.squaredFactor);
        // Five swipes just under the length add up to nearly five lengths, so a charge that summed
        // them would go off.
        for (int i = 0; i < (c.detonates ? 1 : 5); ++i)
            t.Swipe(pixels);
        EXPECT_EQ(t.detonations, c.detonates ? 1 : 0);
        // Going off hands control back to the drill; otherwise the player goes on aiming.
        EXPECT_EQ(t.day.inGameData.PlayerState().Value(),
                  c.detonates ? game::PlayerStateType::Boer : game::PlayerStateType::Tnt);
    }
}

TEST(TntScene, WaitingSetsTheChargeOffOnceAndASwipeBeforehandCancelsTheWait)
{
    {
        TntDay t;
        t.day.Seconds(t.day.tntSettings.DelayBeforeAutoDetonation + 0.2f);
        EXPECT_EQ(t.detonations, 1);
        EXPECT_EQ(t.player->Machine()->CurrentState(), t.player->BoerState());
    }
    {
        TntDay t;
        // Half the wait is used up first, so the timer is already running when the swipe comes.
        t.day.Seconds(t.day.tntSettings.DelayBeforeAutoDetonation * 0.5f);
        t.Swipe(std::sqrt(t.day.tntSettings.SwipeLengthToDetonate) + 1.0f);
        // Long enough for the old timer to run out, and for a restarted one too; either would
        // raise the count to 2.
        t.day.Seconds(t.day.tntSettings.DelayBeforeAutoDetonation * 2.0f);
        EXPECT_EQ(t.detonations, 1);
    }
}

TEST(TntScene, TheChargeIsOnlyReachedFromTheDrill)
{
    DriveWorld day;
    auto* player = day.Spawn(content::LoaderTruckTemplate::NAME, {0.0f, 0.0f, 0.0f})
                       .GetComponent<game::PlayerController>();
    day.Frames(1);
    day.inGameData.SetPlayerState(game::PlayerStateType::Tnt);
    // The request from the truck is ignored by the state machine, which is why the struct above
    // goes through the drill first.
    EXPECT_EQ(player->Machine()->CurrentState(), player->TruckState());
    day.inGameData.SetPlayerState(game::PlayerStateType::Boer);
    // Shows that the machine still listens after the ignored request.
    EXPECT_EQ(player->Machine()->CurrentState(), player->BoerState());
}
} // namespace
