// The site's colliders: a loader-sized body driven into every edge of the yard and the corridor
// stops at the edge, and driven to every place a player works at, it gets there.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/SiteLayout.h"
#include "content/scenes/SiteScenes.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/config/LevelSettings.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
using engine::Vec3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float DRIVE_SPEED = 7.0f;        // a little over the loader's top speed
constexpr float LOADER_HALF_LENGTH = 1.3f; // the body below is 2.6 m long and 1.8 m wide
constexpr float LOADER_HEIGHT = 1.4f;

struct Site
{
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::RigidBody* loader = nullptr;
    Vec3 heading{0.0f};
    Vec3 target{0.0f};
    bool steerToTarget = false;

    explicit Site(const char* staticScene, const char* levelScene)
    {
        SiteScenes::Register(world, game::LevelSettings::LoadBuiltIn());
        EXPECT_TRUE(world.Scenes().LoadNow(staticScene, engine::LoadSceneMode::Single));
        EXPECT_TRUE(world.Scenes().LoadNow(levelScene, engine::LoadSceneMode::Additive));
        world.AddPhaseCallback(engine::Phase::PreSimulate, [this] { Steer(); });
    }

    void PlaceLoader(Vec3 at)
    {
        engine::GameObject& body = world.CreateObject("Loader");
        body.GetTransform().SetPosition({at.x, LOADER_HEIGHT * 0.5f + 0.02f, at.z});
        engine::RigidBodyDesc desc;
        desc.mass = 900.0f;
        desc.friction = 0.2f;
        loader = &body.AddComponent<engine::RigidBody>(desc);
        loader->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        body.AddComponent<engine::BoxCollider>(Vec3(1.8f, LOADER_HEIGHT, 2.0f * LOADER_HALF_LENGTH));
        world.RunFrame(FRAME);
    }

    // Holds the wheels' speed along the heading (or toward the target) every physics step.
    void Steer()
    {
        if (!loader)
            return;
        Vec3 direction = heading;
        if (steerToTarget)
        {
            Vec3 to = target - loader->Position();
            to.y = 0.0f;
            const float distance = glm::length(to);
            direction = distance > 0.3f ? to / distance : Vec3(0.0f);
        }
        const Vec3 v = loader->Velocity();
        loader->SetVelocity({direction.x * DRIVE_SPEED, v.y, direction.z * DRIVE_SPEED});
    }

    void Drive(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += FRAME)
            world.RunFrame(FRAME);
    }
    Vec3 Where() const { return loader->Position(); }
};

struct EdgeCase
{
    const char* name;
    Vec3 start;
    Vec3 heading;
};

// Every way off the site: the three fences, both sides of the gate, the mountain's foot on either
// side of the corridor, the corridor's walls and its end, and the four corners.
const EdgeCase EDGES[] = {
    {"LeftFence", {0.0f, 0.0f, -5.0f}, {-1.0f, 0.0f, 0.0f}},
    {"RightFence", {0.0f, 0.0f, -5.0f}, {1.0f, 0.0f, 0.0f}},
    {"NearFence", {-4.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}},
    {"NearFenceRightOfTheGate", {8.8f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}},
    {"ThroughTheGate", {5.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -1.0f}},
    {"NearLeftCorner", {-2.0f, 0.0f, -6.0f}, {-0.7071f, 0.0f, -0.7071f}},
    {"NearRightCorner", {2.0f, 0.0f, -6.0f}, {0.7071f, 0.0f, -0.7071f}},
    {"MountainFootLeft", {-4.2f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}},
    {"MountainFootRight", {9.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f}},
    {"FarLeftCorner", {-3.0f, 0.0f, 3.0f}, {-0.7071f, 0.0f, 0.7071f}},
    {"FarRightCorner", {3.0f, 0.0f, 3.0f}, {0.7071f, 0.0f, 0.7071f}},
    {"CorridorEnd", {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 1.0f}},
    {"CorridorLeftWall", {0.0f, 0.0f, 24.0f}, {-1.0f, 0.0f, 0.0f}},
    {"CorridorRightWall", {0.0f, 0.0f, 30.0f}, {1.0f, 0.0f, 0.0f}},
};

bool InsideSite(Vec3 p, const SiteLayout& layout)
{
    if (std::fabs(p.x) > layout.halfWidth || p.z < layout.nearEdge || p.z > layout.corridorEnd)
        return false;
    return p.z <= layout.mountainFront || std::fabs(p.x) <= layout.corridorHalfWidth;
}

// Every day's site: the tutorial's and each environment's.
struct DaySite
{
    const char* staticScene;
    const char* levelScene;
};
const DaySite DAY_SITES[] = {
    {"Static_Desert", "Level_Tutorial"},
    {"Static_Desert", "Level_Desert"},
    {"Static_Winter", "Level_Winter"},
};

std::string DayName(const ::testing::TestParamInfo<DaySite>& day)
{
    return day.param.levelScene;
}

class SiteEdges : public ::testing::TestWithParam<DaySite>
{
};

TEST_P(SiteEdges, ALoaderDrivenIntoEveryEdgeStopsThere)
{
    const SiteLayout& layout = SiteLayout::Standard();
    for (const EdgeCase& edge : EDGES)
    {
        SCOPED_TRACE(edge.name);
        Site site(GetParam().staticScene, GetParam().levelScene);
        site.PlaceLoader(edge.start);
        site.heading = edge.heading;
        site.Drive(6.0f); // long enough to cross the whole site
        const Vec3 end = site.Where();
        EXPECT_TRUE(InsideSite(end, layout)) << "ended at " << end.x << ", " << end.z;
        // It was stopped by the edge, not short of it: it went most of the way there.
        EXPECT_GT(glm::length(end - edge.start), 2.0f);
        EXPECT_LT(std::fabs(glm::dot(site.loader->Velocity(), edge.heading)), 1.0f) << "still moving out";
        EXPECT_GT(end.y, 0.0f) << "fell through the ground";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, SiteEdges, ::testing::ValuesIn(DAY_SITES), DayName);

struct WorkPlace
{
    const char* name;
    Vec3 target;
    Vec3 via{0.0f}; // a turn on the way, when the straight line passes a building
    bool hasVia = false;
};

// Where a player drives during a day, each reached from where the loader starts.
const WorkPlace WORK_PLACES[] = {
    {"DrillPad", {0.0f, 0.0f, 6.5f}},
    {"ConverterHopper", {-6.8f, 0.0f, 5.2f}, {-3.0f, 0.0f, 5.2f}, true},
    {"CoinTray", {-1.6f, 0.0f, 1.5f}},
    {"RefuelingDoor", {4.0f, 0.0f, 1.5f}},
    {"BarrelStack", {4.4f, 0.0f, -1.8f}},
    {"DrillUpgrade", {3.6f, 0.0f, 5.0f}},
    {"TruckUpgrade", {-4.0f, 0.0f, -3.5f}},
    {"RefuelingUpgrade", {4.0f, 0.0f, -3.5f}},
    {"MineUpgrade", {8.0f, 0.0f, 5.3f}, {4.0f, 0.0f, 5.3f}, true},
    {"OfferArea", {5.0f, 0.0f, -8.5f}},
    {"InsideTheGate", {5.0f, 0.0f, -10.0f}},
    {"FirstWall", {0.0f, 0.0f, 12.5f}},
};

class SiteWorkPlaces : public ::testing::TestWithParam<DaySite>
{
};

TEST_P(SiteWorkPlaces, TheLoaderReachesEveryPlaceAPlayerDrivesTo)
{
    const SiteLayout& layout = SiteLayout::Standard();
    for (const WorkPlace& place : WORK_PLACES)
    {
        SCOPED_TRACE(place.name);
        Site site(GetParam().staticScene, GetParam().levelScene);
        site.PlaceLoader(layout.playerSpawn.position);
        site.steerToTarget = true;
        if (place.hasVia)
        {
            site.target = place.via;
            site.Drive(3.0f);
        }
        site.target = place.target;
        site.Drive(4.0f);
        const Vec3 end = site.Where();
        EXPECT_LT(glm::length(Vec3(end.x - place.target.x, 0.0f, end.z - place.target.z)), 0.8f)
            << "stuck at " << end.x << ", " << end.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Days, SiteWorkPlaces, ::testing::ValuesIn(DAY_SITES), DayName);

struct WiggleCase
{
    const char* name;
    Vec3 start;
    float facing; // degrees about Y: the driver swings the stick 60 degrees either side of it
};

// Where a driver grinds along an edge, swinging the stick from side to side.
const WiggleCase WIGGLES[] = {
    {"RightFenceIntoTheMountainCorner", {9.0f, 0.0f, 4.0f}, 0.0f},
    {"MountainFootLeft", {-4.2f, 0.0f, 5.0f}, 0.0f},
    {"CorridorLeftWall", {0.0f, 0.0f, 24.0f}, -90.0f},
    {"NearFenceRightOfTheGate", {8.8f, 0.0f, -5.0f}, 180.0f},
};

// The loader as it is built: its box sits on the ground and it is turned by code, not by its
// tyres. Turned while pressed into a wall low down, it must be pushed back onto the yard, not
// under the wall and through the floor.
TEST(SiteEdgeGrinding, ALoaderTurningWhilePressedIntoAnEdgeStaysOnTheSite)
{
    const SiteLayout& layout = SiteLayout::Standard();
    for (const WiggleCase& wiggle : WIGGLES)
    {
        SCOPED_TRACE(wiggle.name);
        Site site("Static_Desert", "Level_Desert");
        engine::GameObject& truck = site.world.CreateObject("Truck");
        truck.GetTransform().SetPosition({wiggle.start.x, 0.05f, wiggle.start.z});
        engine::RigidBodyDesc desc;
        desc.mass = 900.0f;
        desc.drag = 0.0f;
        desc.friction = 0.9f;
        auto& body = truck.AddComponent<engine::RigidBody>(desc);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        truck.AddComponent<engine::BoxCollider>(Vec3{1.7f, 1.1f, 3.0f}).SetCenter({0.0f, 0.55f, 0.0f});
        float lowest = 0.0f;
        bool left = false;
        for (int frame = 0; frame < 60 * 12; ++frame)
        {
            const float yaw = wiggle.facing + ((frame / 40) % 2 ? 60.0f : -60.0f);
            const engine::Quat turn = engine::math::Nlerp(truck.GetTransform().Rotation(),
                                                          engine::math::Euler(0.0f, yaw, 0.0f), 0.05f);
            truck.GetTransform().SetRotation(turn);
            const Vec3 forward = turn * Vec3{0.0f, 0.0f, 1.0f};
            const Vec3 v = body.Velocity();
            body.SetVelocity({forward.x * 6.0f, v.y, forward.z * 6.0f});
            site.world.RunFrame(FRAME);
            const Vec3 at = truck.GetTransform().Position();
            lowest = std::min(lowest, at.y);
            left = left || !InsideSite(at, layout);
        }
        const Vec3 end = truck.GetTransform().Position();
        EXPECT_FALSE(left) << "ended at " << end.x << ", " << end.y << ", " << end.z;
        EXPECT_GT(lowest, -0.1f) << "sank into the ground";
    }
}
} // namespace
} // namespace content
