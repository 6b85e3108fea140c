// A day must play the same on every build: nothing the physics does may hang on where its objects
// happen to lie in memory. The same pile is run twice, the second time with the heap laid out
// differently, and both runs must agree to the last bit.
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
constexpr int BALLS = 12;

// Every notification the area receives, in the order it came.
class AreaLog : public Component
{
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("+" + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> events;
};

struct Outcome
{
    std::vector<std::string> events;
    std::vector<Vec3> positions;
};

// Balls dropped into a heap over a trigger area. With `shuffleHeap` the run starts with the heap
// full of small blocks that are let go halfway through the drop, so the later balls fill those holes
// and lie in memory below the earlier ones: an order taken from addresses would come out otherwise.
Outcome RunPile(bool shuffleHeap)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    if (shuffleHeap)
    {
        for (int i = 0; i < 2000; ++i)
            blocks.push_back(std::make_unique<char[]>(static_cast<std::size_t>(32 + (i * 157) % 1024)));
    }
    World world;
    PhysicsWorld physics{world};
    GameObject& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>(Vec3{40.0f, 1.0f, 40.0f});
    GameObject& area = world.CreateObject("Area");
    area.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    area.AddComponent<BoxCollider>(Vec3{2.0f, 2.0f, 2.0f}).SetTrigger(true);
    AreaLog& log = area.AddComponent<AreaLog>();
    std::vector<GameObject*> balls;
    for (int i = 0; i < BALLS; ++i)
    {
        if (i == BALLS / 2)
            blocks.clear();
        GameObject& ball = world.CreateObject("Ball" + std::to_string(i));
        // A leaning column: the balls knock each other about as they land.
        ball.GetTransform().SetPosition({0.13f * static_cast<float>(i % 3) - 0.1f,
                                         0.6f + 1.05f * static_cast<float>(i),
                                         0.07f * static_cast<float>(i % 4)});
        ball.AddComponent<RigidBody>();
        ball.AddComponent<SphereCollider>(0.5f);
        balls.push_back(&ball);
    }
    for (int i = 0; i < 240; ++i)
        world.RunFrame(STEP);

    Outcome outcome{log.events, {}};
    for (GameObject* ball : balls)
        outcome.positions.push_back(ball->GetTransform().Position());
    return outcome;
}
} // namespace

TEST(PhysicsReplay, APileSettlesAndReportsTheSameWhereverItsObjectsLieInMemory)
{
    const Outcome plain = RunPile(false);
    const Outcome shifted = RunPile(true);
    ASSERT_FALSE(plain.events.empty()) << "the balls fall through the area";
    EXPECT_EQ(plain.events, shifted.events);
    ASSERT_EQ(plain.positions.size(), shifted.positions.size());
    for (std::size_t i = 0; i < plain.positions.size(); ++i)
    {
        SCOPED_TRACE("ball " + std::to_string(i));
        EXPECT_EQ(plain.positions[i].x, shifted.positions[i].x);
        EXPECT_EQ(plain.positions[i].y, shifted.positions[i].y);
        EXPECT_EQ(plain.positions[i].z, shifted.positions[i].z);
    }
}
