// Pieces that are not plain wall pieces: chunks that shed nuggets, pieces held by their neighbours,
// and what a collection does to a piece's parent and physics.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "game/config/ResourceSettings.h"
#include "game/drilling/AttachableResource.h"
#include "game/drilling/DestructibleExtractiveResource.h"
#include "game/drilling/DestructibleMine.h"
#include "game/drilling/DestructibleSettings.h"
#include "tests/TestSupport.h"

using namespace game;

namespace
{
// The constructor leaves a world build open; a test makes its pieces with Make and then calls
// Start, which ends the build with the container that holds both settings. Members are destroyed
// in reverse order, so tweens and physics, which are built on world, go before it.
struct PieceWorld : ::testing::Test
{
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::TweenManager tweens{world};
    engine::di::Container container;
    ResourceSettings resources = ResourceSettings::LoadBuiltIn();
    DestructibleSettings destructibleSettings;

    PieceWorld()
    {
        container.BindInstance(resources);
        container.BindInstance(destructibleSettings);
        world.BeginBuild();
    }

    // The body and the collider go on before T, so both are already on the object when the piece
    // is added. Call it before Start, while the build is still open; the remaining arguments are
    // passed on to AddComponent.
    template <class T, class... Args> T& Make(const char* name, engine::Transform* parent, Args&&... args)
    {
        engine::GameObject& object = world.CreateObject(name, parent);
        object.AddComponent<engine::RigidBody>();
        object.AddComponent<engine::SphereCollider>(0.2f);
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }
    void Start() { world.EndBuild(&container); }
};
} // namespace

// Three nuggets take three hits to shed and a fourth hit to destroy the chunk. The results run
// false, false, true and then true again, so true from TryDestroy does not by itself mean that
// Destroyed was raised.
TEST_F(PieceWorld, AChunkShedsOneNuggetPerHitAndTheLastHitReportsTrue)
{
    engine::GameObject& holder = world.CreateObject("Rock");
    auto& chunk = Make<DestructibleMine>("Chunk", &holder.GetTransform(), ExtractiveResourceType::Granite_1);
    // The hit number is also the index into this list, so the test expects nuggets to come off in
    // the order in which they were handed over.
    std::vector<MineResource*> nuggets;
    for (int i = 0; i < 3; ++i)
        nuggets.push_back(&Make<MineResource>("Nugget", &chunk.GetTransform(), ExtractiveResourceType::Gem));
    chunk.SetMineResources(nuggets);
    Start();
    int destroyed = 0;
    engine::Subscription counting = chunk.Destroyed().Subscribe([&](IDestructible&) { ++destroyed; });

    const bool expected[] = {false, false, true};
    for (int hit = 0; hit < 3; ++hit)
    {
        EXPECT_EQ(chunk.TryDestroy(1), expected[hit]) << hit;
        EXPECT_TRUE(nuggets[static_cast<std::size_t>(hit)]->CanCollect());
        // A shed nugget has moved up from the chunk to the chunk's own parent, so it no longer
        // hangs under the object that is deactivated at the end.
        EXPECT_EQ(nuggets[static_cast<std::size_t>(hit)]->GetTransform().Parent(), &holder.GetTransform());
        EXPECT_FALSE(nuggets[static_cast<std::size_t>(hit)]->Rigidbody()->IsKinematic());
    }
    EXPECT_EQ(destroyed, 0) << "the hit that sheds the last nugget does not destroy the chunk";
    EXPECT_FALSE(chunk.CanCollect());
    EXPECT_TRUE(chunk.TryDestroy(1));
    EXPECT_EQ(destroyed, 1);
    // The shrink runs over frames, so the chunk is only found inactive after the world has been
    // stepped.
    for (int i = 0; i < 160; ++i)
        world.RunFrame(engine::Time::FIXED_STEP);
    EXPECT_FALSE(chunk.Owner().IsActiveSelf()) << "a spent chunk shrinks away";
}

TEST_F(PieceWorld, AConnectedPieceFallsOnlyWhenBothNeighboursAreGone)
{
    auto& left = Make<DestructibleExtractiveResource>("Left", nullptr, ExtractiveResourceType::Granite_1);
    auto& right = Make<DestructibleExtractiveResource>("Right", nullptr, ExtractiveResourceType::Granite_1);
    auto& gem =
        Make<ConnectedExtractableResource>("Gem", nullptr, ExtractiveResourceType::Gem,
                                           std::vector<DestructibleExtractiveResource*>{&left, &right});
    Start();
    // While held, the gem is a trigger without gravity: it neither falls nor pushes against the
    // pieces around it.
    EXPECT_TRUE(gem.OwnCollider()->IsTrigger());
    EXPECT_FALSE(gem.Rigidbody()->UseGravity());
    // One hit this large breaks the piece at once, so the number of hits plays no part here.
    left.TryDestroy(100000);
    EXPECT_FALSE(gem.CanCollect());
    EXPECT_FALSE(gem.Rigidbody()->UseGravity());
    right.TryDestroy(100000);
    EXPECT_TRUE(gem.CanCollect());
    EXPECT_TRUE(gem.Rigidbody()->UseGravity());
    // Gravity is on right after the second break, but the collider stops being a trigger only
    // after some steps.
    for (int i = 0; i < 10; ++i)
        world.RunFrame(engine::Time::FIXED_STEP);
    EXPECT_FALSE(gem.OwnCollider()->IsTrigger()) << "it starts to collide a moment after its release";
}

TEST_F(PieceWorld, CollectionParentsExceptForAGlobalJumpAndTurnsPhysicsOff)
{
    engine::GameObject& carrier = world.CreateObject("Carrier");
    auto& a = Make<DestructibleExtractiveResource>("A", nullptr, ExtractiveResourceType::Gem);
    auto& b = Make<DestructibleExtractiveResource>("B", nullptr, ExtractiveResourceType::Gem);
    Start();
    int collected = 0;
    engine::Subscription counting = a.Collected().Subscribe([&](ICollectable&) { ++collected; });
    a.Collect(&carrier.GetTransform(), {}, SequenceType::LocalMove);
    b.Collect(&carrier.GetTransform(), {0.0f, 1.0f, 0.0f}, SequenceType::GlobalJump);
    // No frame has run since the two Collect calls, so the event, the new parent and the physics
    // changes must all happen inside Collect itself.
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(a.GetTransform().Parent(), &carrier.GetTransform());
    EXPECT_EQ(b.GetTransform().Parent(), nullptr);
    for (auto* piece : {&a, &b})
    {
        EXPECT_TRUE(piece->Rigidbody()->IsKinematic());
        EXPECT_FALSE(piece->Rigidbody()->UseGravity());
        EXPECT_FALSE(piece->OwnCollider()->IsEnabled());
    }
    // Free undoes the collection: the piece leaves the carrier, is moved by physics again and has
    // its collider back.
    a.Free(nullptr);
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(a.Rigidbody()->IsKinematic());
    EXPECT_TRUE(a.OwnCollider()->IsEnabled());
}
