// What stays still is not tested again: an area that does not move sleeps along with the pile in
// it, and settled pieces leave the pile's island. None of that may change what the game hears:
// areas report exactly what lies in them, and resting pieces still answer to what comes at them.
#include <algorithm>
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

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

class PhysicsRestTest : public physicstest::PhysicsSceneTest
{
protected:
    GameObject& Piece(const std::string& name, Vec3 position, RigidBodyDesc desc)
    {
        GameObject& b = world.CreateObject(name);
        b.GetTransform().SetPosition(position);
        b.AddComponent<RigidBody>(desc);
        b.AddComponent<BoxCollider>(Vec3{0.4f, 0.3f, 0.5f});
        return b;
    }

    TriggerLog& Area(Vec3 position, Vec3 size)
    {
        GameObject& area = world.CreateObject("Area");
        area.GetTransform().SetPosition(position);
        area.AddComponent<BoxCollider>(size).SetTrigger(true);
        return area.AddComponent<TriggerLog>();
    }
};

RigidBodyDesc Rock()
{
    RigidBodyDesc d;
    d.mass = 20.0f;
    d.friction = 0.8f;
    d.rollingFriction = 0.3f;
    d.drag = 1.0f;
    d.angularDrag = 5.0f;
    d.sleepLinearSpeed = 0.5f;
    d.sleepAngularSpeed = 1.0f;
    d.settles = true;
    return d;
}
} // namespace

TEST_F(PhysicsRestTest, StillAreaKeepsASettledPileInsideUntilItMoves)
{
    Ground();
    TriggerLog& log = Area({0.0f, 0.5f, 0.0f}, {3.0f, 1.0f, 3.0f});
    std::vector<RigidBody*> bodies;
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i)
    {
        names.push_back("Piece" + std::to_string(i));
        Vec3 at{-0.6f + 0.4f * static_cast<float>(i % 4), 0.4f + 0.5f * static_cast<float>(i / 4),
                0.1f * static_cast<float>(i % 3)};
        bodies.push_back(Piece(names.back(), at, Rock()).GetComponent<RigidBody>());
    }
    Run(5.0f);
    for (RigidBody* body : bodies)
        EXPECT_TRUE(body->IsSleeping()) << body->Owner().Name();
    // Settling and leaving the island re-adds each piece in place: none may seem to leave.
    EXPECT_EQ(Sorted(log.entered), Sorted(names));
    EXPECT_TRUE(log.left.empty());

    Transform& area = log.GetTransform();
    area.SetPosition({10.0f, 0.5f, 0.0f});
    Run(0.1f);
    EXPECT_EQ(Sorted(log.left), Sorted(names));
    area.SetPosition({0.0f, 0.5f, 0.0f});
    Run(0.1f);
    EXPECT_EQ(log.entered.size(), 2 * names.size());
    for (RigidBody* body : bodies)
        EXPECT_TRUE(body->IsSleeping()) << "an area passing over woke " << body->Owner().Name();
}

TEST_F(PhysicsRestTest, StillAreaSeesWhatArrivesAsleepAndWhatLeaves)
{
    struct Case
    {
        const char* name;
        bool kinematic;    // held in place from the start, asleep
        bool staysInWorld; // leaves by being taken out of the simulation or by being moved off
    };
    const Case cases[] = {
        {"held piece placed in, then taken out", true, false},
        {"held piece placed in, then moved off", true, true},
        {"loose piece placed in, then moved off", false, true},
    };
    Ground();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TriggerLog& log = Area({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
        Run(1.0f); // the area sleeps
        RigidBodyDesc desc = Rock();
        desc.isKinematic = c.kinematic;
        GameObject& piece = Piece("Piece", {0.0f, 0.15f, 0.0f}, desc);
        Run(2.0f);
        EXPECT_EQ(log.entered, std::vector<std::string>{"Piece"});
        EXPECT_TRUE(log.left.empty());
        if (c.staysInWorld)
            piece.GetTransform().SetPosition({5.0f, 0.15f, 0.0f});
        else
            piece.GetComponent<RigidBody>()->SetSimulated(false);
        Run(0.2f);
        EXPECT_EQ(log.left, std::vector<std::string>{"Piece"});
        world.DestroyImmediate(piece);
        world.DestroyImmediate(log.Owner());
    }
}

TEST_F(PhysicsRestTest, HoldingAPieceThatRestsInAStillAreaKeepsItInside)
{
    Ground();
    TriggerLog& log = Area({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});
    GameObject& piece = Piece("Piece", {0.0f, 0.15f, 0.0f}, Rock());
    Run(2.0f);
    auto& body = *piece.GetComponent<RigidBody>();
    body.SetKinematic(true);
    Run(0.5f);
    body.SetKinematic(false);
    Run(0.5f);
    EXPECT_EQ(log.entered, std::vector<std::string>{"Piece"});
    EXPECT_TRUE(log.left.empty());
}

TEST_F(PhysicsRestTest, HeldShelfSetAgainToWhereItStandsLetsWhatRestsOnItSleep)
{
    // A wall's held pieces are set to where they stand whenever the game touches the wall, and a
    // drill's saw is eased towards its spot every frame: nothing moved, so nothing wakes.
    GameObject& wall = world.CreateObject("Wall");
    wall.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    GameObject& shelf = world.CreateObject("Shelf", &wall.GetTransform());
    RigidBodyDesc held;
    held.isKinematic = true;
    shelf.AddComponent<RigidBody>(held);
    shelf.AddComponent<BoxCollider>(Vec3{2.0f, 0.2f, 2.0f});
    RigidBodyDesc loose = Rock();
    loose.settles = false; // only the ordinary sleep
    GameObject& piece = Piece("Piece", {0.0f, 1.25f, 0.0f}, loose);
    TriggerLog& log = Area({0.0f, 1.6f, 0.0f}, {1.0f, 0.6f, 1.0f});
    for (int frame = 0; frame < 150; ++frame)
    {
        wall.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        log.GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
        world.RunFrame(STEP);
    }
    EXPECT_TRUE(piece.GetComponent<RigidBody>()->IsSleeping());
    EXPECT_EQ(physics.Stats().awakeKinematic, 0);
    EXPECT_EQ(log.entered, std::vector<std::string>{"Piece"});

    // Moved for real, the shelf carries the piece off and out of the area.
    for (int frame = 0; frame < 60; ++frame)
    {
        wall.GetTransform().Translate({0.03f, 0.0f, 0.0f});
        world.RunFrame(STEP);
    }
    EXPECT_GT(piece.GetTransform().Position().x, 0.9f);
    EXPECT_EQ(log.left, std::vector<std::string>{"Piece"});
}

TEST_F(PhysicsRestTest, SettledPieceStaysPutForABodyPassingCloseAndGivesWayToOneComingAtIt)
{
    Ground();
    RigidBodyDesc settling;
    settling.settles = true;
    GameObject& piece = world.CreateObject("Piece");
    piece.GetTransform().SetPosition({0.0f, 0.25f, 0.0f});
    auto& body = piece.AddComponent<RigidBody>(settling);
    piece.AddComponent<BoxCollider>(Vec3{0.5f});
    // A neighbour that keeps rocking keeps the pile's island awake, so the piece settles out of it.
    GameObject& rocker = world.CreateObject("Rocker");
    rocker.GetTransform().SetPosition({-0.6f, 0.25f, 0.0f});
    auto& rockerBody = rocker.AddComponent<RigidBody>(settling);
    rocker.AddComponent<BoxCollider>(Vec3{0.5f});
    auto rock = [&](int frame) {
        rockerBody.SetAngularVelocity({0.0f, frame % 20 < 10 ? 2.0f : -2.0f, 0.0f});
    };
    int frame = 0;
    for (; frame < 100; ++frame, world.RunFrame(STEP))
        rock(frame);
    ASSERT_TRUE(body.IsSleeping());

    // A long bar lying askew slides past a quarter of a metre off: its bounds cover the piece's,
    // its shape never comes near. The piece must not be set loose (it would stay awake a while).
    GameObject& bar = world.CreateObject("Bar");
    bar.GetTransform().SetPositionAndRotation({-1.0f, 0.3f, 2.0f}, math::Euler(0.0f, 45.0f, 0.0f));
    RigidBodyDesc floating;
    floating.useGravity = false;
    auto& barBody = bar.AddComponent<RigidBody>(floating);
    bar.AddComponent<BoxCollider>(Vec3{2.0f, 0.2f, 0.2f});
    barBody.SetConstraints(RigidbodyConstraints::FreezeRotation);
    const Vec3 along = math::Normalize(Vec3{1.0f, 0.0f, -1.0f});
    int woken = 0;
    for (int i = 0; i < 140; ++i, ++frame, world.RunFrame(STEP))
    {
        rock(frame);
        barBody.SetVelocity(along * 1.0f);
        if (!body.IsSleeping())
            ++woken;
    }
    EXPECT_EQ(woken, 0);

    // Driven at the piece, the bar shoves it along.
    Vec3 rest = piece.GetTransform().Position();
    const Vec3 towards = math::Normalize(Vec3{-1.0f, 0.0f, -1.0f});
    for (int i = 0; i < 40; ++i, ++frame, world.RunFrame(STEP))
    {
        rock(frame);
        barBody.SetVelocity(towards * 1.5f);
    }
    EXPECT_GT(glm::distance(piece.GetTransform().Position(), rest), 0.2f);
}
