// A fossil part in a wall: hidden until its last covering piece breaks, then collected, dropping,
// landing and shining; picked up by a carrier; deaf to its covers once disabled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/drilling/IDestructible.h"
#include "game/museum/FossilResource.h"
#include "tests/TestSupport.h"
#include "tests/game/museum/ProgressRun.h"

namespace game
{
namespace
{
using testing::ProgressRun;

// A wall piece over the part; only its breaking matters here.
class Cover : public IDestructible
{
public:
    // The part under test subscribes here; this event is its only way to learn that the cover
    // broke.
    engine::Event<IDestructible&>& Destroyed() override { return _destroyed; }
    int Health() const override { return 1; }
    void SetHealth(int) override {}
    engine::FractureRoot* RigidbodyRoot() const override { return nullptr; }
    void SetRigidbodyRoot(engine::FractureRoot*) override {}
    engine::Collider* Collider() const override { return nullptr; }
    void SetCollider(engine::Collider*) override {}
    ExtractiveResourceType Type() const override { return ExtractiveResourceType::Granite_1; }
    bool TryDestroy(int) override { return false; }
    // Raises the event on each call and keeps no broken state, so a test can report the same cover
    // twice.
    void Destroy() override { _destroyed.Raise(*this); }

private:
    engine::Event<IDestructible&> _destroyed;
};

// The physics and tween worlds are built on run.world and must stay below run. Covers are members
// too, so they outlive the test body in which a part listens to them.
struct FossilPartTest : ::testing::Test
{
    MemoryPreferenceStore store;
    ProgressRun run{store};
    engine::PhysicsWorld physics{run.world};
    engine::TweenManager tweens{run.world};
    // The third piece is never given to Setup, so its breaking must leave the part alone.
    Cover first, second, elsewhere;
    // Two separate objects, so that comparing pointers tells which look the renderer wears.
    std::shared_ptr<engine::Material> bone = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> ghost = std::make_shared<engine::Material>();
    FossilResource* part = nullptr;
    engine::GameObject* fx = nullptr;
    engine::MeshRenderer* renderer = nullptr;

    void SetUp() override
    {
        // Switches off the push on dropping, so that most tests see a plain fall. The test of the
        // push turns it on again.
        run.destructibleSettings.IsApply = false;
        run.world.BeginBuild();
        engine::GameObject& object = run.world.CreateObject("Fossil_TRex_Part3");
        // Body and collider sit on the same object as the part, while the mesh and the shine are
        // children. Body() and Shape() rely on this and dereference without a check.
        object.AddComponent<engine::RigidBody>();
        object.AddComponent<engine::SphereCollider>(0.3f);
        engine::GameObject& model = run.world.CreateObject("Bone", &object.GetTransform());
        renderer = &model.AddComponent<engine::MeshRenderer>();
        fx = &run.world.CreateObject("Shine", &object.GetTransform());
        part = &object.AddComponent<FossilResource>(ExhibitType::TRex, FossilPartType::Part3);
        part->SetFx(fx);
        part->SetMaterials(bone, ghost);
        // Passing the container here completes the build; one frame then runs before a test calls
        // Setup.
        run.world.EndBuild(&run.container);
        run.world.RunFrame(ProgressRun::FRAME);
    }
    engine::RigidBody& Body() { return *part->Owner().GetComponent<engine::RigidBody>(); }
    engine::Collider& Shape() { return *part->Owner().GetComponent<engine::Collider>(); }
    // Asks the museum's controller, not the part, so it proves that the collection was recorded
    // for this type and part.
    bool Collected() { return run.exhibits->IsFossilCollected(ExhibitType::TRex, FossilPartType::Part3); }
};

TEST_F(FossilPartTest, ItHangsInTheWallUntilTheLastCoverBreaksThenDropsLandsAndShines)
{
    // While covered, the part has no gravity and its collider is only a trigger, so it neither
    // falls nor pushes against the wall.
    part->Setup(false, false, {&first, &second});
    EXPECT_FALSE(Body().UseGravity());
    EXPECT_TRUE(Shape().IsTrigger());
    EXPECT_EQ(renderer->GetMaterial(), bone);
    EXPECT_FALSE(part->IsFxShown());

    struct Step
    {
        const char* what;
        // Points at one of the fixture's covers.
        Cover* broken; // may be null: time passes only
        float thenWait;
        bool canCollect, collected, gravity, trigger, shining;
    };
    // Breaking the first cover twice must count once, or two reports would free the part with the
    // second cover still whole. From the drop on, the waits add up to 0.1, 0.2, 1.8 and 2.1 s: the
    // collider turns solid between the first two, and the shine starts between the last two.
    for (const Step& s : {Step{"a piece elsewhere", &elsewhere, 0.0f, false, false, false, true, false},
                          Step{"the first cover", &first, 0.0f, false, false, false, true, false},
                          Step{"the first cover again", &first, 0.0f, false, false, false, true, false},
                          Step{"the last cover", &second, 0.1f, true, true, true, true, false},
                          Step{"it lands", nullptr, 0.1f, true, true, true, false, false},
                          Step{"not yet shining", nullptr, 1.6f, true, true, true, false, false},
                          Step{"two seconds after the drop", nullptr, 0.3f, true, true, true, false, true}})
    {
        if (s.broken)
            s.broken->Destroy();
        run.Advance(s.thenWait);
        EXPECT_EQ(part->CanCollect(), s.canCollect) << s.what;
        EXPECT_EQ(Collected(), s.collected) << s.what;
        EXPECT_EQ(Body().UseGravity(), s.gravity) << s.what;
        EXPECT_EQ(Shape().IsTrigger(), s.trigger) << s.what;
        EXPECT_EQ(part->IsFxShown(), s.shining) << s.what;
    }
}

TEST_F(FossilPartTest, AGhostPartWearsTheGhostLook)
{
    // The second flag chooses the ghost material; the first test passes false and sees the bone
    // one.
    part->Setup(false, true, {&first});
    EXPECT_EQ(renderer->GetMaterial(), ghost);
}

TEST_F(FossilPartTest, APickedUpPartRidesItsCarrierAndNoLongerShines)
{
    part->Setup(false, false, {&first});
    first.Destroy();
    // Long enough for the part to have landed, yet before the shine at two seconds, so the
    // highlight is still pending when the part is picked up.
    run.Advance(0.5f);
    engine::GameObject& carrier = run.world.CreateObject("Carrier");
    int raised = 0;
    int arrived = 0;
    // The subscription has to be kept in a variable for as long as events are counted. It starts
    // after the drop, so only the pickup is counted.
    engine::Subscription counting = part->Collected().Subscribe([&](ICollectable&) { ++raised; });
    // An instant pickup finishes inside the call: the event and the callback are both checked
    // before any more time runs.
    part->Collect(&carrier.GetTransform(), {0.0f, 1.0f, 0.0f}, SequenceType::Instant,
                  [&](ICollectable& collectable)
                  {
                      EXPECT_EQ(&collectable, part);
                      ++arrived;
                  });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(part->GetTransform().Parent(), &carrier.GetTransform());
    EXPECT_EQ(part->GetTransform().LocalPosition(), engine::Vec3(0.0f, 1.0f, 0.0f));
    // A kinematic body without an active collider is not moved by gravity or contacts, so the part
    // stays at its offset on the carrier.
    EXPECT_TRUE(Body().IsKinematic());
    EXPECT_FALSE(Shape().IsEnabled());
    // 3.5 s after the drop in total, well past the moment the shine would have started.
    run.Advance(3.0f);
    EXPECT_FALSE(part->IsFxShown()) << "the pending highlight is called off";
}

TEST_F(FossilPartTest, ALocalMoveFliesIntoThePileAndReportsOnArrival)
{
    // An empty cover list: nothing has to break before this part is carried off.
    part->Setup(true, false, {});
    engine::GameObject& carrier = run.world.CreateObject("Carrier");
    int arrived = 0;
    part->Collect(&carrier.GetTransform(), {0.5f, 0.0f, 0.0f},
                  SequenceType::LocalMoveWithResetRotationAndScale, [&](ICollectable&) { ++arrived; });
    // Unlike the instant pickup, this one must not report before the flight is over.
    EXPECT_EQ(arrived, 0);
    run.Advance(1.0f);
    EXPECT_EQ(arrived, 1);
    // The flight ends in the carrier's local space, at the offset that was asked for, give or take
    // a rounding error.
    EXPECT_NEAR(part->GetTransform().LocalPosition().x, 0.5f, 1e-3f);
}

TEST_F(FossilPartTest, ADisabledPartNoLongerListensToItsCovers)
{
    part->Setup(false, false, {&first});
    // The cover still raises its event after this, so an uncollected part shows that disabling it
    // ended the listening.
    part->Owner().SetActive(false);
    first.Destroy();
    EXPECT_FALSE(Collected());
}

TEST_F(FossilPartTest, TheDropPushesThePartAsTheRockSettingsSay)
{
    // Changed before Setup and the drop, undoing what the fixture set. The velocity is meant in
    // world space, so the part's own rotation plays no role.
    run.destructibleSettings.IsApply = true;
    run.destructibleSettings.IsLocalSpace = false;
    run.destructibleSettings.Velocity = {0.0f, 0.0f, -2.0f};
    part->Setup(false, false, {&first});
    first.Destroy();
    // Read right after the break, with no time run in between: the push is applied in the same
    // call. The check asks for more than half of the 2 units along negative z.
    EXPECT_LT(Body().Velocity().z, -1.0f);
}

TEST_F(FossilPartTest, FreeingThePartRemovesIt)
{
    // Taken before Free, because the part must not be touched afterwards. A handle can still be
    // looked up then, and gives null once the object is gone.
    const engine::ObjectHandle handle = part->Owner().Handle();
    part->Free(nullptr);
    // The lookup is made after a frame has run, which gives the world the chance to complete the
    // removal.
    run.world.RunFrame(ProgressRun::FRAME);
    EXPECT_EQ(run.world.Find(handle), nullptr);
}
} // namespace
} // namespace game
