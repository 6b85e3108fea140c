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
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, std::vector<std::string>{"c.OnDisable"});
    EXPECT_FALSE(child.IsActiveInHierarchy());
    parent.SetActive(true);
    auto token = child.DestroyToken();
    world.Destroy(parent);
    EXPECT_FALSE(token.IsCancelled());
    log.clear();
    world.RunFrame(0.0f);
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(world.ObjectCount(), 0u);
    std::vector<std::string> expected{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"};
    EXPECT_EQ(log, expected);
}
