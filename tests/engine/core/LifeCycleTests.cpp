/*
 * Checks the order in which a world calls the hooks of its components, from Awake to OnDestroy.
 * The test components append a line per call to a log that the test owns, and the test compares
 * the whole log with the expected sequence. Components keep a reference to that log, so it has to
 * be declared before the world and outlive it. The later tests cover teardown, where components
 * still refer to one another or destroy other objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace
{
class Recorder : public Component
{
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name))
    {
        // Asks for both kinds of tick, so Update and FixedUpdate show up in the log.
        SetTicking(Tick::Frame | Tick::Step);
    }

protected:
    void Awake() override { _log.push_back(_name + ".Awake"); }
    void OnEnable() override { _log.push_back(_name + ".OnEnable"); }
    void Start() override { _log.push_back(_name + ".Start"); }
    void Update() override { _log.push_back(_name + ".Update"); }
    void FixedUpdate() override { _log.push_back(_name + ".FixedUpdate"); }
    void OnDisable() override { _log.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { _log.push_back(_name + ".OnDestroy"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};
} // namespace

TEST(LifeCycle, ComponentOnActiveObjectRunsAwakeEnableStartThenTicks)
{
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World world;
    GameObject& o = world.CreateObject("a");
    o.AddComponent<Recorder>(log, "a");
    // Awake and OnEnable already ran in AddComponent, while Start waits for this frame. The 0.02 s
    // are enough for one fixed step, which comes after Update.
    world.RunFrame(0.02f);
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.FixedUpdate"};
    EXPECT_EQ(log, expected);
}

TEST(LifeCycle, DeactivatingParentDisablesChildrenAndDestroyIsDeferred)
{
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>(log, "c");
    // Drops the Awake and OnEnable entries written by AddComponent, so that the next check sees
    // the deactivation alone.
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, std::vector<std::string>{"c.OnDisable"});
    EXPECT_FALSE(child.IsActiveInHierarchy());
    parent.SetActive(true);
    auto token = child.DestroyToken();
    world.Destroy(parent);
    EXPECT_FALSE(token.IsCancelled());
    log.clear();
    // The child had not been through a frame yet, so it still gets Start and Update before the
    // deferred destruction at the end. A frame of zero length runs no fixed step. Afterwards
    // parent and child are dangling references, and only the token and the world may be used.
    world.RunFrame(0.0f);
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(world.ObjectCount(), 0u);
    std::vector<std::string> expected{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"};
    EXPECT_EQ(log, expected);
}

namespace
{
// Lets go of a neighbour in OnDisable, the way a piece drops its subscription to the piece it
// leans on; reads the neighbour, so a neighbour already freed is a fault the sanitizer sees.
class Neighbour : public Component
{
public:
    Neighbour(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void SetOther(Neighbour* other) { _other = other; }
    const std::string& Name() const { return _name; }

protected:
    void OnDisable() override
    {
        _log.push_back(_name + ".OnDisable" + (_other ? " sees " + _other->Name() : ""));
        // Cleared after the read, so no pointer to the neighbour remains once objects start to be
        // freed.
        _other = nullptr;
    }
    void OnDestroy() override { _log.push_back(_name + ".OnDestroy"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    Neighbour* _other = nullptr;
};

// Destroys another root from its own OnDestroy, while the rest of the world is torn down.
class TakesAlong : public Component
{
public:
    explicit TakesAlong(ObjectHandle other) : _other(other) {}

protected:
    void OnDestroy() override
    {
        // Looks the target up by handle at the last moment: if it is already gone, Find returns
        // null and nothing happens.
        if (GameObject* other = GetWorld().Find(_other))
            GetWorld().DestroyImmediate(*other);
    }

private:
    ObjectHandle _other;
};
} // namespace

TEST(LifeCycle, TearDownDisablesEveryObjectBeforeDestroyingAny)
{
    enum class Way
    {
        WorldTeardown,
        SingleSceneLoad, // a single load replaces the scene's objects the same way
        DestroyAll,      // the end of a run, persistent objects included
    };
    struct Case
    {
        const char* name;
        Way way;
    };
    for (const Case c :
         {Case{"world teardown", Way::WorldTeardown}, Case{"single scene load", Way::SingleSceneLoad},
          Case{"destroy all", Way::DestroyAll}})
    {
        std::vector<std::string> log;
        {
            World world;
            // The scene is empty, so loading it adds no objects and no log entries.
            world.Scenes().Register("Next", [](SceneContext&) {});
            auto& a = world.CreateObject("a").AddComponent<Neighbour>(log, "a");
            auto& b = world.CreateObject("b").AddComponent<Neighbour>(log, "b");
            // The two point at each other, so no order of destruction would do on its own. Both
            // must be disabled before either is freed.
            a.SetOther(&b);
            b.SetOther(&a);
            world.RunFrame(1.0f / 60);
            if (c.way == Way::SingleSceneLoad)
                world.Scenes().LoadNow("Next", LoadSceneMode::Single);
            if (c.way == Way::DestroyAll)
            {
                // One of the two is persistent, which shows that DestroyAll removes both kinds.
                world.MarkPersistent(a.Owner());
                world.DestroyAll();
                EXPECT_EQ(world.ObjectCount(), 0u) << c.name;
            }
        }
        // Counted after the world is gone, so its final teardown must not add entries for objects
        // that a load or DestroyAll has already removed.
        ASSERT_EQ(log.size(), 4u) << c.name;
        EXPECT_EQ(log[0], "a.OnDisable sees b") << c.name;
        EXPECT_EQ(log[1], "b.OnDisable sees a") << c.name;
        EXPECT_EQ(log[2], "a.OnDestroy") << c.name;
        EXPECT_EQ(log[3], "b.OnDestroy") << c.name;
    }
}

TEST(LifeCycle, AnObjectDestroyedByAnotherDuringTearDownIsDestroyedOnce)
{
    std::vector<std::string> log;
    {
        World world;
        GameObject& first = world.CreateObject("first"); // torn down first, it takes "later" along
        GameObject& later = world.CreateObject("later");
        later.AddComponent<Neighbour>(log, "later");
        first.AddComponent<TakesAlong>(later.Handle());
        world.RunFrame(1.0f / 60);
    }
    // A second destruction of the same object would append further lines, so the comparison covers
    // the whole log.
    EXPECT_EQ(log, (std::vector<std::string>{"later.OnDisable", "later.OnDestroy"}));
}
