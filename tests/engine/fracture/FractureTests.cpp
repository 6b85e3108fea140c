#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/fracture/FractureRoot.h"
#include "engine/fracture/FractureShard.h"
#include "engine/fracture/FractureSystem.h"
#include "engine/fracture/SlabCutter.h"
#include "engine/physics/Physics.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float STEP = Time::FIXED_STEP;

// A cell runs through the whole depth, so a point is inside a shard when its (x, y) lies inside
// the convex outline of the shard's hull.
bool InsideShard(const SlabShard& shard, Vec3 point, float tolerance)
{
    std::vector<Vec2> outline;
    for (Vec3 p : shard.hull)
    {
        if (p.z > 0.0f)
            outline.push_back(Vec2{p} + Vec2{shard.center});
    }
    float zHalf = shard.hull.empty() ? 0.0f : std::abs(shard.hull[0].z);
    if (std::abs(point.z) > zHalf + tolerance)
        return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        Vec2 a = outline[i];
        Vec2 b = outline[(i + 1) % outline.size()];
        Vec2 e = b - a;
        Vec2 d = Vec2{point} - a;
        if (e.x * d.y - e.y * d.x < -tolerance * glm::length(e))
            return false;
    }
    return true;
}

struct CutCase
{
    Vec3 size;
    int count;
    std::uint64_t seed;
};

const CutCase CUT_CASES[] = {
    {{4.0f, 3.0f, 1.0f}, 150, 1},
    {{6.0f, 3.0f, 1.2f}, 250, 7},
    {{2.0f, 4.0f, 0.5f}, 100, 42},
    {{1.0f, 1.0f, 1.0f}, 1, 3},
};
} // namespace

// [Slab cutter]

TEST(SlabCutter, SameSeedGivesTheSameShardsAndAnotherSeedOthers)
{
    for (const CutCase& c : CUT_CASES)
    {
        SlabCutDesc desc{.size = c.size, .pieceCount = c.count, .seed = c.seed};
        SlabCut a = SlabCutter::Cut(desc);
        SlabCut b = SlabCutter::Cut(desc);
        ASSERT_EQ(a.shards.size(), b.shards.size());
        EXPECT_EQ(static_cast<int>(a.shards.size()), c.count);
        for (std::size_t i = 0; i < a.shards.size(); ++i)
        {
            EXPECT_EQ(a.shards[i].center, b.shards[i].center);
            EXPECT_EQ(a.shards[i].hull, b.shards[i].hull);
            EXPECT_EQ(a.shards[i].mesh.positions, b.shards[i].mesh.positions);
            EXPECT_EQ(a.shards[i].mesh.indices, b.shards[i].mesh.indices);
        }
        if (c.count > 1)
        {
            desc.seed += 1;
            SlabCut other = SlabCutter::Cut(desc);
            EXPECT_NE(other.shards[0].center, a.shards[0].center);
        }
    }
}

TEST(SlabCutter, ShardsTileTheSlabWithoutGapsOrOverlaps)
{
    std::mt19937 rng(5);
    for (const CutCase& c : CUT_CASES)
    {
        SCOPED_TRACE(c.count);
        SlabCut cut = SlabCutter::Cut({.size = c.size, .pieceCount = c.count, .seed = c.seed});
        float volume = 0.0f;
        for (const SlabShard& s : cut.shards)
            volume += s.volume;
        EXPECT_NEAR(volume, c.size.x * c.size.y * c.size.z, 1e-3f * c.size.x * c.size.y * c.size.z);

        // Every point of the slab lies in exactly one shard (a little slack on shared faces).
        std::uniform_real_distribution<float> u(-0.5f, 0.5f);
        for (int i = 0; i < 400; ++i)
        {
            Vec3 p{u(rng) * c.size.x * 0.999f, u(rng) * c.size.y * 0.999f, u(rng) * c.size.z * 0.999f};
            int strict = 0, loose = 0;
            for (const SlabShard& s : cut.shards)
            {
                strict += InsideShard(s, p, -1e-4f) ? 1 : 0;
                loose += InsideShard(s, p, 1e-4f) ? 1 : 0;
            }
            EXPECT_LE(strict, 1) << "overlap at " << p.x << "," << p.y << "," << p.z;
            EXPECT_GE(loose, 1) << "gap at " << p.x << "," << p.y << "," << p.z;
        }
    }
}

TEST(SlabCutter, RenderMeshesAreClosedOutwardFacingAndInsideTheirHull)
{
    SlabCut cut = SlabCutter::Cut({.size = {4.0f, 3.0f, 1.0f}, .pieceCount = 120, .seed = 9, .bevel = 0.05f});
    for (const SlabShard& s : cut.shards)
    {
        const MeshData& m = s.mesh;
        ASSERT_FALSE(m.Empty());
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        Vec3 hullMin{1e9f}, hullMax{-1e9f};
        for (Vec3 p : s.hull)
        {
            hullMin = glm::min(hullMin, p);
            hullMax = glm::max(hullMax, p);
        }
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(m.BoundsMin(), hullMin - 1e-4f)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(m.BoundsMax(), hullMax + 1e-4f)));
        // The bevel shows: the front face is smaller than the cell.
        EXPECT_LT(m.BoundsMax().x - m.BoundsMin().x, hullMax.x - hullMin.x + 1e-4f);

        float signedVolume = 0.0f;
        for (std::size_t t = 0; t < m.indices.size(); t += 3)
        {
            Vec3 a = m.positions[m.indices[t]];
            Vec3 b = m.positions[m.indices[t + 1]];
            Vec3 c = m.positions[m.indices[t + 2]];
            Vec3 n = glm::cross(b - a, c - a);
            // Counter-clockwise from outside: the winding agrees with the stored normal, which
            // points away from the shard's centre.
            EXPECT_GT(glm::dot(n, m.normals[m.indices[t]]), 0.0f);
            EXPECT_GT(glm::dot(m.normals[m.indices[t]], (a + b + c) / 3.0f), 0.0f);
            signedVolume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        }
        // A closed mesh encloses a bit less than the cell (its edges are bevelled off).
        EXPECT_GT(signedVolume, 0.8f * s.volume);
        EXPECT_LE(signedVolume, s.volume * 1.0001f);
    }
}

TEST(SlabCutter, CacheCutsEachDescriptionOnce)
{
    SlabCutter cutter;
    auto a = cutter.CutCached({.size = {4.0f, 3.0f, 1.0f}, .pieceCount = 50, .seed = 1});
    auto b = cutter.CutCached({.size = {4.0f, 3.0f, 1.0f}, .pieceCount = 50, .seed = 1});
    auto c = cutter.CutCached({.size = {4.0f, 3.0f, 1.0f}, .pieceCount = 50, .seed = 2});
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(cutter.CachedCount(), 2u);
}

TEST(SlabCutter, BadDescriptionGivesOneWholePieceWithAWarning)
{
    SlabCut cut = SlabCutter::Cut({.size = {0.0f, 3.0f, 1.0f}, .pieceCount = 10, .seed = 1});
    EXPECT_EQ(cut.shards.size(), 1u);
    auto warnings = testsupport::LoggedWarnings();
    ASSERT_FALSE(warnings.empty());
}

// [Fracture root]

namespace
{
class FractureTest : public ::testing::Test
{
protected:
    World world;
    PhysicsWorld physics{world};
    FractureSystem fracture{world};

    void Run(float seconds)
    {
        int steps = static_cast<int>(seconds / STEP + 0.5f);
        for (int i = 0; i < steps; ++i)
            world.RunFrame(STEP);
    }

    void Ground()
    {
        GameObject& g = world.CreateObject("Ground");
        g.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        g.AddComponent<BoxCollider>(Vec3{40.0f, 1.0f, 40.0f});
    }

    FractureRoot& Wall(int pieces, Vec3 position = {0.0f, 1.5f, 0.0f}, std::uint64_t seed = 1)
    {
        GameObject& wall = world.CreateObject("Wall");
        wall.GetTransform().SetPosition(position);
        auto& root = wall.AddComponent<FractureRoot>();
        root.BuildShards(*fracture.Cut({.size = {4.0f, 3.0f, 1.0f}, .pieceCount = pieces, .seed = seed}));
        return root;
    }
};
} // namespace

TEST_F(FractureTest, ActivatingShardsOneByOneFreesExactlyThoseAndNotifiesEach)
{
    Ground();
    FractureRoot& root = Wall(30);
    ASSERT_EQ(root.AttachedShards().size(), 30u);
    std::vector<FractureShard*> shards = root.AttachedShards();
    std::vector<Vec3> start;
    for (FractureShard* s : shards)
    {
        start.push_back(s->GetTransform().Position());
        ASSERT_NE(s->GetCollider(), nullptr);
        ASSERT_TRUE(s->GetRigidBody()->IsKinematic());
    }

    std::vector<std::pair<FractureShard*, FractureRoot*>> notified;
    auto subscription = fracture.SubscribeShardActivated([&](FractureShard& shard, FractureRoot& r)
                                                         { notified.emplace_back(&shard, &r); });

    Run(1.0f); // attached shards hold, even with nothing under the upper rows
    for (std::size_t i = 0; i < shards.size(); ++i)
        EXPECT_NEAR(glm::distance(shards[i]->GetTransform().Position(), start[i]), 0.0f, 1e-5f);

    const std::size_t freed[] = {3, 17, 29};
    for (std::size_t k = 0; k < std::size(freed); ++k)
    {
        FractureShard& shard = *shards[freed[k]];
        EXPECT_TRUE(root.ActivateShard(shard));
        ASSERT_EQ(notified.size(), k + 1);
        EXPECT_EQ(notified.back().first, &shard);
        EXPECT_EQ(notified.back().second, &root);
        EXPECT_EQ(root.AttachedShards().size(), 30u - (k + 1));
        EXPECT_FALSE(shard.IsAttached());
        // As the saw does: push the freed piece out of the wall's face (its neighbours may hold it).
        shard.GetRigidBody()->AddForce({0.0f, 0.0f, -2.0f}, ForceMode::VelocityChange);
        Run(0.1f);
    }
    // A second activation, or one through the wrong root, does nothing.
    EXPECT_FALSE(root.ActivateShard(*shards[3]));
    FractureRoot& other = Wall(5, {10.0f, 1.5f, 0.0f});
    EXPECT_FALSE(other.ActivateShard(*shards[4]));
    EXPECT_EQ(notified.size(), 3u);

    Run(2.0f);
    for (std::size_t i = 0; i < shards.size(); ++i)
    {
        bool isFreed = std::find(std::begin(freed), std::end(freed), i) != std::end(freed);
        float moved = glm::distance(shards[i]->GetTransform().Position(), start[i]);
        EXPECT_EQ(isFreed, moved > 0.05f) << "shard " << i << " moved " << moved;
        EXPECT_EQ(isFreed, !shards[i]->GetRigidBody()->IsKinematic());
        EXPECT_EQ(isFreed, std::find(root.AttachedShards().begin(), root.AttachedShards().end(), shards[i]) ==
                               root.AttachedShards().end());
    }

    subscription.Release();
    EXPECT_TRUE(root.ActivateShard(*shards[0]));
    EXPECT_EQ(notified.size(), 3u);
}

TEST_F(FractureTest, DynamicModeFreesEveryShardAndFreedShardsSettleAndSleep)
{
    Ground();
    FractureRoot& root = Wall(40);
    int notified = 0;
    auto subscription = fracture.SubscribeShardActivated([&](FractureShard&, FractureRoot&) { ++notified; });
    root.SetSimulationMode(FractureSimulationMode::Dynamic);
    EXPECT_EQ(notified, 40);
    EXPECT_TRUE(root.AttachedShards().empty());

    float settledAt = -1.0f;
    for (int i = 0; i < 300 && settledAt < 0.0f; ++i)
    {
        world.RunFrame(STEP);
        bool allAsleep = std::all_of(root.AllShards().begin(), root.AllShards().end(),
                                     [](FractureShard* s) { return s->GetRigidBody()->IsSleeping(); });
        if (allAsleep)
            settledAt = static_cast<float>(i + 1) * STEP;
    }
    EXPECT_GT(settledAt, 0.3f);
    EXPECT_LT(settledAt, 5.0f);
    for (FractureShard* s : root.AllShards())
        EXPECT_GT(s->GetTransform().Position().y, -0.1f); // on the ground, not through it
}

TEST_F(FractureTest, SubscriptionsSurviveChangesWhileTheNotificationRuns)
{
    FractureRoot& root = Wall(6);
    std::vector<int> calls;
    FractureSystem::Subscription second;
    FractureSystem::Subscription late;
    FractureSystem::Subscription first = fracture.SubscribeShardActivated(
        [&](FractureShard&, FractureRoot&)
        {
            calls.push_back(1);
            second.Release(); // one handler ends another mid-notification
            if (!late.IsActive())
                late = fracture.SubscribeShardActivated([&](FractureShard&, FractureRoot&)
                                                        { calls.push_back(3); });
        });
    second = fracture.SubscribeShardActivated([&](FractureShard&, FractureRoot&) { calls.push_back(2); });

    std::vector<FractureShard*> shards = root.AttachedShards();
    root.ActivateShard(*shards[0]);
    EXPECT_EQ(calls, std::vector<int>{1});
    root.ActivateShard(*shards[1]);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST_F(FractureTest, ShardsMadeByHandAreCollectedAndTheListCanBeTrimmed)
{
    GameObject& wall = world.CreateObject("Wall");
    for (int i = 0; i < 4; ++i)
    {
        GameObject& piece = world.CreateObject("Piece", &wall.GetTransform());
        piece.AddComponent<RigidBody>(RigidBodyDesc{.isKinematic = true});
        piece.AddComponent<BoxCollider>(Vec3{0.5f});
        piece.AddComponent<FractureShard>();
    }
    auto& root = wall.AddComponent<FractureRoot>();
    ASSERT_EQ(root.AttachedShards().size(), 4u);
    EXPECT_TRUE(root.AllowsActivators());

    FractureShard* kept = root.AttachedShards()[0];
    root.RemoveAttachedShard(*kept);
    EXPECT_EQ(root.AttachedShards().size(), 3u);
    EXPECT_TRUE(kept->IsAttached()); // delisted, not freed
    root.ClearAttachedShards();
    EXPECT_TRUE(root.AttachedShards().empty());

    // A destroyed shard leaves the root's lists.
    world.DestroyImmediate(kept->Owner());
    EXPECT_EQ(root.AllShards().size(), 3u);
}
