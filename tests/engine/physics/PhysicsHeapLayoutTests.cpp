// The same autoplay day must read the same on every run and every build. Where the allocator puts
// things decides how Bullet lays out its broadphase tree and how any list of pointers would sort,
// so an order taken from addresses (which contacts are solved first, which settled piece leaves
// its pile first) would make a day depend on whatever happened to be allocated before it. A loader
// shoving into a loose pile of crates and rock is run several times in one process, each time with
// the heap holed differently while the pile is built, and every body must come to rest on the same
// bits, with the same notifications from the area the loader drives on into.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace
{
constexpr float STEP = Time::FIXED_STEP;
constexpr int STEPS = 300;
constexpr int PUSH_STEPS = 180; // the loader drives in for this long, then stops against the pile
constexpr float LOADER_SPEED = 2.5f;

// A small generator of our own: the pile's jitter and the heap's holes come out the same anywhere.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}

    std::uint32_t Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    float Between(float low, float high)
    {
        return low + (high - low) * static_cast<float>(Next() % 10000u) / 10000.0f;
    }

private:
    std::uint32_t _state;
};

// Punches holes of assorted sizes into the heap and keeps the blocks between them, so that the
// allocations that follow are handed out at scattered addresses, in an order set by the seed.
// Seed 0 leaves the heap alone.
class HeapShuffle
{
public:
    explicit HeapShuffle(std::uint32_t seed) : _dice(seed), _active(seed != 0) {}

    void Punch(int count)
    {
        if (!_active)
            return;
        std::vector<std::unique_ptr<char[]>> loose;
        for (int i = 0; i < count; ++i)
        {
            // Mostly the sizes Bullet's tree nodes, proxies and pair arrays come in, some larger.
            std::size_t size =
                (_dice.Next() % 4u == 0u) ? 200u + _dice.Next() % 1800u : 16u + _dice.Next() % 160u;
            auto block = std::make_unique<char[]>(size);
            block[0] = static_cast<char>(i);
            (i % 2 == 0 ? _kept : loose).push_back(std::move(block));
        }
        // Let the holes go in a shuffled order: the allocator hands back the last ones first.
        for (std::size_t i = loose.size(); i > 1; --i)
            std::swap(loose[i - 1], loose[_dice.Next() % i]);
        while (!loose.empty())
            loose.pop_back();
    }

private:
    Dice _dice;
    bool _active;
    std::vector<std::unique_ptr<char[]>> _kept;
};

// Every notification the area receives, in the order it came.
class AreaLog : public Component
{
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("+" + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> events;
};

struct Pose
{
    std::string name;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

std::vector<Vec3> RockPoints(Dice& dice)
{
    std::vector<Vec3> points;
    const Vec3 half{dice.Between(0.25f, 0.45f), dice.Between(0.2f, 0.35f), dice.Between(0.25f, 0.45f)};
    for (int i = 0; i < 10; ++i)
    {
        Vec3 p{dice.Between(-1.0f, 1.0f), dice.Between(-1.0f, 1.0f), dice.Between(-1.0f, 1.0f)};
        points.push_back(math::Normalize(p) * half);
    }
    return points;
}

struct Outcome
{
    std::vector<Pose> poses;
    std::vector<std::string> events; // what the area beyond the pile heard
};

// Crates stacked three high with small gaps and a tilt, rock lumps dropped onto them, and a
// kinematic loader driving into the side of the heap and on through an area beyond it: every
// piece presses on several others, so the order their contacts are solved in shows in where
// they end up, and in which of them the area hears of, and when.
Outcome RunPile(std::uint32_t heapSeed)
{
    HeapShuffle heap{heapSeed};
    heap.Punch(3000);
    World world;
    PhysicsWorld physics{world};
    heap.Punch(500);
    GameObject& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>(Vec3{30.0f, 1.0f, 30.0f});
    GameObject& area = world.CreateObject("Area");
    area.GetTransform().SetPosition({4.4f, 1.0f, 0.8f});
    area.AddComponent<BoxCollider>(Vec3{2.0f, 2.0f, 4.0f}).SetTrigger(true);
    AreaLog& log = area.AddComponent<AreaLog>();

    Dice dice{7};
    std::vector<GameObject*> pieces;
    RigidBodyDesc crate;
    crate.settles = true;
    for (int layer = 0; layer < 3; ++layer)
    {
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
            {
                heap.Punch(40);
                GameObject& piece = world.CreateObject("Crate" + std::to_string(pieces.size()));
                piece.GetTransform().SetPositionAndRotation(
                    {0.82f * static_cast<float>(column) + dice.Between(-0.05f, 0.05f),
                     0.42f + 0.81f * static_cast<float>(layer),
                     0.82f * static_cast<float>(row) + dice.Between(-0.05f, 0.05f)},
                    math::Euler({0.0f, dice.Between(-8.0f, 8.0f), dice.Between(-2.0f, 2.0f)}));
                piece.AddComponent<RigidBody>(crate);
                piece.AddComponent<BoxCollider>(Vec3{0.8f});
                pieces.push_back(&piece);
            }
        }
    }
    RigidBodyDesc rock;
    rock.mass = 2.0f;
    rock.rollingFriction = 0.05f;
    rock.settles = true;
    for (int i = 0; i < 10; ++i)
    {
        heap.Punch(40);
        GameObject& piece = world.CreateObject("Rock" + std::to_string(i));
        piece.GetTransform().SetPositionAndRotation(
            {dice.Between(0.0f, 1.6f), 2.9f + 0.5f * static_cast<float>(i), dice.Between(0.0f, 1.6f)},
            math::Euler({dice.Between(0.0f, 90.0f), dice.Between(0.0f, 90.0f), 0.0f}));
        piece.AddComponent<RigidBody>(rock);
        piece.AddComponent<ConvexHullCollider>(RockPoints(dice));
        pieces.push_back(&piece);
    }
    heap.Punch(40);
    GameObject& loader = world.CreateObject("Loader");
    loader.GetTransform().SetPosition({-3.0f, 0.6f, 0.8f});
    RigidBodyDesc held;
    held.isKinematic = true;
    loader.AddComponent<RigidBody>(held);
    loader.AddComponent<BoxCollider>(Vec3{1.6f, 1.2f, 2.4f});

    for (int step = 0; step < STEPS; ++step)
    {
        if (step < PUSH_STEPS)
            loader.GetTransform().SetPosition(loader.GetTransform().Position() +
                                              Vec3{LOADER_SPEED * STEP, 0, 0});
        world.RunFrame(STEP);
    }

    Outcome outcome{{}, log.events};
    for (GameObject* piece : pieces)
        outcome.poses.push_back(
            {piece->Name(), piece->GetTransform().Position(), piece->GetTransform().Rotation()});
    return outcome;
}

bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(const Pose& a, const Pose& b)
{
    return SameBits(a.position.x, b.position.x) && SameBits(a.position.y, b.position.y) &&
           SameBits(a.position.z, b.position.z) && SameBits(a.rotation.x, b.rotation.x) &&
           SameBits(a.rotation.y, b.rotation.y) && SameBits(a.rotation.z, b.rotation.z) &&
           SameBits(a.rotation.w, b.rotation.w);
}
} // namespace

TEST(PhysicsHeapLayout, ALoaderShovingIntoAPileLeavesEveryPieceOnTheSameBitsWhateverTheHeapLayout)
{
    const Outcome reference = RunPile(0);

    // The loader really got into the pile: pieces were shoved along, into the area and beyond.
    int shoved = 0;
    for (const Pose& pose : reference.poses)
        shoved += pose.position.x > 2.6f ? 1 : 0;
    ASSERT_GE(shoved, 3) << "the loader missed the pile";
    ASSERT_GE(reference.events.size(), 4u) << "nothing was shoved through the area";

    for (std::uint32_t seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE("heap shuffled with seed " + std::to_string(seed));
        const Outcome shuffled = RunPile(seed);
        ASSERT_EQ(reference.poses.size(), shuffled.poses.size());
        std::string moved;
        for (std::size_t i = 0; i < reference.poses.size(); ++i)
        {
            if (!SameBits(reference.poses[i], shuffled.poses[i]))
                moved += " " + reference.poses[i].name;
        }
        EXPECT_EQ(moved, "") << "these pieces came to rest elsewhere";
        EXPECT_EQ(reference.events, shuffled.events);
    }
}
