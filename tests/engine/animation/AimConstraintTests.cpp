/*
 * Checks that AimConstraint turns a chain of joints so that an effector reaches a target, or so
 * that a lone joint faces it, within a turn limit per joint. Each test builds its own World, moves
 * the target, runs whole frames and then reads the joint transforms back. The solving happens
 * inside RunFrame, so a changed target, weight or switch shows only after the next frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/AimConstraint.h"
#include "engine/core/World.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// The angle in degrees. Rounding can push the dot product of two unit vectors slightly past 1,
// where acos gives NaN, hence the clamp.
float AngleBetween(Vec3 a, Vec3 b)
{
    return glm::degrees(
        std::acos(math::Clamp(glm::dot(math::Normalize(a), math::Normalize(b)), -1.0f, 1.0f)));
}

// Plain pointers to objects the World made: they own nothing, and they dangle once the World or
// the object is gone.
struct Arm
{
    GameObject* base;
    GameObject* shoulder;
    GameObject* elbow;
    GameObject* tip;
    GameObject* target;
    AimConstraint* ik;
};

// A two-part arm along +Z: shoulder at the origin, elbow 1 m out, tip 1 m further.
Arm MakeArm(World& world, float limitDegrees = 180.0f)
{
    Arm a;
    a.base = &world.CreateObject("boer");
    a.shoulder = &world.CreateObject("shoulder", &a.base->GetTransform());
    a.elbow = &world.CreateObject("elbow", &a.shoulder->GetTransform());
    a.elbow->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    a.tip = &world.CreateObject("tip", &a.elbow->GetTransform());
    a.tip->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    a.target = &world.CreateObject("target");
    a.ik = &a.base->AddComponent<AimConstraint>();
    // Joints go in from the root outward. The tip is only the effector and does not turn itself.
    a.ik->SetJoints({{&a.shoulder->GetTransform(), limitDegrees}, {&a.elbow->GetTransform(), limitDegrees}});
    a.ik->SetEffector(&a.tip->GetTransform());
    a.ik->SetTarget(&a.target->GetTransform());
    // With no blend time the constraint has its full effect in the first frame, which the tests
    // that run a single frame rely on.
    a.ik->SetBlendTime(0.0f);
    return a;
}
} // namespace

TEST(AimConstraint, TwoJointArmBringsItsTipOntoReachableTargets)
{
    // The arm reaches 2 m, and each goal is nearer than that: the farthest, (-0.5, -0.5, 1.5), is
    // about 1.66 m away.
    const Vec3 targets[] = {{1.0f, 0.0f, 1.0f}, {0.0f, 1.2f, 1.0f}, {-0.5f, -0.5f, 1.5f}, {0.3f, 0.2f, 0.8f}};
    for (Vec3 goal : targets)
    {
        SCOPED_TRACE(::testing::Message() << goal.x << "," << goal.y << "," << goal.z);
        World world;
        Arm arm = MakeArm(world);
        arm.target->GetTransform().SetPosition(goal);
        world.RunFrame(FRAME);
        EXPECT_LT(math::Distance(arm.tip->GetTransform().Position(), goal), 0.02f);
    }
}

TEST(AimConstraint, SingleJointAimsItsForwardAndRespectsItsLimit)
{
    struct Case
    {
        Vec3 target;
        float limit;
        float expectedTurn; // degrees away from rest
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 1.0f}, 90.0f, 45.0f},
        {{0.0f, 1.0f, 0.0f}, 90.0f, 90.0f},
        {{0.0f, 0.0f, -1.0f}, 30.0f, 30.0f}, // straight behind: stops at its limit
        {{1.0f, 0.0f, 0.0f}, 20.0f, 20.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "limit " << c.limit);
        World world;
        GameObject& arm = world.CreateObject("arm");
        GameObject& target = world.CreateObject("target");
        target.GetTransform().SetPosition(c.target);
        auto& ik = arm.AddComponent<AimConstraint>();
        // No effector is set here, so the joint's own forward axis is what gets aimed.
        ik.SetJoints({{&arm.GetTransform(), c.limit}});
        ik.SetTarget(&target.GetTransform());
        ik.SetBlendTime(0.0f);
        world.RunFrame(FRAME);
        EXPECT_NEAR(math::Angle(math::Identity(), arm.GetTransform().LocalRotation()), c.expectedTurn, 0.5f);
        // A joint held at its limit does not face the target, so the direction is checked only
        // below it; of these cases that is the 45 degree one.
        if (c.expectedTurn < c.limit)
        {
            EXPECT_LT(AngleBetween(arm.GetTransform().Forward(), c.target), 0.5f);
        }
    }
}

TEST(AimConstraint, SwitchingOffEasesBackToRestAndZeroWeightIsRest)
{
    World world;
    Arm arm = MakeArm(world);
    arm.ik->SetBlendTime(0.5f);
    arm.target->GetTransform().SetPosition({0.0f, 1.5f, 0.5f});
    // 15 frames are 0.25 s, half of the 0.5 s blend. The 30 frames after them carry it past the
    // end to full weight.
    for (int i = 0; i < 15; ++i)
        world.RunFrame(FRAME);
    EXPECT_NEAR(arm.ik->CurrentWeight(), 0.5f, 0.02f) << "eases in over its blend time";
    for (int i = 0; i < 30; ++i)
        world.RunFrame(FRAME);
    EXPECT_LT(math::Distance(arm.tip->GetTransform().Position(), {0.0f, 1.5f, 0.5f}), 0.02f);

    arm.ik->SetIkEnabled(false);
    // One frame is a thirtieth of the blend, so most of the turn must still be there. The 40
    // frames that follow outlast the rest of it.
    world.RunFrame(FRAME);
    EXPECT_GT(math::Angle(math::Identity(), arm.shoulder->GetTransform().LocalRotation()), 1.0f) << "no snap";
    for (int i = 0; i < 40; ++i)
        world.RunFrame(FRAME);
    EXPECT_EQ(arm.ik->CurrentWeight(), 0.0f);
    EXPECT_LT(math::Distance(arm.tip->GetTransform().Position(), {0.0f, 0.0f, 2.0f}), 1e-4f)
        << "back at rest";

    arm.ik->SetIkEnabled(true);
    arm.ik->SetBlendTime(0.0f);
    arm.ik->SetWeight(0.0f);
    world.RunFrame(FRAME);
    EXPECT_LT(math::Distance(arm.tip->GetTransform().Position(), {0.0f, 0.0f, 2.0f}), 1e-4f)
        << "weight 0 is rest";
}

TEST(AimConstraint, NoTargetOrAMissingJointLeavesTheArmAlone)
{
    World world;
    Arm arm = MakeArm(world);
    arm.ik->SetTarget(nullptr);
    world.RunFrame(FRAME);
    EXPECT_LT(math::Distance(arm.tip->GetTransform().Position(), {0.0f, 0.0f, 2.0f}), 1e-4f);
    arm.ik->SetTarget(&arm.target->GetTransform());
    arm.target->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    // The constraint still lists the elbow as a joint, and SetJoints is not called again. Getting
    // through the next frames without touching the destroyed elbow is the point of the test.
    world.Destroy(*arm.elbow);
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_EQ(arm.shoulder->GetTransform().ChildCount(), 0u);
}
