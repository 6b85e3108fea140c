// The mine's production: a piece per speed interval onto the output stack while there is fuel and
// room, a unit of fuel per tick while there is room, the belt scrolling while the mine works, and
// the depth presets' weighted pick of what is produced.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/drilling/ProducedResource.h"
#include "game/mines/MineProcessor.h"
#include "game/transit/IBackpack.h"
#include "game/transit/ResourceContainer.h"
#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
using testing::ProgressRun;
using R = ExtractiveResourceType;

// SetUp registers the template under this name and puts the same name in the pool settings, and
// the tests ask PoolOf for it, so all three must agree.
constexpr const char* PIECE_TEMPLATE = "MinePiece";

class OutputStack : public IBackpack
{
};

// Member order matters: run is built on store, stackObject comes from run.world, and stack takes
// stackObject's transform. Each member must stay below the ones it uses.
struct MineProcessorTest : ::testing::Test
{
    MemoryPreferenceStore store;
    ProgressRun run{store};
    engine::GameObject& stackObject = run.world.CreateObject("Output");
    ResourceContainer stack{stackObject.GetTransform(), {}, run.world.GetRandom()};
    OutputStack output;
    // The component belongs to its game object in run.world, so this is only a borrowed pointer,
    // null until SetUp has run.
    PoolManager* pools = nullptr;
    std::unique_ptr<MineProcessor> processor;

    void SetUp() override
    {
        // The factory makes the object a pooled piece stands for. It carries ProducedResource, and
        // it hangs under the parent handed in by the context rather than at a place of its own.
        run.world.Templates().Register(PIECE_TEMPLATE,
                                       [](engine::TemplateContext& context) -> engine::GameObject&
                                       {
                                           auto& piece = context.world.CreateObject("Piece", context.parent);
                                           piece.AddComponent<ProducedResource>();
                                           return piece;
                                       });
        PoolSettings poolSettings;
        poolSettings.ProducedResource = PIECE_TEMPLATE;
        pools = &run.world.CreateObject("Pools").AddComponent<PoolManager>(poolSettings);
        pools->Construct(run.levelFlow, run.resourceSettings, nullptr, &run.mineSettings,
                         run.upgradeSettings);
        // Small enough to be filled within the first test: three pieces, at 7, 14 and 21 s. Tests
        // that need a full stack at once set the capacity to 0 instead.
        stack.SetCapacity(3);
        output.Init(stack, nullptr, nullptr);
        processor =
            std::make_unique<MineProcessor>(output, std::vector<engine::Vec3>{{0, 0, 0}, {0, 0, 0.3f}},
                                            std::vector<engine::Vec3>{{0, 0, 0.6f}});
        processor->Construct(run.world, *run.user, *run.mine, *pools, run.mineSettings, run.upgradeSettings,
                             &run.container.Resolve<IRemoteConfigService>());
    }
    // Ends the processor while the world, pools and stack it was built with still exist.
    void TearDown() override { processor.reset(); }
};

TEST_F(MineProcessorTest, APieceIsMadeEachIntervalAndRidesOntoTheStackUntilItIsFull)
{
    // Fuel must not be the limit here. The fuel test sees two units burn in 9.3 s, so 50 units
    // last far beyond the 40 s watched.
    run.mine->SetFuelValue(50.0f);
    processor->Run();
    // The first speed level makes a piece every 7 s; its ride takes a fraction of a second.
    struct Moment
    {
        float at;
        int stacked;
    };
    float now = 0.0f;
    // Pieces are due at 7, 14 and 21 s, and each is looked for 0.6 s later, when its ride is over.
    // By 40 s two more would have been due, at 28 and 35 s, but the capacity of 3 holds the count.
    for (Moment m : {Moment{6.9f, 0}, Moment{7.6f, 1}, Moment{14.6f, 2}, Moment{21.6f, 3}, Moment{40.0f, 3}})
    {
        // Advance takes a duration while the table holds absolute times, so only the difference is
        // run: 6.9 s, then 0.7 s, then 7 s and so on.
        run.Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(stack.Count(), m.stacked) << "at " << m.at;
    }
    // The stack count alone would not show a fourth piece waiting on the belt; the pool's size
    // does.
    EXPECT_EQ(pools->PoolOf(PIECE_TEMPLATE).size(), 3u) << "no piece is made for a full stack";
}

TEST_F(MineProcessorTest, ABoughtSpeedLevelShortensTheNextInterval)
{
    run.mine->SetFuelValue(50.0f);
    // Two purchases lead from the first speed level to the third. They come before Run, so the
    // very first interval is already the shorter one.
    run.user->Upgrade(UpgradePerkType::MineSpeed);
    run.user->Upgrade(UpgradePerkType::MineSpeed);
    processor->Run();
    // Stops 0.1 s short of the 5.5 s interval. The next check is at 6.0 s in total, still before
    // the 7 s of the first level, so a piece there proves the upgrade counted.
    run.Advance(5.4f);
    EXPECT_EQ(stack.Count(), 0);
    run.Advance(0.6f); // 5.5 s at the third level, and the ride
    EXPECT_EQ(stack.Count(), 1);
}

TEST_F(MineProcessorTest, FuelBurnsOneUnitPerTickOnlyWhileTheStackHasRoom)
{
    run.mine->SetFuelValue(10.0f);
    processor->Run();
    // The checks fall at 4.7 s and 9.3 s in total, with one unit gone at the first and two at the
    // second. At most one piece is stacked by then, so there is room throughout.
    run.Advance(4.7f);
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 9.0f);
    run.Advance(4.6f);
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 8.0f);
    // With no capacity the stack counts as full at once, without waiting for more pieces. The 20 s
    // that follow would otherwise have burnt several units.
    stack.SetCapacity(0);
    run.Advance(20.0f);
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 8.0f) << "a full stack burns nothing";
}

TEST_F(MineProcessorTest, WithoutFuelNothingIsMadeOrBurnt)
{
    // Fuel is left as a new run has it, which is zero. 30 s would be time for four pieces at 7 s
    // each, and the empty pool shows that not even one was created.
    processor->Run();
    run.Advance(30.0f);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_TRUE(pools->PoolOf(PIECE_TEMPLATE).empty());
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), 0.0f);
}

TEST_F(MineProcessorTest, StoppingEndsEveryLoopAndAPieceStillRidingIsNotStacked)
{
    run.mine->SetFuelValue(50.0f);
    processor->Run();
    run.Advance(7.05f); // the first piece is on the belt
    // Must hold for the rest to mean anything: without a piece on its way, an empty stack would
    // prove nothing about the ride being cut off.
    ASSERT_EQ(pools->PoolOf(PIECE_TEMPLATE).size(), 1u);
    // Dispose stops the work but leaves the object alive, so its belt offset can still be read
    // below.
    processor->Dispose();
    // Fuel and belt have already moved during the first 7.05 s, so they are compared with their
    // values at the stop, not with the starting ones.
    const float fuel = run.mine->Fuel().Value();
    const engine::Vec2 belt = processor->TextureOffset();
    run.Advance(30.0f);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FLOAT_EQ(run.mine->Fuel().Value(), fuel);
    EXPECT_EQ(processor->TextureOffset(), belt);
}

TEST_F(MineProcessorTest, TheBeltScrollsWhileTheMineWorksAndHasRoom)
{
    std::vector<engine::Vec2> seen;
    // Each reported offset is kept, so an empty list means the belt never moved and an unchanged
    // size means it stands still.
    processor->SetBeltSink([&](engine::Vec2 offset) { seen.push_back(offset); });
    processor->Run();
    run.Advance(1.0f);
    EXPECT_TRUE(seen.empty()) << "a mine without fuel does not work";
    // Fuel arrives after Run, and Run is not called again: the running loops must notice it
    // themselves.
    run.mine->SetFuelValue(50.0f);
    run.Advance(1.0f);
    ASSERT_FALSE(seen.empty());
    // The offset adds up over time, so one fuelled second gives about ScrollSpeed times 1. The
    // second without fuel adds nothing, and the tolerance allows for whole frames.
    EXPECT_NEAR(seen.back().y, run.mineSettings.ScrollSpeed * 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(seen.back().x, 0.0f);
    const std::size_t steps = seen.size();
    stack.SetCapacity(0);
    run.Advance(1.0f);
    EXPECT_EQ(seen.size(), steps) << "a full stack stops the belt";
}

TEST(MineDepthPick, TheFirstPositiveWeightWhoseRunningSumReachesTheDraw)
{
    // The running sums are 0.35, 1.0 and 1.1. Weights need not add up to 1, so draws above 1 are
    // valid here.
    const std::vector<DepthMinePreset> level1 = {
        {R::Granite_2, 0.35f}, {R::Sandstone_2, 0.65f}, {R::Gem, 0.1f}};
    // Only Glass_1 can be picked. If the zero weight took part, a draw of 0 would stop at
    // Marble_1; if the negative one were added, the sum would end at -0.5 and never reach 0.
    const std::vector<DepthMinePreset> withHoles = {
        {R::Marble_1, 0.0f}, {R::Ice_1, -1.0f}, {R::Glass_1, 0.5f}};
    struct Case
    {
        const std::vector<DepthMinePreset>* presets;
        float r;
        R expected;
    };
    const std::vector<DepthMinePreset> none;
    const std::vector<DepthMinePreset> allZero = {{R::Marble_1, 0.0f}, {R::Ice_1, 0.0f}};
    // A draw equal to a running sum belongs to that entry: 0.35 still gives Granite_2, while 0.36
    // passes on to Sandstone_2. A draw beyond the total, such as 0.6 over 0.5, gives the fallback,
    // and so does a list with no positive weight.
    for (Case c : {Case{&level1, 0.0f, R::Granite_2}, Case{&level1, 0.35f, R::Granite_2},
                   Case{&level1, 0.36f, R::Sandstone_2}, Case{&level1, 1.0f, R::Sandstone_2},
                   Case{&level1, 1.05f, R::Gem}, Case{&level1, 1.1f, R::Gem},
                   Case{&withHoles, 0.0f, R::Glass_1}, Case{&withHoles, 0.6f, MineProcessor::FALLBACK_TYPE},
                   Case{&none, 0.0f, R::Agate_1}, Case{&allZero, 0.0f, R::Agate_1}})
    {
        EXPECT_EQ(MineProcessor::PickResourceType(*c.presets, c.r), c.expected)
            << c.r << " over " << c.presets->size() << " presets";
    }
}

TEST(MineDepthPick, DrawsFollowTheWeights)
{
    // The fixed seed makes the count the same on each run.
    engine::Random random(7);
    const std::vector<DepthMinePreset> presets = {{R::Granite_1, 1.0f}, {R::Gem, 0.1f}};
    int gems = 0;
    for (int i = 0; i < 11000; ++i)
        gems += MineProcessor::PickResourceType(presets, random) == R::Gem;
    // Gem holds 0.1 of a total of 1.1, one in eleven, so 11000 draws should give about 1000. The
    // standard deviation is near 30, which makes 150 a wide margin.
    EXPECT_NEAR(gems, 1000, 150);
}
} // namespace
} // namespace game
