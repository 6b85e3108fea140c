// Flight shapes and the layered pile of a carrier's stack.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/drilling/IExtractiveResource.h"
#include "game/transit/CollectableHelper.h"
#include "game/transit/ResourceContainer.h"
#include "tests/TestSupport.h"

using namespace game;

namespace
{
// The step counts below rest on a step of 0.02 s: a 0.4 s jump is halfway after 10 steps, and a
// 0.3 s flight lasts 15.
constexpr float STEP = engine::Time::FIXED_STEP;

// Both a collectable and a resource, so one type serves the flights and the pile. Collect and Free
// do nothing, which leaves the flight helpers as the one thing that moves a piece in these tests.
class TestPiece : public engine::Component, public ICollectable, public IExtractiveResource
{
public:
    engine::Event<ICollectable&>& Collected() override { return _collected; }
    bool CanCollect() const override { return true; }
    engine::Transform& Transform() const override { return GetTransform(); }
    void Collect(engine::Transform*, engine::Vec3, SequenceType, Callback) override {}
    void Free(engine::Transform*) override {}
    ICollectable& Collectable() override { return *this; }
    ExtractiveResourceType Type() const override { return ExtractiveResourceType::Granite_1; }
    int ResourceCount() const override { return 1; }

private:
    engine::Event<ICollectable&> _collected;
};

struct FlightWorld : ::testing::Test
{
    engine::World world;
    // Built from the world, so it must be declared after it; it is then also destroyed first.
    engine::TweenManager tweens{world};
    CollectableMovementSettings settings;

    TestPiece& MakePiece(engine::Vec3 at, engine::Transform* parent = nullptr)
    {
        engine::GameObject& object = world.CreateObject("Piece", parent);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<TestPiece>();
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            world.RunFrame(STEP);
    }
    // Horizontal distance of a point from the vertical line through the origin.
    static float Lean(engine::Vec3 p) { return glm::length(engine::Vec2{p.x, p.z}); }
};
} // namespace

// [Flights]

TEST_F(FlightWorld, AJumpStraightUpLeansByExactlyTheRandomCoefficient)
{
    settings.JumpDuration = 0.4f;
    settings.JumpRandomCoef = 0.8f;
    // The lean's direction is random but its size is not, so each of the eight trials must give
    // the same distance whichever way the arc bends.
    for (int trial = 0; trial < 8; ++trial)
    {
        TestPiece& piece = MakePiece({0.0f, 0.0f, 0.0f});
        int calls = 0;
        // Start and end both lie on the vertical line through the origin, so all horizontal
        // distance at the midpoint comes from the control point.
        CollectableHelper::SetupBezierMove(piece, {0.0f, 4.0f, 0.0f}, settings, {},
                                           [&](ICollectable&) { ++calls; });
        Steps(10); // halfway: the point is half the control point's lean away from the line
        // A quadratic Bezier curve at its middle takes a quarter of each end and half of the
        // control point. The ends add no lean, so 0.5 * 0.8 gives 0.4.
        EXPECT_NEAR(Lean(piece.GetTransform().LocalPosition()), 0.5f * settings.JumpRandomCoef, 1e-3f);
        // Together with the first 10 this makes 21 steps, one more than the 20 of a 0.4 s jump, so
        // rounding in the summed time cannot leave the flight unfinished.
        Steps(11);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(glm::distance(piece.GetTransform().LocalPosition(), engine::Vec3(0.0f, 4.0f, 0.0f)), 0.0f,
                    1e-4f);
    }
}

TEST_F(FlightWorld, AJumpAlongTheGroundLeansLessThanTheCoefficient)
{
    settings.JumpDuration = 0.4f;
    settings.JumpRandomCoef = 0.8f;
    settings.DropResourceHigh = 0.0f;
    // The jump runs along z, where a lean could not be told from the travel itself, so the
    // sideways x is what gets measured. The largest of eight random trials is kept.
    float widest = 0.0f;
    for (int trial = 0; trial < 8; ++trial)
    {
        TestPiece& piece = MakePiece({0.0f, 0.0f, 0.0f});
        CollectableHelper::SetupBezierMove(piece, {0.0f, 0.0f, 4.0f}, settings, {}, {});
        Steps(10);
        widest = std::max(widest, std::abs(piece.GetTransform().LocalPosition().x));
    }
    // The bound is the same 0.4 that the upright jump reaches exactly; here the random direction
    // may spend part of the lean along the path.
    EXPECT_LE(widest, 0.5f * settings.JumpRandomCoef + 1e-4f);
}

TEST_F(FlightWorld, AGlobalJumpLandsOnTheSameOffsetFromAMovingCarrier)
{
    settings.JumpDuration = 0.3f;
    engine::GameObject& carrier = world.CreateObject("Carrier");
    TestPiece& piece = MakePiece({5.0f, 0.0f, 0.0f});
    const engine::Vec3 offset{0.5f, 1.0f, 0.0f};
    // The landing point is given in world space as it is at launch. The carrier then travels 15 *
    // 0.1 = 1.5 along z, so the piece has to come down near (0.5, 1, 1.5) and not at the point
    // first passed in.
    CollectableHelper::SetupGlobalBezierMove(piece, carrier.GetTransform().Position() + offset,
                                             carrier.GetTransform(), settings, {}, {});
    for (int i = 0; i < 15; ++i) // the whole flight
    {
        // The carrier moves before the frame runs, so the flight's last update sees the carrier's
        // final position, the one the check below compares with.
        carrier.GetTransform().Translate({0.0f, 0.0f, 0.1f});
        Steps(1);
    }
    EXPECT_NEAR(glm::distance(piece.GetTransform().Position(), carrier.GetTransform().Position() + offset),
                0.0f, 1e-3f);
    EXPECT_EQ(piece.GetTransform().Parent(), nullptr) << "the arc does not attach the piece to the carrier";
}

TEST_F(FlightWorld, AChaseWithNoTimeCallsBackAtOnceWithoutMoving)
{
    // A zero duration must not wait for a frame: no step is run in this test, so the callback has
    // to come from inside the call. The piece is also not snapped to the target three units away.
    settings.CollectTime = 0.0f;
    engine::GameObject& target = world.CreateObject("Target");
    target.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    TestPiece& piece = MakePiece({0.0f, 0.0f, 0.0f});
    int calls = 0;
    CollectableHelper::SetupGlobalMove(piece, target.GetTransform(), settings, {},
                                       [&](ICollectable&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(piece.GetTransform().Position(), engine::Vec3(0.0f));
}

TEST_F(FlightWorld, AChaseReachesAMovingTargetAndShrinks)
{
    settings.CollectTime = 0.3f;
    settings.FinalScale = engine::Vec3{0.25f};
    engine::GameObject& target = world.CreateObject("Target");
    TestPiece& piece = MakePiece({0.0f, 0.0f, 0.0f});
    int calls = 0;
    CollectableHelper::SetupGlobalMove(piece, target.GetTransform(), settings, {},
                                       [&](ICollectable&) { ++calls; });
    // The chase takes 15 of these 20 steps. The other five move the target on to x = 4 and would
    // reveal a second callback or a piece that still follows.
    for (int i = 0; i < 20; ++i)
    {
        target.GetTransform().Translate({0.2f, 0.0f, 0.0f});
        Steps(1);
    }
    EXPECT_EQ(calls, 1);
    // After 15 steps of 0.2 the target stood at x = 3, which is where the chase ends. The
    // tolerance of 0.25 allows a little more than one step of target movement.
    EXPECT_NEAR(glm::distance(piece.GetTransform().Position(), engine::Vec3(3.0f, 0.0f, 0.0f)), 0.0f, 0.25f);
    EXPECT_NEAR(piece.GetTransform().LocalScale().x, 0.25f, 1e-4f);
}

TEST_F(FlightWorld, ASlideIntoThePileScalesAndCallsBackOnceAtTheEnd)
{
    settings.LocalMoveTime = 0.2f;
    settings.LocalCollectFinalScale = engine::Vec3{0.7f};
    engine::GameObject& pile = world.CreateObject("Pile");
    TestPiece& piece = MakePiece({1.0f, 1.0f, 1.0f}, &pile.GetTransform());
    int calls = 0;
    CollectableHelper::SetupLocalMove(piece, {0.0f, 0.5f, 0.0f}, SequenceType::LocalMove, settings,
                                      [&](ICollectable&) { ++calls; });
    // Five of the ten steps in 0.2 s, so the scale must be strictly between its start of 1 and its
    // end of 0.7, with no callback yet.
    Steps(5);
    EXPECT_EQ(calls, 0);
    const float midScale = piece.GetTransform().LocalScale().x;
    EXPECT_GT(midScale, 0.7f);
    EXPECT_LT(midScale, 1.0f);
    // Now 15 steps in all, past the end, so a callback repeated on later frames would show up in
    // the count.
    Steps(10);
    EXPECT_EQ(calls, 1);
    // The target of this slide is given in the pile's own space, so the local position is
    // compared.
    EXPECT_NEAR(glm::distance(piece.GetTransform().LocalPosition(), engine::Vec3(0.0f, 0.5f, 0.0f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(piece.GetTransform().LocalScale().x, 0.7f, 1e-4f);
}

TEST_F(FlightWorld, ACancelledFlightNeverCallsBack)
{
    settings.JumpDuration = 0.3f;
    TestPiece& piece = MakePiece({0.0f, 0.0f, 0.0f});
    engine::CancellationSource first;
    // The two callbacks add different amounts, so the total tells which ran: 10 is the second
    // flight alone, 1 the first alone and 11 both.
    int calls = 0;
    CollectableHelper::SetupBezierMove(piece, {2.0f, 0.0f, 0.0f}, settings, first.Token(),
                                       [&](ICollectable&) { calls += 1; });
    Steps(3);
    // Cancelled after 3 of 15 steps, while the first flight is still under way. The same piece is
    // then sent off again with a token that nothing cancels.
    first.Cancel();
    CollectableHelper::SetupBezierMove(piece, {0.0f, 0.0f, 2.0f}, settings, {},
                                       [&](ICollectable&) { calls += 10; });
    // Twice the length of a flight, long enough for the cancelled one to have called back too if
    // it were still running.
    Steps(30);
    EXPECT_EQ(calls, 10);
}

// [Pile layers]

TEST_F(FlightWorld, PiecesFillTheLayersOfAPileInTurn)
{
    engine::GameObject& anchor = world.CreateObject("Pile");
    std::vector<BackpackCollectPreset> presets;
    // The limits rise from layer to layer, and each layer gets a single point of its own, so the
    // point returned identifies the layer.
    for (float fraction : {0.25f, 0.5f, 1.0f})
    {
        BackpackCollectPreset preset;
        preset.MaxCapacityPercentage = fraction;
        preset.CollectPoints = {&world.CreateObject("Point", &anchor.GetTransform()).GetTransform()};
        presets.push_back(preset);
    }
    ResourceContainer stack(anchor.GetTransform(), presets, world.GetRandom());
    stack.SetCapacity(100);
    stack.SetMaxCapacity(100);
    std::vector<TestPiece*> pieces;
    for (int i = 0; i < 26; ++i)
        pieces.push_back(&MakePiece({}));
    // With a largest capacity of 100, 25 pieces fill exactly 0.25 and still belong to the first
    // layer, since a limit includes its own value. The 26th makes 0.26 and moves on to the layer
    // limited by 0.5.
    const struct
    {
        int count;
        int layer;
    } cases[] = {{1, 0}, {25, 0}, {26, 1}};
    // Carried over from case to case, so the stack grows through 1, 25 and 26 pieces. The counts
    // in the table must therefore ascend.
    int held = 0;
    for (const auto& c : cases)
    {
        while (held < c.count)
            stack.Collect(*pieces[static_cast<std::size_t>(held++)]);
        EXPECT_EQ(&stack.GetCollectPoint(), presets[static_cast<std::size_t>(c.layer)].CollectPoints[0])
            << c.count;
    }
    // With no largest capacity no layer covers the fill: the top one is used.
    stack.SetMaxCapacity(0);
    EXPECT_EQ(&stack.GetCollectPoint(), presets[2].CollectPoints[0]);
    // Last in, first out.
    EXPECT_EQ(&stack.Get(), static_cast<IExtractiveResource*>(pieces[25]));
    // Get takes the piece out as well as returning it, so the 26 held become 25.
    EXPECT_EQ(stack.Count(), 25);
    // A container without presets can be built; taking from it while it holds nothing throws
    // instead of returning a reference to no piece.
    ResourceContainer empty(anchor.GetTransform(), {}, world.GetRandom());
    EXPECT_THROW(empty.Get(), std::out_of_range);
}
