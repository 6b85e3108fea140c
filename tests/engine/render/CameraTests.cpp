/*
 * Checks the arithmetic between world points, viewport, screen pixels and rays without opening a
 * window. A helper builds a camera in a plain World with a fixed pixel size, and the tests project
 * known points, compare them with values worked out by hand, and send screen points back as rays.
 * Viewport coordinates run from 0 to 1 with y upwards, and z carries the depth in front of the
 * camera.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace
{
// The returned reference points into an object held by the world, so the world must outlive its
// use.
Camera& MakeCamera(World& world, Vec3 position, Quat rotation = math::Identity())
{
    GameObject& o = world.CreateObject("Camera");
    o.GetTransform().SetPositionAndRotation(position, rotation);
    Camera& camera = o.AddComponent<Camera>();
    // Set by hand since no renderer is there to do it. 540 by 960 gives an aspect of 0.5625, which
    // later tests rely on.
    camera.SetPixelSize({540, 960});
    return camera;
}
} // namespace

TEST(Camera, ProjectsWorldPointsWithoutAnyRenderer)
{
    World world;
    Camera& camera = MakeCamera(world, {0.0f, 0.0f, -10.0f});
    struct Case
    {
        Vec3 world;
        const char* where;
        bool right, up; // compared with the centre
        float depth;
    };
    // The camera stands at z = -10 and looks along +z, so the depth is z + 10: a point at z = 5 is
    // 15 away. Depth is measured along the view axis, not as the distance to the point.
    const Case cases[] = {
        {{2.0f, 1.0f, 0.0f}, "up right", true, true, 10.0f},
        {{-2.0f, 1.0f, 0.0f}, "up left", false, true, 10.0f},
        {{-2.0f, -3.0f, 5.0f}, "down left, farther", false, false, 15.0f},
        {{1.0f, -1.0f, -5.0f}, "down right, nearer", true, false, 5.0f},
    };
    const Vec3 centre = camera.WorldToViewportPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    for (const Case& c : cases)
    {
        const Vec3 v = camera.WorldToViewportPoint(c.world);
        EXPECT_EQ(v.x > 0.5f, c.right) << c.where;
        EXPECT_EQ(v.y > 0.5f, c.up) << c.where;
        EXPECT_NEAR(v.z, c.depth, 1e-3f) << c.where;
        const Vec3 s = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, v.x * 540.0f, 1e-2f) << c.where;
        EXPECT_NEAR(s.y, v.y * 960.0f, 1e-2f) << c.where;
    }
    EXPECT_LT(camera.WorldToViewportPoint({0.0f, 0.0f, -20.0f}).z, 0.0f) << "behind the camera";
    const Vec3 beside = camera.WorldToViewportPoint({1.0f, 0.0f, -10.0f}); // on the camera's own plane
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y)) << "never a division by zero";
}

TEST(Camera, TopOfTheFieldOfViewMeetsTheTopOfTheScreen)
{
    World world;
    Camera& camera = MakeCamera(world, Vec3(0.0f));
    camera.SetFieldOfView(60.0f);
    // Half of the 60 degree field at depth 10: tan(30°) * 10 is about 5.77, the height that should
    // touch the top edge, y = 1.
    const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
    EXPECT_NEAR(camera.WorldToViewportPoint({0.0f, halfHeight, 10.0f}).y, 1.0f, 1e-4f);
    // The field of view is vertical, so the width follows from the aspect: 5.77 * 540 / 960 is
    // about 3.25.
    const float halfWidth = halfHeight * 540.0f / 960.0f;
    EXPECT_NEAR(camera.WorldToViewportPoint({halfWidth, 0.0f, 10.0f}).x, 1.0f, 1e-4f);
}

TEST(Camera, ScreenRaysPassThroughTheProjectedPoints)
{
    World world;
    Camera& camera = MakeCamera(world, {4.0f, 12.0f, -9.0f}, math::Euler(45.0f, -20.0f, 0.0f));
    const Vec3 points[] = {{0.0f, 0.0f, 0.0f}, {3.0f, 1.5f, 2.0f}, {-4.0f, 0.0f, 6.0f}, {6.0f, 2.0f, -3.0f}};
    for (const Vec3& p : points)
    {
        const Vec3 screen = camera.WorldToScreenPoint(p);
        // The conversion to Vec2 drops the depth, so the ray must find the point from its pixel
        // position alone.
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
        const Vec3 toPoint = p - ray.origin;
        // With a unit direction, the dot product is the distance along the ray to the spot nearest
        // the point. If the ray is right, that spot is the point itself.
        const float along = glm::dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), p), 0.0f, 2e-3f) << p.x << "," << p.y << "," << p.z;
    }
    // The centre of the screen looks straight ahead.
    const Ray centre = camera.ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(glm::dot(centre.direction, camera.GetTransform().Forward()), 1.0f, 1e-4f);
}

TEST(Camera, RejectsClipPlanesThatCannotProject)
{
    World world;
    Camera& camera = MakeCamera(world, Vec3(0.0f));
    camera.SetClipPlanes(0.5f, 100.0f);
    // Both this zero near plane and the next pair, whose far plane lies before its near plane,
    // must leave 0.5 and 100 in place.
    camera.SetClipPlanes(0.0f, 10.0f);
    camera.SetClipPlanes(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 100.0f);
    camera.SetPixelSize({0, -3});
    EXPECT_GT(camera.Aspect(), 0.0f) << "a zero-sized target never divides by zero";
}
