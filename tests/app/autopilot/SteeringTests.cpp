// Steering the loader with the finger: the slide from the press point says where to go, the
// finger lifts on arrival, and a loader that stops getting closer is sent round the obstacle.
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/Steering.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;
using app::autopilot::Finger;
using app::autopilot::ScreenProbe;
using app::autopilot::Steering;

namespace
{
struct SteeringScene : UiScene
{
    engine::input::InputSystem input{world};
    Finger finger{input};
    ScreenProbe probe{world};
    Steering steering{finger, probe};

    // The finger's slide from its press, as a direction.
    Vec2 Slide() const { return finger.Position() - finger.PressPosition(); }
    void Frame() { finger.BeginFrame(); }
};

const Vec3 TRUCK{0.0f, 0.0f, 0.0f};
} // namespace

TEST(Steering, TheSlideFollowsTheGroundDirectionInViewportUnits)
{
    const Vec2 screen{540.0f, 960.0f};
    struct Case
    {
        const char* name;
        Vec2 ground;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"world x is the screen's x", {3.0f, 0.0f}, {54.0f, 0.0f}},
        {"world z is the screen's y", {0.0f, -8.0f}, {0.0f, -96.0f}},
        {"each axis scales with its own side", {1.0f, 1.0f}, {0.70710678f * 54.0f, 0.70710678f * 96.0f}},
        {"no direction, no slide", {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Vec2 offset = Steering::FingerOffset(c.ground, screen, 0.1f);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-3f);
    }
}

TEST(Steering, PressesOnOpenGroundSlidesTowardTheGoalAndLiftsOnArrival)
{
    SteeringScene scene;
    scene.Frame();
    EXPECT_FALSE(scene.steering.DriveTo(TRUCK, {10.0f, 0.0f, 10.0f}, 1.0f));
    ASSERT_TRUE(scene.finger.IsDown());
    const Vec2 far = scene.Slide();
    EXPECT_GT(far.x, 0.0f);
    EXPECT_GT(far.y, 0.0f);

    // Close to the goal the finger creeps: a shorter slide.
    scene.Frame();
    EXPECT_FALSE(scene.steering.DriveTo({9.0f, 0.0f, 9.5f}, {10.0f, 0.0f, 10.0f}, 1.0f));
    EXPECT_LT(engine::math::Length(Vec3(scene.Slide(), 0.0f)), engine::math::Length(Vec3(far, 0.0f)));

    scene.Frame();
    EXPECT_TRUE(scene.steering.DriveTo({9.6f, 0.0f, 10.2f}, {10.0f, 0.0f, 10.0f}, 1.0f));
    EXPECT_FALSE(scene.finger.IsDown());
}

TEST(Steering, ALoaderThatStopsGettingCloserGoesSidewaysForAWhile)
{
    SteeringScene scene;
    const Vec3 goal{0.0f, 0.0f, 20.0f}; // straight up the screen
    for (int frame = 0; frame < Steering::STALL_FRAMES; ++frame)
    {
        scene.Frame();
        scene.steering.DriveTo(TRUCK, goal, 1.0f); // the loader never moves
        ASSERT_NEAR(scene.Slide().x, 0.0f, 1e-3f) << "frame " << frame;
    }
    scene.Frame();
    scene.steering.DriveTo(TRUCK, goal, 1.0f);
    EXPECT_GT(std::abs(scene.Slide().x), 10.0f);
    EXPECT_NEAR(scene.Slide().y, 0.0f, 1e-3f);

    for (int frame = 1; frame < Steering::DETOUR_FRAMES; ++frame)
    {
        scene.Frame();
        scene.steering.DriveTo(TRUCK, goal, 1.0f);
    }
    scene.Frame();
    scene.steering.DriveTo(TRUCK, goal, 1.0f);
    EXPECT_NEAR(scene.Slide().x, 0.0f, 1e-3f); // back on course
}
