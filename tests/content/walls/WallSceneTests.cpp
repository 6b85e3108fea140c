// The shipped wall templates on a world with physics, fracture and tweens: what each is made of,
// how a piece wears down, how a wall collapses, and how a day's row is rebuilt.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/walls/WallTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "game/config/DefaultRemoteConfigService.h"
#include "game/config/LevelSettings.h"
#include "game/config/ResourceSettings.h"
#include "game/drilling/AttachableResource.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/drilling/DestructibleSettings.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/MemoryPreferenceStore.h"
#include "game/progress/Storage.h"
#include "game/progress/User.h"
#include "game/services/DefaultAnalyticsService.h"
#include "game/settings/BoerSettings.h"
#include "game/settings/MineSettings.h"
#include "game/settings/MuseumSettings.h"
#include "game/settings/SawSettings.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelFlowController.h"
#include "tests/TestSupport.h"

#include "tests/content/RockDayWorld.h"

using namespace game;
using content::WallLayout;
using content::WallTemplates;
using rocktest::DayWorld;
using rocktest::STEP;

namespace
{
// Inactive children are included, because a wall is built with its pieces switched off and a plain
// search would find none.
std::vector<IExtractiveResource*> PiecesOf(Wall& wall)
{
    return wall.Owner().GetComponentsInChildren<IExtractiveResource>(true);
}
} // namespace

// [Templates]

TEST(WallTemplates, EveryKindBuildsFromItsPiecesOfTheRightRock)
{
    DayWorld day;
    // Pins the number of designs, so adding or dropping a kind has to be matched here.
    ASSERT_EQ(WallTemplates::Designs().size(), 47u);
    for (const content::WallDesign& design : WallTemplates::Designs())
    {
        SCOPED_TRACE(EnumToString(design.type));
        Wall& wall = day.MakeWall(design.type);
        const std::vector<IExtractiveResource*> pieces = PiecesOf(wall);
        EXPECT_GE(pieces.size(), 100u);
        EXPECT_LE(pieces.size(), 250u);
        // Counts pieces per rock type; the number of keys then tells how many kinds the wall is
        // made of.
        std::map<ExtractiveResourceType, int> kinds;
        for (IExtractiveResource* piece : pieces)
            ++kinds[piece->Type()];
        EXPECT_EQ(wall.Type(), design.primary);
        // Reading a missing type adds it to the map with 0, so this check must stand beside the
        // size checks below, which would count that entry.
        EXPECT_GT(kinds[design.primary], 0);
        switch (design.layout)
        {
        case WallLayout::Single:
            EXPECT_EQ(kinds.size(), 1u);
            break;
        case WallLayout::Gems:
            EXPECT_EQ(kinds.size(), 2u);
            // Gems have a fixed number whatever the rock around them.
            EXPECT_EQ(kinds[ExtractiveResourceType::Gem], WallTemplates::GEM_COUNT);
            break;
        case WallLayout::Bands:
        case WallLayout::Patches:
            EXPECT_EQ(kinds.size(), 2u);
            // Both kinds show plainly: neither is a handful of pieces.
            EXPECT_GE(kinds[design.secondary] * 8, static_cast<int>(pieces.size()));
            // At least an eighth each: in a wall of 200 pieces, 25 or more. Multiplying instead of
            // dividing avoids integer rounding.
            EXPECT_GE(kinds[design.primary] * 8, static_cast<int>(pieces.size()));
            break;
        }
        ASSERT_NE(wall.RigidbodyRoot(), nullptr);
        for (const WallFossilPointPreset& point : wall.FossilPoints())
            EXPECT_FALSE(point.Destructibles.empty()) << "a fossil point must be covered by pieces";
        // Built inactive: the whole-wall stand-in shows, the pieces wait.
        EXPECT_TRUE(wall.Parts().OptimizedPart->IsActiveSelf());
        // Only one of the two parts may show at a time, or the wall would be drawn twice.
        EXPECT_FALSE(wall.Parts().ActivePart->IsActiveSelf());
        // Removed at once, so that the walls do not pile up in one world over the loop.
        day.world.DestroyImmediate(wall.Owner());
    }
}

TEST(WallTemplates, AGemFallsOnceTheRockHoldingItIsGone)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1_Gems15);
    wall.Activate();
    auto* gem = wall.Owner().GetComponentInChildren<ConnectedExtractableResource>(true);
    ASSERT_NE(gem, nullptr);
    EXPECT_FALSE(gem->CanCollect());
    // The damage is far beyond any piece's health, so a single call breaks each.
    for (IDestructible* piece : wall.Destructibles())
        piece->TryDestroy(1000000);
    // No step has run since the last piece broke: the gem comes loose in the same call, not on a
    // later frame.
    EXPECT_TRUE(gem->CanCollect());
}

// [Pieces]

TEST(WallPieces, APieceOf2700HealthHitFor500BreaksOnTheSixthHit)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1);
    wall.Activate();
    auto* piece = wall.Owner().GetComponentInChildren<DestructibleExtractiveResource>();
    // The hit count follows from this number: five hits of 500 leave 200, and the sixth uses it
    // up.
    ASSERT_EQ(piece->Health(), 2700);
    int destroyedEvents = 0;
    engine::Subscription counting = piece->Destroyed().Subscribe([&](IDestructible&) { ++destroyedEvents; });
    const float maxOffset = day.resources.MaxOffsetWhenDrill;
    for (int hit = 1; hit <= 5; ++hit)
    {
        // The answer is true only for the hit that breaks the piece, not for every hit that lands.
        EXPECT_FALSE(piece->TryDestroy(500)) << hit;
        day.Steps(15); // the 0.2 s push settles
        // Wear pushes the piece towards lower local z, so the difference is positive.
        const float depth = piece->InitialPosition().z - piece->GetTransform().LocalPosition().z;
        // The push grows with the share of health lost: 500 / 2700 is about 0.19 of the full
        // offset after one hit, 2500 / 2700 about 0.93 after five.
        const float expected = (1.0f - (2700.0f - 500.0f * hit) / 2700.0f) * maxOffset;
        EXPECT_NEAR(depth, expected, 0.03f) << hit;
    }
    EXPECT_FALSE(piece->CanCollect());
    EXPECT_TRUE(piece->TryDestroy(500));
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_TRUE(piece->CanCollect());
    // A broken piece takes no more hits: the answer is false, health stays at 0 and no second
    // event is raised.
    EXPECT_FALSE(piece->TryDestroy(500));
    EXPECT_EQ(piece->Health(), 0);
    EXPECT_EQ(destroyedEvents, 1);
}

// Covers the other direction: the shard comes loose first and the piece must follow, without any
// hit.
TEST(WallPieces, AShardFreedByThePhysicsCountsAsDestroyed)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Marble_1);
    wall.Activate();
    // Taken before it is freed, because freeing removes it from the attached list. The index is
    // arbitrary.
    engine::FractureShard& shard = *wall.RigidbodyRoot()->AttachedShards()[5];
    auto* piece = shard.Owner().GetComponent<DestructibleExtractiveResource>();
    ASSERT_FALSE(piece->IsDestroyed());
    ASSERT_TRUE(wall.RigidbodyRoot()->ActivateShard(shard));
    EXPECT_TRUE(piece->IsDestroyed());
}

// [Collapse]

TEST(WallCollapse, CollapsesAtTheFirstPieceDestroyedBelowTheThresholdAndFreesThreeShardsAStep)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Granite_1);
    wall.Activate();
    engine::FractureRoot& root = *wall.RigidbodyRoot();
    // Taken before anything breaks; the counts below are relative to it and so hold for any number
    // of pieces.
    const int total = static_cast<int>(root.AttachedShards().size());
    int destroyedEvents = 0, broke = 0;
    engine::Subscription a = wall.Destroyed.Subscribe([&](Wall&) { ++destroyedEvents; });
    engine::Subscription b = wall.BrokeStarted.Subscribe([&](Wall&, IDestructible&) { ++broke; });

    // The saw wears pieces down one after another and frees each one's shard.
    int sawn = 0;
    while (!wall.IsDestroyed())
    {
        // Fetched anew on each round, since freeing a shard changes the list.
        engine::FractureShard& shard = *root.AttachedShards().back();
        auto* piece = shard.Owner().GetComponent<DestructibleExtractiveResource>();
        // The work is in the condition: it hits until the piece breaks, three times for 2700
        // health.
        while (!piece->TryDestroy(1000))
        {
        }
        ++sawn;
        // Once the wall has collapsed it frees its own shards, so the saw must not free this one
        // as well.
        if (!wall.IsDestroyed())
            root.ActivateShard(shard);
    }
    // The sawn piece's own shard is still listed when it reports, so the collapse comes with the
    // piece that finds 74 attached: the one after total - 74 freed pieces.
    EXPECT_EQ(sawn, total - 73);
    EXPECT_EQ(destroyedEvents, 1);

    const auto freed = [&root, total] { return total - static_cast<int>(root.AttachedShards().size()); };
    const int atCollapse = total - 74;
    // The first step of the collapse runs inside the call that set it off, so 74 attached are
    // already down to 71 before any frame.
    EXPECT_EQ(freed(), atCollapse + Wall::SHARDS_PER_STEP);
    day.Steps(1);
    EXPECT_EQ(freed(), atCollapse + 2 * Wall::SHARDS_PER_STEP);
    // After two steps 68 shards are left, which takes 23 more at three a step; 40 leaves room to
    // spare.
    day.Steps(40);
    EXPECT_TRUE(root.AttachedShards().empty());
    // Pieces broken by the collapse itself must not report the wall as destroyed again.
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_FALSE(wall.Parts().WallCollider->IsEnabled());
    for (IDestructible* piece : wall.Destructibles())
        EXPECT_EQ(piece->Health(), 0);
    // Sawn or brought down by the collapse, each piece reports breaking exactly once.
    EXPECT_EQ(broke, total);
}

TEST(WallCollapse, AnExplosionCollapsesOnceAndLaterPiecesOnlyReportBreaking)
{
    DayWorld day;
    Wall& wall = day.MakeWall(WallType::Wall_Sandstone_1);
    wall.Activate();
    int destroyedEvents = 0;
    engine::Subscription a = wall.Destroyed.Subscribe([&](Wall&) { ++destroyedEvents; });
    wall.OnWallDestroy();
    // The second blast hits a wall that is already coming down and must change nothing.
    wall.OnWallDestroy();
    // Runs the collapse to its end, so that a repeated event from a late piece would be counted.
    day.Steps(60);
    EXPECT_EQ(destroyedEvents, 1);
}

// [Row]

TEST(WallRow, ADayReenteredAfterFourWallsResumesWithTheFifth)
{
    DayWorld day;
    day.user->SetLevelIndex(1);
    const LevelConfig& config = day.levels.GetLevelConfig();
    ASSERT_EQ(config.WallConfigs.size(), 10u);
    // Recorded before the row is built, because the container decides from this count which walls
    // to leave out.
    for (int i = 0; i < 4; ++i)
        day.user->DestroyWall();

    day.world.BeginBuild();
    engine::GameObject& row = day.world.CreateObject("Walls");
    // The vector is the step from one wall to the next.
    auto& container = row.AddComponent<WallContainer>(engine::Vec3{0.0f, 0.0f, -6.0f});
    day.world.EndBuild(&day.container);
    day.world.RunFrame(STEP);

    // Stays at the day's full number, although only six walls are built.
    EXPECT_EQ(container.InitialWallCount(), 10);
    ASSERT_EQ(container.Walls().Count(), 6);
    for (int n = 0; n < 6; ++n)
    {
        Wall& wall = *container.Walls()[n];
        EXPECT_EQ(wall.Index(), n);
        // Indices start again at 0 but places do not: the first wall left stands at 4 * -6 = -24,
        // where the fifth of a full row would be.
        EXPECT_EQ(wall.Owner().GetTransform().LocalPosition(), engine::Vec3(0.0f, 0.0f, -6.0f * (n + 4)));
        // The settings are read with the same shift of four, so the rock matches the wall's place
        // in the day.
        EXPECT_EQ(
            wall.Type(),
            WallTemplates::DesignOf(config.WallConfigs[static_cast<std::size_t>(n + 4)].WallType).primary);
    }
    EXPECT_EQ(day.inGameData.ActiveWall().Value(), container.Walls()[0]);
    EXPECT_EQ(day.inGameData.WallContainer(), &container);
    EXPECT_TRUE(container.Walls()[0]->Parts().ActivePart->IsActiveSelf());
    // Only the wall being worked on shows its separate pieces; those behind it wait.
    EXPECT_FALSE(container.Walls()[1]->Parts().ActivePart->IsActiveSelf());

    // The fifth wall falls: the sixth becomes active and the day's count is saved.
    container.Walls()[0]->OnWallDestroy();
    // Checked without running a frame: the count is saved in the same call that brings the wall
    // down.
    EXPECT_EQ(day.user->DestroyedWallCount().Value(), 5);
    ASSERT_EQ(container.Walls().Count(), 5);
    // The fallen wall has left the list, so index 0 now means the next one.
    EXPECT_EQ(day.inGameData.ActiveWall().Value(), container.Walls()[0]);
    EXPECT_TRUE(container.Walls()[0]->Parts().ActivePart->IsActiveSelf());
}

TEST(WallRow, TheLastWallClearsTheActiveWallAndSendsThePlayerBack)
{
    DayWorld day;
    day.user->SetLevelIndex(1);
    // Nine of the ten walls are down, so the row is built with just the last.
    for (int i = 0; i < 9; ++i)
        day.user->DestroyWall();
    day.world.BeginBuild();
    engine::GameObject& row = day.world.CreateObject("Walls");
    auto& container = row.AddComponent<WallContainer>();
    day.world.EndBuild(&day.container);
    day.world.RunFrame(STEP);
    ASSERT_EQ(container.Walls().Count(), 1);
    container.Walls()[0]->OnWallDestroy();
    EXPECT_EQ(container.Walls().Count(), 0);
    // With no wall to follow, the active wall must be cleared instead of still pointing at the
    // fallen one.
    EXPECT_EQ(day.inGameData.ActiveWall().Value(), nullptr);
    EXPECT_EQ(day.inGameData.PlayerState().Value(), PlayerStateType::Truck);
}

TEST(WallRow, AnUnloadedDayLeavesNoWallOnTheBlackboard)
{
    DayWorld day;
    day.user->SetLevelIndex(1);
    day.world.BeginBuild();
    engine::GameObject& row = day.world.CreateObject("Walls");
    row.AddComponent<WallContainer>();
    day.world.EndBuild(&day.container);
    day.world.RunFrame(STEP);
    // Makes sure that there was something to clear; without it the checks below could pass on a
    // row that never started.
    ASSERT_NE(day.inGameData.ActiveWall().Value(), nullptr);
    day.world.DestroyImmediate(row);
    // The shared data outlives the row, so both pointers must be cleared as the row goes, or they
    // would point at destroyed objects.
    EXPECT_EQ(day.inGameData.ActiveWall().Value(), nullptr);
    EXPECT_EQ(day.inGameData.WallContainer(), nullptr);
}
