#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "tests/TestSupport.h"

using namespace engine;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// Records its life cycle, and counts the frames of a task bound to its object.
class Probe : public Component
{
public:
    Probe(std::vector<std::string>& log, std::string name, int& taskFrames)
        : _log(log), _name(std::move(name)), _taskFrames(taskFrames)
    {
        SetTicking(Tick::Frame | Tick::Step);
    }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override
    {
        Write("Start");
        CountFrames().Forget();
    }
    void Update() override { _updated = true; }
    void FixedUpdate() override { _stepped = true; }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override
    {
        Write(std::string("OnDestroy") + (_updated && _stepped ? " after ticking" : ""));
    }

private:
    void Write(const std::string& what) { _log.push_back(_name + "." + what); }
    Task<> CountFrames()
    {
        while (true)
        {
            co_await GetWorld().Tasks().NextFrame(DestroyToken());
            ++_taskFrames;
        }
    }

    std::vector<std::string>& _log;
    std::string _name;
    int& _taskFrames;
    bool _updated = false;
    bool _stepped = false;
};

struct Counters
{
    int environment = 0;
    int walls = 0;
    int player = 0;
    int hud = 0;
};

class SceneLoading : public ::testing::Test
{
protected:
    SceneLoading()
    {
        world.Scenes().Register("Static",
                                [this](SceneContext& context)
                                {
                                    GameObject& environment = context.world.CreateObject("Environment");
                                    environment.AddComponent<Probe>(log, "Environment", counters.environment);
                                });
        world.Scenes().Register("Level",
                                [this](SceneContext& context)
                                {
                                    GameObject& walls = context.world.CreateObject("Walls");
                                    walls.AddComponent<Probe>(log, "Walls", counters.walls);
                                    GameObject& player =
                                        context.world.CreateObject("Player", &walls.GetTransform());
                                    player.AddComponent<Probe>(log, "Player", counters.player);
                                });
    }

    // Loads like the day cycle: the static scene single, then the level scene added to it.
    Task<> LoadDay(CancellationToken token)
    {
        // The predicates are named: a capturing lambda must not be a temporary inside co_await.
        auto first = world.Scenes().LoadAsync("Static", LoadSceneMode::Single);
        auto firstLoaded = [first] { return first->IsDone(); };
        co_await world.Tasks().WaitUntil(firstLoaded, token);
        auto second = world.Scenes().LoadAsync("Level", LoadSceneMode::Additive);
        auto secondLoaded = [second] { return second->IsDone(); };
        co_await world.Tasks().WaitUntil(secondLoaded, token);
    }

    int RunUntilDone(const Task<>& task)
    {
        for (int frames = 0; frames < 20; ++frames)
        {
            if (task.IsCompleted())
                return frames;
            world.RunFrame(FRAME);
        }
        return -1;
    }

    std::vector<std::string> log; // outlives the world, whose teardown still logs
    Counters counters;
    World world;
};
} // namespace

TEST_F(SceneLoading, SingleThenAdditiveBuildsBothScenesInOrder)
{
    GameObject& hud = world.CreateObject("Hud");
    hud.AddComponent<Probe>(log, "Hud", counters.hud);
    world.MarkPersistent(hud);
    GameObject& leftover = world.CreateObject("Leftover"); // from the boot scene
    int leftoverFrames = 0;
    leftover.AddComponent<Probe>(log, "Leftover", leftoverFrames);
    world.RunFrame(FRAME);
    log.clear();

    Task<> day = LoadDay({});
    EXPECT_EQ(RunUntilDone(day), 5);
    EXPECT_TRUE(world.Scenes().IsLoaded("Static"));
    EXPECT_TRUE(world.Scenes().IsLoaded("Level"));
    ASSERT_EQ(world.Scenes().Loaded().size(), 2u);

    // The single load removes the boot scene's object at once, then builds; Start comes on the
    // next frame. The additive load builds parent before child.
    std::vector<std::string> expected{
        "Leftover.OnDisable", "Leftover.OnDestroy after ticking",
        "Environment.Awake",  "Environment.OnEnable",
        "Environment.Start",  "Walls.Awake",
        "Walls.OnEnable",     "Player.Awake",
        "Player.OnEnable",    "Walls.Start",
        "Player.Start",
    };
    EXPECT_EQ(log, expected);
    EXPECT_NE(world.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 4u); // Hud, Environment, Walls, Player
}

TEST_F(SceneLoading, SingleLoadKeepsPersistentObjectsAndEndsTheTasksOfTheRest)
{
    GameObject& hud = world.CreateObject("Hud");
    hud.AddComponent<Probe>(log, "Hud", counters.hud);
    world.MarkPersistent(hud);
    Task<> day = LoadDay({});
    ASSERT_GT(RunUntilDone(day), 0);
    world.RunFrame(FRAME);
    ASSERT_GT(counters.walls, 0);
    ASSERT_GT(counters.player, 0);
    const Counters before = counters;
    const int waitingBefore = world.Tasks().WaitingCount();
    ASSERT_EQ(waitingBefore, 4); // one task per probe: Hud, Environment, Walls, Player
    log.clear();

    // The next day: a single load replaces both scenes.
    Task<> nextDay = LoadDay({});
    ASSERT_GT(RunUntilDone(nextDay), 0);
    const int framesRun = 10;
    for (int i = 0; i < framesRun; ++i)
        world.RunFrame(FRAME);

    std::vector<std::string> destroyed;
    for (const std::string& line : log)
        if (line.find("OnDestroy") != std::string::npos)
            destroyed.push_back(line);
    std::vector<std::string> expectedDestroyed{"Environment.OnDestroy after ticking",
                                               "Walls.OnDestroy after ticking",
                                               "Player.OnDestroy after ticking"};
    EXPECT_EQ(destroyed, expectedDestroyed);
    EXPECT_TRUE(hud.IsActiveInHierarchy());
    EXPECT_GT(counters.hud, before.hud + framesRun); // the persistent object's task still runs
    // The old objects' tasks ended; the new objects' tasks took their places.
    EXPECT_EQ(world.Tasks().WaitingCount(), waitingBefore);
    EXPECT_EQ(world.ObjectCount(), 4u);
}

TEST_F(SceneLoading, ProgressRisesToOneAndCompletionIsReported)
{
    auto op = world.Scenes().LoadAsync("Static", LoadSceneMode::Single);
    std::vector<float> progress{op->Progress()};
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    while (!op->IsDone() && progress.size() < 10)
    {
        world.RunFrame(FRAME);
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(op->Failed());
    bool lateCallback = false;
    op->OnCompleted([&] { lateCallback = true; }); // already done: runs at once
    EXPECT_TRUE(lateCallback);
}

TEST_F(SceneLoading, UnknownSceneFailsWithAnError)
{
    testsupport::ExpectLoggedErrors guard({"'Quarry' is not registered"});
    auto op = world.Scenes().LoadAsync("Quarry", LoadSceneMode::Single);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_NE(op->Error().find("Quarry"), std::string::npos);
    EXPECT_FALSE(world.Scenes().LoadNow("Quarry", LoadSceneMode::Additive));
    EXPECT_EQ(guard.Count(), 2);
    world.RunFrame(FRAME);
    EXPECT_TRUE(world.Scenes().Loaded().empty());
}
