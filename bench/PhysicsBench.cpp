// A quarry day's physics at its busiest: 16 walls of 200 held shards, 300 loose pieces resting on
// the ground and 40 moving bodies (trucks, flying coins). One step of our physics world (sync,
// step, write-back, trigger delivery) against a bare Bullet world holding the same bodies with
// the same settings. Compare the two medians: ours should stay within 1.2 times bare Bullet.
//
//   build/<dir>/bench/bench_PhysicsBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/fracture/SlabCutter.h"
#include "engine/physics/Physics.h"

// Bullet's process-wide sleep delay, declared here so that BareScene can set it. It is not a
// setting of one world.
extern btScalar gDeactivationTime;

namespace
{
using namespace engine;

constexpr float STEP = Time::FIXED_STEP;
constexpr int WALLS = 16;
constexpr int WALL_PIECES = 200;
constexpr int LOOSE = 300;
constexpr int MOVERS = 40;
constexpr float WARM_UP = 4.0f; // seconds: the loose pieces fall asleep

// Both scenes cut from these same descriptions, seed included, so they hold matching shards.
// Change a value here and both sides follow.
const SlabCutDesc WALL_CUT{.size = {4.0f, 3.0f, 1.0f}, .pieceCount = WALL_PIECES, .seed = 11};
const SlabCutDesc LOOSE_CUT{.size = {6.0f, 5.0f, 0.3f}, .pieceCount = LOOSE, .seed = 5};

// Walls stand one behind another, 3 apart, from z 4 to z 49, which keeps them all on the ground
// that spans z -10 to 70.
Vec3 WallPosition(int w)
{
    return {0.0f, 1.5f, 4.0f + 3.0f * static_cast<float>(w)};
}

// Loose pieces lie flat in a field beside the walls, a little apart.
Vec3 LoosePosition(int i)
{
    // Twenty pieces to a row makes 15 rows. Piece 45 is in row 2, column 5, at x -26 and z 5.6.
    return {-30.0f + 0.8f * static_cast<float>(i % 20), 0.4f, 4.0f + 0.8f * static_cast<float>(i / 20)};
}

// A quarter turn about x brings the slab's thin 0.3 side upright, so each piece lies flat.
Quat LooseRotation()
{
    return math::Euler(90.0f, 0.0f, 0.0f);
}

// Eight to a row, five rows, from x 10 to 24, clear of the walls around x 0. A height of 0.3 is
// half the box, so movers start resting on the ground.
Vec3 MoverStart(int i)
{
    return {10.0f + 2.0f * static_cast<float>(i % 8), 0.3f, 4.0f + 3.0f * static_cast<float>(i / 8)};
}

// The velocity has a constant length of 3 and turns by 0.05 radians a step, a full circle in about
// 126 steps. Adding i to the angle sends the movers in different directions. It depends only on i
// and step, so both scenes are driven alike.
Vec3 MoverVelocity(int i, int step)
{
    float a = 0.05f * static_cast<float>(step) + static_cast<float>(i);
    return {3.0f * std::cos(a), 0.0f, 3.0f * std::sin(a)};
}

// The single source of world settings for both scenes. A setting changed anywhere else would make
// the comparison uneven.
PhysicsWorldDesc WorldDesc()
{
    return {};
}

// [Our world]
struct QuarryScene
{
    // The world comes first because physics and fracture are built on it, and members are
    // destroyed in reverse order.
    World world;
    PhysicsWorld physics{world, WorldDesc()};
    FractureSystem fracture{world};
    std::vector<RigidBody*> movers;
    int step = 0;

    QuarryScene()
    {
        GameObject& ground = world.CreateObject("Ground");
        ground.GetTransform().SetPosition({0.0f, -0.5f, 30.0f});
        ground.AddComponent<BoxCollider>(Vec3{80.0f, 1.0f, 80.0f});

        // One cut serves all 16 walls, which gives 3,200 held shards.
        auto wallCut = fracture.Cut(WALL_CUT);
        for (int w = 0; w < WALLS; ++w)
        {
            GameObject& wall = world.CreateObject("Wall");
            wall.GetTransform().SetPosition(WallPosition(w));
            wall.AddComponent<FractureRoot>().BuildShards(*wallCut);
        }
        auto looseCut = fracture.Cut(LOOSE_CUT);
        FractureRootDesc rock;
        for (int i = 0; i < LOOSE; ++i)
        {
            GameObject& piece = world.CreateObject("Piece");
            piece.GetTransform().SetPositionAndRotation(LoosePosition(i), LooseRotation());
            // Friction, drag and sleep limits come from the FractureRootDesc defaults, which
            // BareScene reads too.
            RigidBodyDesc body{.mass = 20.0f,
                               .drag = rock.drag,
                               .angularDrag = rock.angularDrag,
                               .sleepLinearSpeed = rock.sleepLinearSpeed,
                               .sleepAngularSpeed = rock.sleepAngularSpeed,
                               .friction = rock.friction,
                               .rollingFriction = rock.rollingFriction,
                               .settles = true};
            piece.AddComponent<RigidBody>(body);
            piece.AddComponent<ConvexHullCollider>(looseCut->shards[i].hull);
        }
        for (int i = 0; i < MOVERS; ++i)
        {
            GameObject& mover = world.CreateObject("Mover");
            mover.GetTransform().SetPosition(MoverStart(i));
            movers.push_back(&mover.AddComponent<RigidBody>(RigidBodyDesc{.mass = 50.0f}));
            mover.AddComponent<BoxCollider>(Vec3{0.6f});
        }
        // Warming up through Step itself means the movers are already circling when timing starts,
        // and the step count simply carries on.
        for (int i = 0; i < static_cast<int>(WARM_UP / STEP); ++i)
            Step();
    }

    void Step()
    {
        for (int i = 0; i < MOVERS; ++i)
        {
            Vec3 v = MoverVelocity(i, step);
            // Only the horizontal motion is driven. The vertical speed is kept, so gravity and
            // ground contact still act on the mover.
            v.y = movers[i]->Velocity().y;
            movers[i]->SetVelocity(v);
        }
        world.RunFrame(STEP);
        ++step;
    }
};

// [Bare Bullet]
struct BareScene
{
    // The Bullet world keeps pointers to the four objects above it, so they must be declared
    // before it and thus be destroyed after it. Shapes and bodies come later and die first, which
    // is why the destructor has to detach the bodies.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> movers;
    int step = 0;

    static btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }

    // Creates a body, adds it to the world and keeps ownership of it. The shape must already be
    // owned by shapes, as Bullet only points to it. Mass zero leaves the inertia at zero and makes
    // the body immovable by forces. There is no motion state, so the start transform comes from
    // info.
    btRigidBody& Add(btCollisionShape* shape, float mass, Vec3 position, Quat rotation, bool kinematic)
    {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform =
            btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), Bt(position));
        auto body = std::make_unique<btRigidBody>(info);
        // Flagged before joining the world, because Bullet reads the collision flags when a body
        // is added.
        if (kinematic)
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        // The reference stays good as bodies grows, since the vector holds pointers and the bodies
        // themselves do not move.
        return *bodies.back();
    }

    // Points are added without refreshing the bounding box each time, so recalcLocalAabb must run
    // once after the last point and the margin are in. Each call makes a new shape, even for a
    // shard that was cut only once.
    btCollisionShape* Hull(const std::vector<Vec3>& points)
    {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 p : points)
            hull->addPoint(Bt(p), false);
        hull->setMargin(0.005f);
        hull->recalcLocalAabb();
        shapes.push_back(std::move(hull));
        return shapes.back().get();
    }

    BareScene()
    {
        PhysicsWorldDesc desc = WorldDesc();
        world.setGravity(Bt(desc.gravity));
        world.getSolverInfo().m_numIterations = desc.solverIterations;
        // Bullet then refreshes bounding boxes only for active bodies, so sleeping pieces cost
        // less per step.
        world.setForceUpdateAllAabbs(false);
        // Set before the warm-up below, which relies on this delay for the loose pieces to fall
        // asleep.
        gDeactivationTime = desc.sleepDelay;

        // Bullet boxes take half sizes, so this is the same 80 by 1 by 80 ground as in
        // QuarryScene, with its top at y 0.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(40.0f, 0.5f, 40.0f)));
        Add(shapes.back().get(), 0.0f, {0.0f, -0.5f, 30.0f}, math::Identity(), false);

        SlabCut wallCut = SlabCutter::Cut(WALL_CUT);
        for (int w = 0; w < WALLS; ++w)
        {
            // Each held shard is its own massless kinematic body, so its centre within the wall is
            // added to the wall's position.
            for (const SlabShard& shard : wallCut.shards)
                Add(Hull(shard.hull), 0.0f, WallPosition(w) + shard.center, math::Identity(), true);
        }
        SlabCut looseCut = SlabCutter::Cut(LOOSE_CUT);
        FractureRootDesc rock;
        for (int i = 0; i < LOOSE; ++i)
        {
            btRigidBody& body =
                Add(Hull(looseCut.shards[i].hull), 20.0f, LoosePosition(i), LooseRotation(), false);
            // Bullet scales velocity by (1 - damping) to the power of the time step, so this
            // conversion gives a decay of exp(-drag * time). A drag of 0.5 becomes a damping of
            // about 0.39 and leaves about 61% of the speed after one second.
            body.setDamping(1.0f - std::exp(-rock.drag), 1.0f - std::exp(-rock.angularDrag));
            body.setSleepingThresholds(rock.sleepLinearSpeed, rock.sleepAngularSpeed);
            body.setFriction(rock.friction);
            body.setRollingFriction(rock.rollingFriction);
        }
        // Half sizes again, matching the 0.6 box. All 40 movers share this one shape.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f)));
        btCollisionShape* box = shapes.back().get();
        for (int i = 0; i < MOVERS; ++i)
            movers.push_back(&Add(box, 50.0f, MoverStart(i), math::Identity(), false));
        for (int i = 0; i < static_cast<int>(WARM_UP / STEP); ++i)
            Step();
    }

    // Bodies are destroyed before the world, whose own destructor walks the objects still in it.
    // Without this it would touch freed bodies.
    ~BareScene()
    {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    void Step()
    {
        for (int i = 0; i < MOVERS; ++i)
        {
            Vec3 v = MoverVelocity(i, step);
            btRigidBody& body = *movers[i];
            body.setLinearVelocity(btVector3(v.x, body.getLinearVelocity().y(), v.z));
            // Setting a velocity does not wake a sleeping Bullet body, so each mover is woken
            // explicitly.
            body.activate(true);
        }
        // Zero substeps makes Bullet advance exactly one step of the given length, with no
        // leftover time carried over or interpolated.
        world.stepSimulation(STEP, 0, STEP);
        ++step;
    }
};

void BM_QuarrySceneStep(benchmark::State& state)
{
    // Building and warming up happen before the loop, so they are not timed.
    QuarryScene scene;
    std::size_t allocations = 0;
    std::int64_t steps = 0;
    for (auto _ : state)
    {
        std::size_t before = bench::AllocationCounter::Count();
        scene.Step();
        allocations += bench::AllocationCounter::Count() - before;
        ++steps;
    }
    PhysicsStats stats = scene.physics.Stats();
    state.counters["bodies"] = stats.bodies;
    state.counters["awake"] = stats.awakeBodies;
    state.counters["awake_kinematic"] = stats.awakeKinematic;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_QuarrySceneStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareBulletStep(benchmark::State& state)
{
    BareScene scene;
    for (auto _ : state)
        scene.Step();
    int awake = 0;
    for (auto& body : scene.bodies)
        awake += !body->isStaticOrKinematicObject() && body->isActive() ? 1 : 0;
    state.counters["bodies"] = static_cast<double>(scene.bodies.size());
    state.counters["awake"] = awake;
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
