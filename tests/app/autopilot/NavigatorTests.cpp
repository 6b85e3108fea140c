// The loader's way round what stands fixed on the site: a straight run when nothing is across it,
// the shortest way round a building otherwise; moving things (rock, coins) never count.
#include <gtest/gtest.h>

#include "app/autopilot/Navigator.h"
#include "app/autopilot/SiteView.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using app::autopilot::Navigator;
using app::autopilot::SiteView;
using engine::Vec3;

namespace
{
// A small physics world to place obstacles in, with a navigator to find the way through it.
struct Yard
{
    engine::World world;
    engine::PhysicsWorld physics{world};
    Navigator navigator;

    // A collider without a rigid body stands fixed, which is what makes it an obstacle for the
    // navigator.
    void Block(Vec3 centre, Vec3 size)
    {
        engine::GameObject& block = world.CreateObject("Block");
        block.GetTransform().SetPosition(centre);
        block.AddComponent<engine::BoxCollider>(size);
    }
    // The rigid body is what sets this apart from a block: the rock can move, so it must not bend
    // the way even when it lies right across it.
    void Rock(Vec3 at)
    {
        engine::GameObject& rock = world.CreateObject("Rock");
        rock.GetTransform().SetPosition(at);
        rock.AddComponent<engine::RigidBody>(engine::RigidBodyDesc{});
        rock.AddComponent<engine::BoxCollider>(Vec3{2.0f, 2.0f, 2.0f});
    }
    // Follows the stops as a loader would, a metre at a time; false if a step crosses something fixed.
    bool Follow(Vec3 from, Vec3 goal, int steps)
    {
        world.RunFrame(1.0f / 60.0f); // the colliders take their places
        Vec3 at = from;
        // The step limit ends the walk if the navigator sends the loader back and forth without
        // arriving.
        for (int i = 0; i < steps && SiteView::GroundDistance(at, goal) > 0.5f; ++i)
        {
            const Vec3 stop = navigator.NextStop(&physics, at, goal, 0.0);
            const Vec3 run = stop - at;
            const float length = engine::math::Length(run);
            // A stop more than a metre off is approached by one metre in its direction; a nearer
            // one is reached exactly, which also avoids dividing by a length of zero.
            const Vec3 next = length > 1.0f ? at + run / length : stop;
            // The step is tested on its own, so a stop that leads through a wall is caught here
            // and not taken on trust.
            if (!Navigator::IsClear(physics, at, next))
            {
                ADD_FAILURE() << "blocked from " << at.x << "," << at.z << " to " << next.x << "," << next.z;
                return false;
            }
            at = next;
        }
        // Running out of steps also ends here, and gives false without a failure message of its
        // own.
        return SiteView::GroundDistance(at, goal) <= 0.5f;
    }
};
} // namespace

TEST(Navigator, TakesTheStraightRunOrTheWayRoundABuilding)
{
    // Both points lie on x = 0, 12 apart, so anything placed around the origin is across the
    // straight run.
    const Vec3 from{0.0f, 0.0f, -6.0f};
    const Vec3 goal{0.0f, 0.0f, 6.0f};
    {
        SCOPED_TRACE("open yard");
        Yard yard;
        yard.world.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(yard.navigator.NextStop(&yard.physics, from, goal, 0.0), goal);
    }
    {
        SCOPED_TRACE("loose rock in the way is no obstacle");
        Yard yard;
        yard.Rock({0.0f, 1.0f, 0.0f});
        // The frame has to run after the objects are placed and before the navigator is asked, or
        // the colliders would not be in position yet.
        yard.world.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(yard.navigator.NextStop(&yard.physics, from, goal, 0.0), goal);
    }
    {
        SCOPED_TRACE("a building across the way: round it");
        Yard yard;
        // Covers x from -4 to 4 and z from -1 to 1. The way round is somewhat longer than the
        // straight 12, and the 40 steps below leave room for it.
        yard.Block({0.0f, 1.5f, 0.0f}, {8.0f, 3.0f, 2.0f});
        yard.world.RunFrame(1.0f / 60.0f);
        EXPECT_NE(yard.navigator.NextStop(&yard.physics, from, goal, 0.0), goal);
        EXPECT_TRUE(yard.Follow(from, goal, 40));
    }
    {
        SCOPED_TRACE("a goal walled in all round: steer for it anyway");
        Yard yard;
        // The four walls overlap at the corners and close a ring round the goal at z = 6: the
        // front one covers z 3.5 to 4.5, the back one 7.5 to 8.5, and the sides span both.
        yard.Block({0.0f, 1.5f, 4.0f}, {8.0f, 3.0f, 1.0f});
        yard.Block({0.0f, 1.5f, 8.0f}, {8.0f, 3.0f, 1.0f});
        yard.Block({-4.0f, 1.5f, 6.0f}, {1.0f, 3.0f, 5.0f});
        yard.Block({4.0f, 1.5f, 6.0f}, {1.0f, 3.0f, 5.0f});
        yard.world.RunFrame(1.0f / 60.0f);
        // With no way in, the answer is the goal itself, so the caller still gets a direction to
        // steer in.
        EXPECT_EQ(yard.navigator.NextStop(&yard.physics, from, goal, 0.0), goal);
    }
}
