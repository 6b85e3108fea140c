/*
 * Exercises the physics layer through a World: bodies and their transforms, trigger areas, layers
 * and casts, collider shapes, hinges, and sleeping. Tests build a small scene with the fixture's
 * helpers, act on it through transforms, bodies or colliders, step the world with Run or RunFrame,
 * and then compare poses, speeds, hits or logged notifications with values worked out by hand.
 * Changes made between steps mostly show up only after the next step, while raycasts can be asked
 * at once. Tests that loop over cases destroy their objects at the end of each pass, because all
 * passes share the one world of the fixture.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsSceneTest.h"
#include "tests/engine/physics/TriggerLog.h"

using namespace engine;
using physicstest::TriggerLog;

namespace
{
constexpr float STEP = Time::FIXED_STEP;

// Both helpers place the object before giving it a body and one collider, and centre the shape on
// the object. On a floor whose top is at y = 0, a ball of radius 0.5 therefore rests at y = 0.5,
// and a crate at half its height.
class PhysicsTest : public physicstest::PhysicsSceneTest
{
protected:
    GameObject& Ball(const std::string& name, Vec3 position, float radius = 0.5f, RigidBodyDesc desc = {})
    {
        GameObject& b = world.CreateObject(name);
        b.GetTransform().SetPosition(position);
        b.AddComponent<RigidBody>(desc);
        b.AddComponent<SphereCollider>(radius);
        return b;
    }

    GameObject& Crate(const std::string& name, Vec3 position, Vec3 size, RigidBodyDesc desc = {})
    {
        GameObject& b = world.CreateObject(name);
        b.GetTransform().SetPosition(position);
        b.AddComponent<RigidBody>(desc);
        b.AddComponent<BoxCollider>(size);
        return b;
    }
};

// Without gravity a body keeps its height, so a test can predict its path from the speeds and
// forces it sets itself.
RigidBodyDesc Floating()
{
    RigidBodyDesc d;
    d.useGravity = false;
    return d;
}

RigidBodyDesc Kinematic()
{
    RigidBodyDesc d;
    d.isKinematic = true;
    return d;
}
} // namespace

// [Bodies and transforms]

TEST_F(PhysicsTest, BodyFallsUnderGravityAndComesToRestOnTheGround)
{
    Ground();
    GameObject& ball = Ball("Ball", {0.0f, 5.0f, 0.0f});
    auto& body = *ball.GetComponent<RigidBody>();

    // 25 steps of 0.02 s. The formula gives 5 - 1.226 = 3.774, while stepping speed first and
    // position second falls 9.81 * 0.0004 * 325 = 1.275, about 0.05 lower, which the tolerance of
    // 0.12 covers.
    Run(0.5f);
    // Free fall: 5 - g t^2 / 2 (the solver's semi-implicit Euler runs a step ahead at most).
    EXPECT_NEAR(ball.GetTransform().Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.12f);
    EXPECT_LT(body.Velocity().y, -4.0f);

    // Long enough to land, lose the remaining speed and fall asleep. The final height is the
    // ball's radius above the floor.
    Run(3.5f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformPushesADynamicOne)
{
    Ground();
    GameObject& pusher = Crate("Pusher", {-2.0f, 0.5f, 0.0f}, Vec3{1.0f}, Kinematic());
    GameObject& crate = Crate("Crate", {0.0f, 0.5f, 0.0f}, Vec3{1.0f});
    // Lets the crate come to rest first, and shows that the pusher, whose near face is 1 m away
    // from it, does not disturb it before it moves.
    Run(0.5f);
    ASSERT_NEAR(crate.GetTransform().Position().x, 0.0f, 0.01f);

    // 2 m/s for 2 s: the pusher ends at x = 2 and the crate must be ahead of it.
    for (int i = 0; i < 100; ++i)
    {
        // The kinematic body is moved only through its transform, one step's worth at a time, so
        // that it meets the crate as a moving face and not as a sudden jump into it.
        pusher.GetTransform().Translate({2.0f * STEP, 0.0f, 0.0f});
        world.RunFrame(STEP);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 2.0f, 1e-3f);
    // The pusher's front face ends at 2 + 0.5 = 2.5, so a crate with a half width of 0.5 has its
    // centre at about 3.0 if it was pushed all the way. The 0.1 of slack allows for some overlap
    // in the contact.
    EXPECT_GT(crate.GetTransform().Position().x, 2.9f);
    EXPECT_NEAR(pusher.GetComponent<RigidBody>()->Position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, PlacingOrReparentingABodyByCodeMovesTheBody)
{
    GameObject& ball = Ball("Ball", {0.0f, 0.0f, 0.0f}, 0.5f, Floating());
    auto& body = *ball.GetComponent<RigidBody>();
    Run(0.1f);

    // The body has to follow three kinds of change: its own transform being set, a new parent, and
    // a move of that parent. Each gets a single step to reach the body.
    ball.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    Run(STEP);
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4f);

    GameObject& carrier = world.CreateObject("Carrier");
    carrier.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // With false the local position (3, 1, 0) is kept instead of the world one, so the ball jumps
    // to 10 + 3 = 13. Moving the carrier to 20 then takes it to 23 without the ball's own
    // transform being touched.
    ball.GetTransform().SetParent(&carrier.GetTransform(), false);
    Run(STEP);
    EXPECT_NEAR(body.Position().x, 13.0f, 1e-4f);

    carrier.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    Run(STEP);
    EXPECT_NEAR(body.Position().x, 23.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 23.0f, 1e-4f);
}

// Force and Impulse are divided by the mass, Acceleration and VelocityChange are not; Force and
// Acceleration are also scaled by the step. With 2 kg, a push of 4 and 0.02 s this gives 0.04,
// 0.08, 2 and 4 m/s.
TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRules)
{
    struct Case
    {
        ForceMode mode;
        float expectedSpeed; // after one step, a 2 kg body pushed with 4 along x
    };
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * STEP},
        {ForceMode::Acceleration, 4.0f * STEP},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases)
    {
        RigidBodyDesc desc = Floating();
        desc.mass = 2.0f;
        GameObject& ball = Ball("Ball", {0.0f, 0.0f, 0.0f}, 0.5f, desc);
        auto& body = *ball.GetComponent<RigidBody>();
        body.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        Run(STEP);
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its ball in the same spot, where a leftover one would collide with it
        // and spoil the speed.
        world.DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, TorqueSpinsAndFrozenAxesHoldStill)
{
    GameObject& ball = Ball("Ball", {0.0f, 0.0f, 0.0f}, 0.5f, Floating());
    auto& body = *ball.GetComponent<RigidBody>();
    body.AddTorque({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    Run(STEP);
    EXPECT_NEAR(body.AngularVelocity().y, 3.0f, 0.05f);

    body.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // Clears the spin left by the first half, so that any spin found at the end can only come from
    // the torque below, which the frozen rotation must swallow.
    body.SetAngularVelocity({0.0f, 0.0f, 0.0f});
    body.AddForce({5.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    body.AddTorque({1.0f, 1.0f, 1.0f}, ForceMode::VelocityChange);
    Run(0.2f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f);
    // Only x is frozen. Along y the push of 5 m/s carries the ball about 1 m in 0.2 s, which
    // proves the force itself did arrive.
    EXPECT_GT(ball.GetTransform().Position().y, 0.9f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, GravitySwitchAndRemovalFromTheSimulation)
{
    GameObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    auto& body = *ball.GetComponent<RigidBody>();
    body.SetUseGravity(false);
    Run(0.5f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 10.0f, 1e-4f);

    // Gravity is on again before the body is taken out, so if the height stays at 10 it is the
    // removal that holds it, not the gravity switch.
    body.SetUseGravity(true);
    body.SetSimulated(false);
    Run(0.5f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 10.0f, 1e-4f);
    EXPECT_FALSE(body.IsInSimulation());

    body.SetSimulated(true);
    Run(0.5f);
    // Back in the simulation it falls about 1.2 m in half a second, to roughly 8.8.
    EXPECT_LT(ball.GetTransform().Position().y, 9.0f);
}

// [Triggers]

namespace
{
// What happens to the ball, its collider or the area once the ball has been reported inside. Each
// way out of an overlap needs its own matching leave, even if nothing moves.
enum class WhileInside
{
    PassThrough,
    StopInside,
    DisableObject,
    DestroyObject,
    DisableCollider,
    TakeOutOfSimulation,
    MakeNonTrigger, // a trigger collider on a body (a hanging nugget) starts to collide
    DisableTrigger,
};
} // namespace

// Each case brings a ball into a 2 m box, does one thing to either of them, and counts the
// notifications. An enter without its leave would make game code believe that something is still
// inside, so the count of live pairs in the stats is compared as well.
TEST_F(PhysicsTest, TriggerEntersAndLeavesAlwaysPair)
{
    struct Case
    {
        WhileInside action;
        int leaves;
        // Defaults to one enter, so only the case that enters twice has to name it.
        int enters = 1;
    };
    const Case cases[] = {
        {WhileInside::PassThrough, 1},       {WhileInside::StopInside, 0},
        {WhileInside::DisableObject, 1},     {WhileInside::DestroyObject, 1},
        {WhileInside::DisableCollider, 1},   {WhileInside::TakeOutOfSimulation, 1},
        {WhileInside::MakeNonTrigger, 1, 2}, {WhileInside::DisableTrigger, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.action));
        GameObject& area = world.CreateObject("Area");
        auto& trigger = area.AddComponent<BoxCollider>(Vec3{2.0f});
        trigger.SetTrigger(true);
        auto& log = area.AddComponent<TriggerLog>();

        GameObject& ball = Ball("Ball", {-4.0f, 0.0f, 0.0f}, 0.25f, Floating());
        // This case starts with a trigger on the moving body, so the area must report a trigger
        // collider too before it is made solid.
        if (c.action == WhileInside::MakeNonTrigger)
            ball.GetComponent<SphereCollider>()->SetTrigger(true);
        auto& body = *ball.GetComponent<RigidBody>();
        // Without drag the ball covers exactly its speed times the time: at 4 m/s it goes from x =
        // -4 to 0 in one second, and at 8 m/s it reaches 4, well past the area's edge at 1.
        body.SetDrag(0.0f);
        body.SetVelocity({c.action == WhileInside::PassThrough ? 8.0f : 4.0f, 0.0f, 0.0f});
        Run(1.0f); // reaches the middle (x = 0) when not passing through
        if (c.action != WhileInside::PassThrough)
        {
            body.SetVelocity({0.0f, 0.0f, 0.0f});
            Run(0.5f);
        }
        // Checked before the action, so that a leave counted later is known to belong to an enter
        // that really happened.
        ASSERT_EQ(log.entered, std::vector<std::string>{"Ball"});

        switch (c.action)
        {
        case WhileInside::PassThrough:
        case WhileInside::StopInside:
            break;
        case WhileInside::DisableObject:
            ball.SetActive(false);
            break;
        case WhileInside::DestroyObject:
            world.Destroy(ball);
            break;
        case WhileInside::DisableCollider:
            ball.GetComponent<SphereCollider>()->SetEnabled(false);
            break;
        case WhileInside::TakeOutOfSimulation:
            body.SetSimulated(false);
            break;
        case WhileInside::MakeNonTrigger:
            ball.GetComponent<SphereCollider>()->SetTrigger(false);
            break;
        case WhileInside::DisableTrigger:
            trigger.SetEnabled(false);
            break;
        }
        // Gives the world steps in which to report the change, and time for a wrong extra
        // notification to turn up.
        Run(1.0f);
        // The solid collider that replaced the trigger is inside: one enter more than leaves.
        EXPECT_EQ(static_cast<int>(log.entered.size()), c.enters);
        EXPECT_EQ(static_cast<int>(log.left.size()), c.leaves);
        if (c.leaves == 1)
        {
            EXPECT_EQ(log.left[0], "Ball");
        }
        // The pairs still alive are the enters without a leave: 0 after passing through, 1 for a
        // ball that stopped inside, and 2 - 1 = 1 for the collider that turned solid.
        EXPECT_EQ(physics.Stats().triggerPairs, c.enters - c.leaves);
        world.DestroyImmediate(area);
        // In the destroy case the ball is already gone after the run, and the reference to it must
        // not be used again.
        if (c.action != WhileInside::DestroyObject)
            world.DestroyImmediate(ball);
        EXPECT_EQ(physics.Stats().triggerPairs, 0);
    }
}

// The collector has no body of its own and belongs to its parent's. It overlaps the truck's box
// from the start, yet the truck must not appear in the log.
TEST_F(PhysicsTest, TriggerOnABodyIgnoresItsOwnBodyAndReachesFurtherWhenItGrows)
{
    GameObject& truck = Crate("Truck", {0.0f, 0.0f, 0.0f}, Vec3{1.0f}, Kinematic());
    GameObject& collectorObject = world.CreateObject("Collector", &truck.GetTransform());
    auto& collector = collectorObject.AddComponent<SphereCollider>(1.0f);
    collector.SetTrigger(true);
    auto& log = collectorObject.AddComponent<TriggerLog>();
    // The near ball's closest point is 1.2 - 0.25 = 0.95 away, just within the radius of 1. The
    // far one's is 2.25 away, out of reach until the radius grows to 3.
    Ball("Near", {0.0f, 0.0f, 1.2f}, 0.25f, Floating());
    Ball("Far", {0.0f, 0.0f, -2.5f}, 0.25f, Floating());

    Run(0.1f);
    EXPECT_EQ(log.entered, std::vector<std::string>{"Near"});

    collector.SetRadius(3.0f); // the magnet offer
    Run(0.1f);
    // The ball already inside must not be reported again when the shape changes: growing adds only
    // the far one, and nothing may leave.
    EXPECT_EQ(log.entered, (std::vector<std::string>{"Near", "Far"}));
    EXPECT_TRUE(log.left.empty());

    // Moving the truck carries the collector with it.
    truck.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    Run(0.1f);
    EXPECT_EQ(log.left.size(), 2u);
}

// Notifications go by collider, not by body: one cart with a box and a wheel gives two enters and
// two leaves. The box reaches 0.25 along x and the wheel 0.2, so they cross an edge almost
// together, and the lists are compared in order, cart first.
TEST_F(PhysicsTest, EveryColliderOfABodyCrossingATriggerIsReported)
{
    GameObject& area = world.CreateObject("Area");
    area.AddComponent<BoxCollider>(Vec3{2.0f}).SetTrigger(true);
    auto& log = area.AddComponent<TriggerLog>();

    GameObject& cart = Crate("Cart", {-5.0f, 0.0f, 0.0f}, Vec3{0.5f}, Floating());
    GameObject& wheel = world.CreateObject("Wheel", &cart.GetTransform());
    wheel.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    wheel.AddComponent<SphereCollider>(0.2f);
    cart.GetComponent<RigidBody>()->SetVelocity({5.0f, 0.0f, 0.0f});
    Run(1.0f);
    EXPECT_EQ(log.entered, (std::vector<std::string>{"Cart", "Wheel"}));
    Run(1.5f);
    EXPECT_EQ(log.left, (std::vector<std::string>{"Cart", "Wheel"}));
}

// [Layers and casts]

TEST_F(PhysicsTest, RayAndSphereCastsHitOnlyTheirLayers)
{
    Layers& layers = physics.GetLayers();
    layers.SetLayerName(8, "Rock");
    layers.SetLayerName(9, "CollectableItem");
    ASSERT_EQ(layers.NameToLayer("Rock"), 8);
    EXPECT_EQ(layers.NameToLayer("Nope"), -1);

    GameObject& rock = world.CreateObject("Rock");
    rock.SetLayer(8);
    rock.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    rock.AddComponent<BoxCollider>(Vec3{1.0f});
    GameObject& coin = world.CreateObject("Coin");
    coin.SetLayer(9);
    coin.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    coin.AddComponent<BoxCollider>(Vec3{1.0f});
    // Stands in front of the others and keeps the layer it was created with. The casts in the loop
    // must see through it, because they do not ask for triggers.
    GameObject& area = world.CreateObject("Area");
    area.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    area.AddComponent<BoxCollider>(Vec3{1.0f}).SetTrigger(true);

    struct Case
    {
        LayerMask mask;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {layers.GetMask({"Rock"}), {"Rock"}},
        {layers.GetMask({"CollectableItem"}), {"Coin"}},
        {layers.GetMask({"Rock", "CollectableItem"}), {"Rock", "Coin"}},
        {LayerMask::Of(0), {}},
        {LayerMask::None(), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mask.value);
        std::vector<std::string> rayNames, sphereNames;
        for (const RaycastHit& h : physics.RaycastAll({0.0f, 0.0f, 0.0f}, math::FORWARD, 50.0f, c.mask))
            rayNames.push_back(h.collider->Owner().Name());
        for (const RaycastHit& h :
             physics.SphereCastAll({0.0f, 0.0f, 0.0f}, 0.2f, math::FORWARD, 50.0f, c.mask))
            sphereNames.push_back(h.collider->Owner().Name());
        EXPECT_EQ(rayNames, c.hits);
        EXPECT_EQ(sphereNames, c.hits);

        RaycastHit hit;
        // The direction is deliberately not of unit length. The distance must still come out in
        // metres, 4.5 to the rock's near face and not a third of that.
        bool any = physics.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, hit, 50.0f, c.mask);
        ASSERT_EQ(any, !c.hits.empty());
        if (any)
        {
            EXPECT_EQ(hit.collider->Owner().Name(), c.hits[0]);
            float expected = c.hits[0] == "Rock" ? 4.5f : 9.5f;
            EXPECT_NEAR(hit.distance, expected, 1e-3f);
            EXPECT_NEAR(hit.point.z, expected, 1e-3f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        }
    }

    RaycastHit hit;
    // Only when triggers are asked for does the area, the nearest of the three, become the hit.
    ASSERT_TRUE(physics.Raycast({0.0f, 0.0f, 0.0f}, math::FORWARD, hit, 50.0f, LayerMask::All(),
                                QueryTriggers::Collide));
    EXPECT_EQ(hit.collider->Owner().Name(), "Area");
    // The ray ends at 4.0, short of the rock's face at 4.5, and the area it passes through does
    // not count by default, so there is no hit even with all layers allowed.
    EXPECT_FALSE(physics.Raycast({0.0f, 0.0f, 0.0f}, math::FORWARD, hit, 4.0f, LayerMask::All()));
}

TEST_F(PhysicsTest, CollisionMatrixLetsLayersPassThroughEachOther)
{
    Layers& layers = physics.GetLayers();
    layers.SetLayerName(10, "Ghost");
    Ground();
    GameObject& solid = Ball("Solid", {-2.0f, 2.0f, 0.0f});
    GameObject& ghost = Ball("Ghost", {2.0f, 2.0f, 0.0f});
    // The layer is changed after the body and collider exist, and the matrix after that, so both
    // must take effect on a ball already in the world. The other ball lands on the same floor as a
    // control.
    ghost.SetLayer(10);
    layers.SetCollision(10, 0, false);
    Run(1.5f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
}

// No step is run between a change and the ray that checks it. The ray starts at y = 10, so the
// distance gives the top of the box: 0.5 at first, 2 once it is 4 high, and 3 when its centre is
// also raised by 1.
TEST_F(PhysicsTest, ColliderSizeAndCentreChangesApplyAtOnce)
{
    GameObject& box = world.CreateObject("Box");
    auto& collider = box.AddComponent<BoxCollider>(Vec3{1.0f});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0.0f, 10.0f, 0.0f}, -math::UP, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    collider.SetSize({1.0f, 4.0f, 1.0f});
    ASSERT_TRUE(physics.Raycast({0.0f, 10.0f, 0.0f}, -math::UP, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);

    collider.SetCenter({0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(physics.Raycast({0.0f, 10.0f, 0.0f}, -math::UP, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);

    collider.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0.0f, 10.0f, 0.0f}, -math::UP, hit, 20.0f));
}

TEST_F(PhysicsTest, CapsuleHullAndMeshCollidersStopAFallingBall)
{
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles are wound so that their normals point up, towards the falling ball.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    struct Case
    {
        const char* name;
        float restY; // ball radius 0.5 on top of the shape
    };
    const Case cases[] = {{"Mesh", 0.5f}, {"Hull", 1.5f}, {"Capsule", 1.5f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& floor = world.CreateObject(c.name);
        // Copied into a string so that the comparisons below go by text and not by pointer.
        std::string name = c.name;
        if (name == "Mesh")
            floor.AddComponent<MeshCollider>(mesh);
        else if (name == "Hull")
            floor.AddComponent<ConvexHullCollider>(std::vector<Vec3>{{-2, 0, -2},
                                                                     {2, 0, -2},
                                                                     {2, 0, 2},
                                                                     {-2, 0, 2},
                                                                     {-2, 1, -2},
                                                                     {2, 1, -2},
                                                                     {2, 1, 2},
                                                                     {-2, 1, 2}});
        else
            floor.AddComponent<CapsuleCollider>(0.5f, 4.0f, 0).SetCenter({0.0f, 0.5f, 0.0f});
        // Dropped exactly over the middle, which matters for the capsule: it lies along x with its
        // top at 0.5 + 0.5 = 1, and a ball landing off its ridge would roll away.
        GameObject& ball = Ball("Ball", {0.0f, 4.0f, 0.0f});
        Run(2.5f);
        EXPECT_NEAR(ball.GetTransform().Position().y, c.restY, 0.05f);
        world.DestroyImmediate(ball);
        world.DestroyImmediate(floor);
    }
}

// [Joints]

TEST_F(PhysicsTest, HingeKeepsTwoBodiesJoinedAtTheAnchor)
{
    Ground();
    GameObject& truck = Crate("Truck", {0.0f, 0.6f, 0.0f}, Vec3{1.0f, 1.0f, 2.0f});
    GameObject& trailer = Crate("Trailer", {0.0f, 0.6f, -2.5f}, Vec3{1.0f, 1.0f, 2.0f});
    auto& hinge = truck.AddComponent<HingeJoint>();
    // The anchor is in the truck's space, halfway across the 0.5 m gap between the boxes. The
    // trailer's side is never set; from the starting poses it is 2.5 - 1.25 = 1.25 ahead of the
    // trailer's centre, the point checked below.
    hinge.SetAnchor({0.0f, 0.0f, -1.25f});
    hinge.SetAxis(math::UP);
    hinge.SetConnectedBody(trailer.GetComponent<RigidBody>());
    EXPECT_TRUE(hinge.IsConnected());

    auto& truckBody = *truck.GetComponent<RigidBody>();
    for (int i = 0; i < 150; ++i)
    {
        // Drive forward and turn, like the player's truck.
        truckBody.SetVelocity({i > 60 ? 2.0f : 0.0f, truckBody.Velocity().y, 3.0f});
        world.RunFrame(STEP);
    }
    Vec3 onTruck = truck.GetTransform().TransformPoint({0.0f, 0.0f, -1.25f});
    Vec3 onTrailer = trailer.GetTransform().TransformPoint({0.0f, 0.0f, 1.25f});
    EXPECT_LT(glm::distance(onTruck, onTrailer), 0.05f);
    // Being joined is not enough: the trailer, which started at z = -2.5, must really have been
    // towed along.
    EXPECT_GT(trailer.GetTransform().Position().z, 4.0f);

    // The hinge outlives the body it was joined to. It must let go of it by itself, and the steps
    // that follow must run with the hinge still on the truck.
    world.DestroyImmediate(trailer);
    EXPECT_FALSE(hinge.IsConnected());
    EXPECT_EQ(hinge.ConnectedBody(), nullptr);
    Run(0.2f);
}

// [Sleep and settling]

TEST_F(PhysicsTest, SleepingBodiesFallWhenWhatHeldThemGoesAway)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything. Both
        // parameters are always passed, though only the destroying case needs the world.
        void (*removeSupport)(World&, GameObject&);
    };
    const Case cases[] = {
        {"out of the simulation",
         [](World&, GameObject& o) { o.GetComponent<RigidBody>()->SetSimulated(false); }},
        {"collider off", [](World&, GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"destroyed", [](World& w, GameObject& o) { w.Destroy(o); }},
        {"moved by code",
         [](World&, GameObject& o) {
             o.GetTransform().Translate({5.0f, 0.0f, 0.0f});
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& ground = Ground();
        RigidBodyDesc settling;
        settling.settles = true;
        GameObject& lower = Crate("Lower", {0.0f, 0.5f, 0.0f}, Vec3{1.0f}, settling);
        GameObject& upper = Crate("Upper", {0.0f, 1.5f, 0.0f}, Vec3{1.0f}, settling);
        Run(2.0f);
        // Without this the test could pass on a crate that had never slept and would have fallen
        // anyway.
        ASSERT_TRUE(upper.GetComponent<RigidBody>()->IsSleeping());
        ASSERT_NEAR(upper.GetTransform().Position().y, 1.5f, 0.05f);

        // Taken before the removal, because one case destroys the crate. Afterwards the handle
        // tells whether there is still something to clean up, without touching a reference that
        // may be dead.
        ObjectHandle lowerHandle = lower.Handle();
        c.removeSupport(world, lower);
        Run(1.0f);
        // One crate height lower: the upper crate drops from 1.5 to the floor, where its centre is
        // at 0.5.
        EXPECT_NEAR(upper.GetTransform().Position().y, 0.5f, 0.05f);
        world.DestroyImmediate(upper);
        if (GameObject* left = world.Find(lowerHandle))
            world.DestroyImmediate(*left);
        world.DestroyImmediate(ground);
    }
}

TEST_F(PhysicsTest, SettledPieceInABusyPileStillAnswersHitsAndPushes)
{
    Ground();
    RigidBodyDesc settling;
    settling.settles = true;
    GameObject& piece = Crate("Piece", {0.0f, 0.25f, 0.0f}, Vec3{0.5f}, settling);
    // A neighbour that keeps rocking keeps the pile's island awake.
    GameObject& rocker = Crate("Rocker", {0.6f, 0.25f, 0.0f}, Vec3{0.5f}, settling);
    auto& rockerBody = *rocker.GetComponent<RigidBody>();
    for (int i = 0; i < 100; ++i)
    {
        rockerBody.SetAngularVelocity({0.0f, i % 20 < 10 ? 2.0f : -2.0f, 0.0f});
        world.RunFrame(STEP);
    }
    auto& body = *piece.GetComponent<RigidBody>();
    EXPECT_TRUE(body.IsSleeping());
    Vec3 rest = piece.GetTransform().Position();

    // Hit by a fast ball from the other side.
    GameObject& ball = Ball("Ball", {-3.0f, 0.25f, 0.0f}, 0.2f, RigidBodyDesc{.mass = 5.0f});
    ball.GetComponent<RigidBody>()->SetVelocity({8.0f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_GT(glm::distance(piece.GetTransform().Position(), rest), 0.1f);

    // Pushed by the game.
    Run(3.0f);
    rest = piece.GetTransform().Position();
    // The push goes along z, across the line of the ball and the neighbour, and only z is compared
    // afterwards.
    body.AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    Run(0.5f);
    EXPECT_GT(piece.GetTransform().Position().z - rest.z, 0.3f);
}

TEST_F(PhysicsTest, SettlingHelpNeverHoldsAPieceInTheAir)
{
    RigidBodyDesc settling;
    settling.settles = true;
    GameObject& piece = Crate("Piece", {0.0f, 10.0f, 0.0f}, Vec3{0.3f}, settling);
    auto& body = *piece.GetComponent<RigidBody>();
    // Hold it still long enough to count as settled, then let go.
    body.SetUseGravity(false);
    Run(1.0f);
    body.SetUseGravity(true);
    Run(1.0f);
    // The bound is the fall of 0.7 s, about 2.4 m, although a full second was run. That leaves up
    // to 0.3 s for the piece to wake, but fails if it hangs in the air any longer.
    EXPECT_LT(piece.GetTransform().Position().y, 10.0f - 0.5f * 9.81f * 0.7f * 0.7f);
}

namespace
{
// How far two boxes standing upright overlap on the ground plane (negative: the gap between
// them), by the separating axes of the two rectangles.
float RectangleOverlap(Vec3 centreA, Vec2 halfA, float yawA, Vec3 centreB, Vec2 halfB, float yawB)
{
    auto axes = [](float yaw)
    {
        float r = glm::radians(yaw);
        // The box's own x and z directions on the ground after a turn about the vertical, as (x,
        // z) pairs. At a yaw of 90 degrees its x axis points along -z and its z axis along +x.
        return std::array<Vec2, 2>{Vec2{std::cos(r), -std::sin(r)}, Vec2{std::sin(r), std::cos(r)}};
    };
    std::array<Vec2, 2> a = axes(yawA), b = axes(yawB);
    Vec2 d{centreB.x - centreA.x, centreB.z - centreA.z};
    float overlap = 1e9f;
    // Along each axis the overlap is the sum of both half extents minus the distance of the
    // centres, and the smallest one decides, since a single separating axis is enough. An area of
    // half size 2 and an unturned truck of half width 0.85 at x = 2.6 give 2 + 0.85 - 2.6 = 0.25
    // along x and 3.5 along z, so 0.25.
    for (Vec2 axis : {a[0], a[1], b[0], b[1]})
    {
        float reachA = halfA.x * std::abs(glm::dot(a[0], axis)) + halfA.y * std::abs(glm::dot(a[1], axis));
        float reachB = halfB.x * std::abs(glm::dot(b[0], axis)) + halfB.y * std::abs(glm::dot(b[1], axis));
        overlap = std::min(overlap, reachA + reachB - std::abs(glm::dot(d, axis)));
    }
    return overlap;
}
} // namespace

// The loader noses in and out of an area's edge, turning as it goes: the area reports it inside
// exactly while the two boxes overlap, whether the loader is driven by its speed or placed by code.
TEST_F(PhysicsTest, AreaSeesABodyWanderingAlongItsEdgeExactlyWhileTheyOverlap)
{
    for (bool kinematic : {false, true})
    {
        SCOPED_TRACE(kinematic ? "placed by code" : "driven by speed");
        GameObject& area = world.CreateObject("Area");
        area.AddComponent<BoxCollider>(Vec3{4.0f, 2.0f, 4.0f}).SetTrigger(true);
        auto& log = area.AddComponent<TriggerLog>();
        GameObject& truck =
            Crate("Truck", {2.6f, 0.0f, 0.0f}, Vec3{1.7f, 1.1f, 3.0f}, kinematic ? Kinematic() : Floating());
        auto& body = *truck.GetComponent<RigidBody>();
        // Only the code below may turn the truck; otherwise the yaw tracked here and the real one
        // would drift apart.
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);

        // Created inside the loop with a fixed seed, so both passes draw the same sequence of
        // numbers.
        Random random(7);
        float yaw = 0.0f;
        Vec3 velocity{0.0f};
        int wrong = 0, judged = 0;
        for (int frame = 0; frame < 3000; ++frame)
        {
            Vec3 position = truck.GetTransform().Position();
            // Wander about, held loosely to the area's right edge.
            Vec3 pull{2.6f - position.x, 0.0f, -0.3f * position.z};
            // The damping of 0.9 keeps the random pushes from building up, and the pull brings the
            // truck back to x = 2.6, where turning alone changes how deep it reaches into the
            // area.
            velocity = 0.9f * velocity + Vec3{random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f)} +
                       0.5f * pull;
            yaw += random.Range(-3.0f, 3.0f);
            if (kinematic)
            {
                position += velocity * STEP;
                truck.GetTransform().SetPositionAndRotation(position, math::Euler(0.0f, yaw, 0.0f));
            }
            else
            {
                truck.GetTransform().SetRotation(math::Euler(0.0f, yaw, 0.0f));
                body.SetVelocity(velocity);
            }
            world.RunFrame(STEP);
            // In the placed case this is the position just set, in the driven case the one read
            // before the frame. Either way it is the pose the step started from, not the one it
            // ended with.
            float overlap = RectangleOverlap(Vec3{0.0f}, {2.0f, 2.0f}, 0.0f, position, {0.85f, 1.5f}, yaw);
            if (std::abs(overlap) < 0.1f)
                continue; // on the edge: either answer is fair
            ++judged;
            // There is one truck with one collider, so the log runs one enter ahead while it is
            // inside and is level while it is outside.
            bool inside = log.entered.size() > log.left.size();
            if (inside != (overlap > 0.0f))
                ++wrong;
        }
        // Guards against an empty success: enough frames must lie clear of the edge band, and the
        // truck must really have gone in several times.
        EXPECT_GT(judged, 1000);
        EXPECT_GT(log.entered.size(), 3u);
        EXPECT_EQ(wrong, 0);
        world.DestroyImmediate(area);
        world.DestroyImmediate(truck);
    }
}
