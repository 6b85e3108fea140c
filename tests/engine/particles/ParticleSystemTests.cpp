/*
 * Steps particle emitters by hand or through the world's frames and checks how many particles
 * live, where they are and how they look. Tests start from a description whose particles neither
 * move nor die within the time simulated, then change the settings under test. Emit adds particles
 * directly, while bursts and the steady rate need a playing emitter and passing time. A count can
 * be read as the number of births unless a test shortens the lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace
{
ParticleSystem& MakeEmitter(World& world, ParticleSystemDesc desc, Vec3 position = Vec3(0.0f))
{
    GameObject& o = world.CreateObject("Emitter");
    o.GetTransform().SetPosition(position);
    return o.AddComponent<ParticleSystem>(std::move(desc));
}

// Ten seconds of life outlast the longest run made with them, 4.5 s, so counts show births alone;
// no speed and no gravity keep particles where they were born.
ParticleSystemDesc LongLived()
{
    ParticleSystemDesc d;
    d.startLifetime = {10.0f, 10.0f};
    d.duration = 5.0f;
    d.gravityModifier = 0.0f;
    d.startSpeed = {0.0f, 0.0f};
    return d;
}
} // namespace

TEST(ParticleSystem, EmitPlacesParticlesAtTheEmitterInWorldSpace)
{
    World world;
    ParticleSystem& ps = MakeEmitter(world, LongLived(), {3.0f, 1.0f, -2.0f});
    ps.Emit(4);
    ASSERT_EQ(ps.ParticleCount(), 4u);
    for (const Particle& p : ps.Particles())
        EXPECT_NEAR(glm::distance(p.position, Vec3(3.0f, 1.0f, -2.0f)), 0.0f, 1e-5f);
    // World space: moving the emitter leaves born particles where they are.
    ps.GetTransform().SetPosition(Vec3(0.0f));
    ps.Simulate(0.1f);
    EXPECT_NEAR(ps.Particles()[0].position.x, 3.0f, 1e-5f);
}

TEST(ParticleSystem, LocalSpaceParticlesFollowTheEmitter)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.simulationSpace = ParticleSimulationSpace::Local;
    ParticleSystem& ps = MakeEmitter(world, d, {1.0f, 0.0f, 0.0f});
    ps.Emit(1);
    ps.GetTransform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    // The stored position is relative to the emitter; the matrix carries the emitter's new place,
    // so the particle shows up at x = 5.
    const Vec3 world0 = Vec3(ps.SimulationToWorld() * Vec4(ps.Particles()[0].position, 1.0f));
    EXPECT_NEAR(world0.x, 5.0f, 1e-4f);
    EXPECT_EQ(ps.WorldToSimulationSpace(Vec3(5.0f, 2.0f, 0.0f)), Vec3(0.0f, 2.0f, 0.0f));
}

TEST(ParticleSystem, BurstsFireAtTheirTimesForEachCycle)
{
    struct Case
    {
        ParticleBurst burst;
        float elapsed; // seconds simulated in 1/60 s frames
        std::size_t expected;
    };
    // Equal minimum and maximum take chance out of the counts. Three cycles 0.5 s apart fire at 0,
    // 0.5 and 1.0: two have fired by 0.75 s, 2 x 2 = 4, and all three by 2 s, 6. An interval of
    // zero fires all four cycles together, 4 x 3 = 12.
    const Case cases[] = {
        {{.time = 0.0f, .cycleCount = 1, .repeatInterval = 0.1f, .minCount = 7, .maxCount = 7}, 0.02f, 7},
        {{.time = 0.5f, .cycleCount = 1, .repeatInterval = 0.1f, .minCount = 7, .maxCount = 7}, 0.45f, 0},
        {{.time = 0.5f, .cycleCount = 1, .repeatInterval = 0.1f, .minCount = 7, .maxCount = 7}, 0.55f, 7},
        {{.time = 0.0f, .cycleCount = 3, .repeatInterval = 0.5f, .minCount = 2, .maxCount = 2}, 0.75f, 4},
        {{.time = 0.0f, .cycleCount = 3, .repeatInterval = 0.5f, .minCount = 2, .maxCount = 2}, 2.0f, 6},
        {{.time = 0.0f, .cycleCount = 4, .repeatInterval = 0.0f, .minCount = 3, .maxCount = 3}, 0.02f, 12},
    };
    for (const Case& c : cases)
    {
        World world;
        ParticleSystemDesc d = LongLived();
        d.bursts = {c.burst};
        ParticleSystem& ps = MakeEmitter(world, d);
        ps.Play();
        // The small margin keeps rounding in the summed t from adding a frame: 0.45 s is 27 frames
        // and has to stop short of the burst at 0.5.
        for (float t = 0.0f; t < c.elapsed - 1e-4f; t += 1.0f / 60.0f)
            ps.Simulate(1.0f / 60.0f);
        EXPECT_EQ(ps.ParticleCount(), c.expected)
            << "burst at " << c.burst.time << " x" << c.burst.cycleCount << " after " << c.elapsed << " s";
    }
}

TEST(ParticleSystem, LoopingRepeatsBurstsEachCycleAndStopEndsEmission)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.duration = 1.0f;
    d.looping = true;
    d.bursts = {{.time = 0.1f, .cycleCount = 1, .minCount = 5, .maxCount = 5}};
    ParticleSystem& ps = MakeEmitter(world, d);
    ps.Play();
    for (int i = 0; i < 150; ++i) // 2.5 s: bursts at 0.1, 1.1 and 2.1
        ps.Simulate(1.0f / 60.0f);
    EXPECT_EQ(ps.ParticleCount(), 15u);
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "live particles keep a stopped emitter playing";
    // Two more seconds would bring the bursts at 3.1 and 4.1 if the emitter were still looping, so
    // an unchanged count shows that it has stopped.
    for (int i = 0; i < 120; ++i)
        ps.Simulate(1.0f / 60.0f);
    EXPECT_EQ(ps.ParticleCount(), 15u);
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, ParticlesDieAfterTheirLifetimeAndAPlainCycleEnds)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.startLifetime = {0.5f, 1.0f};
    d.duration = 0.2f;
    d.bursts = {{.time = 0.0f, .minCount = 50, .maxCount = 50}};
    ParticleSystem& ps = MakeEmitter(world, d);
    EXPECT_FLOAT_EQ(ps.MaxLifetime(), 1.0f);
    ps.Play();
    ps.Simulate(0.01f);
    ASSERT_EQ(ps.ParticleCount(), 50u);
    for (const Particle& p : ps.Particles())
    {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    // 0.61 s in all: particles that drew a shorter lifetime are gone, and with 50 spread between
    // 0.5 and 1 s some are expected to be among them.
    ps.Simulate(0.6f);
    EXPECT_LT(ps.ParticleCount(), 50u);
    EXPECT_FALSE(ps.IsEmitting()) << "a cycle that does not loop ends after its duration";
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, GravityAndSpeedMoveParticles)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.gravityModifier = 1.0f;
    ParticleSystem& ps = MakeEmitter(world, d, {0.0f, 10.0f, 0.0f});
    ps.Emit(1);
    for (int i = 0; i < 60; ++i)
        ps.Simulate(1.0f / 60.0f);
    // Semi-implicit Euler over one second falls a little more than g/2.
    EXPECT_NEAR(ps.Particles()[0].position.y, 10.0f - 0.5f * ParticleSystem::GRAVITY, 0.15f);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -ParticleSystem::GRAVITY, 1e-3f);
}

TEST(ParticleSystem, ShapesSpreadWhereTheyShould)
{
    struct Case
    {
        ParticleShape shape;
        float maxOffset;  // metres from the emitter at birth
        float minForward; // least cosine between velocity and forward (+Z)
    };
    // A least cosine of -1 accepts every direction, so only the cone's direction is really tested:
    // within 25 degrees of forward.
    const Case cases[] = {
        {ParticleShape::Point, 1e-5f, -1.0f},
        {ParticleShape::Sphere, 0.5f + 1e-4f, -1.0f},
        {ParticleShape::Cone, 0.5f + 1e-4f, std::cos(glm::radians(25.0f)) - 1e-4f},
    };
    for (const Case& c : cases)
    {
        World world;
        ParticleSystemDesc d = LongLived();
        d.shape = c.shape;
        d.startSpeed = {2.0f, 2.0f};
        ParticleSystem& ps = MakeEmitter(world, d);
        ps.Emit(200);
        for (const Particle& p : ps.Particles())
        {
            EXPECT_LE(glm::length(p.position), c.maxOffset);
            EXPECT_GE(glm::dot(math::Normalize(p.velocity), math::FORWARD), c.minForward);
            EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
        }
    }
}

TEST(ParticleSystem, SizeAndColourChangeOverLifetime)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.startLifetime = {2.0f, 2.0f};
    d.startSize = {0.4f, 0.4f};
    d.sizeStart = 1.0f;
    d.sizeEnd = 0.0f;
    d.colorStart = {1.0f, 0.0f, 0.0f, 1.0f};
    d.colorEnd = {0.0f, 0.0f, 1.0f, 0.0f};
    ParticleSystem& ps = MakeEmitter(world, d);
    ps.Emit(1);
    ps.Simulate(1.0f);
    const Particle& p = ps.Particles()[0];
    // One second of two is half way: the size factor is 0.5 and 0.4 x 0.5 = 0.2.
    EXPECT_NEAR(ps.CurrentSize(p), 0.2f, 1e-5f);
    const Color c = ps.CurrentColor(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
}

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximum)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.maxParticles = 30;
    ParticleSystem& ps = MakeEmitter(world, d);
    ps.Emit(100);
    EXPECT_EQ(ps.ParticleCount(), 30u);
}

TEST(ParticleSystem, RunsOnTheWorldFrameWhenPlayOnAwake)
{
    World world;
    ParticleSystemDesc d = LongLived();
    d.playOnAwake = true;
    d.rateOverTime = 30.0f;
    ParticleSystem& ps = MakeEmitter(world, d);
    for (int i = 0; i < 60; ++i)
        world.RunFrame(1.0f / 60.0f);
    // 30 per second is half a particle per frame, so the fraction has to carry over between
    // frames; the tolerance allows for one particle more or less.
    EXPECT_NEAR(static_cast<float>(ps.ParticleCount()), 30.0f, 1.0f);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST(ParticleSystem, SameSeedReplaysTheSameParticles)
{
    auto positions = []
    {
        World world(WorldDesc{.seed = 42});
        ParticleSystemDesc d = LongLived();
        // A sphere gives random birth places. With a point and no speed every position would be
        // the same and the comparison would prove nothing about the seed.
        d.shape = ParticleShape::Sphere;
        ParticleSystem& ps = MakeEmitter(world, d);
        world.RunFrame(1.0f / 60.0f);
        ps.Emit(5);
        std::vector<Vec3> out;
        for (const Particle& p : ps.Particles())
            out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(), positions());
}
