// The day scenes as the game loads them: the tutorial day in the desert with its small mountain,
// then a winter day with a mid mountain, each binding its own environment objects.
#include <string>

#include <gtest/gtest.h>

#include "content/boot/GameRoot.h"
#include "engine/core/World.h"
#include "game/progress/User.h"
#include "game/shell/EnvironmentController.h"
#include "game/shell/LevelFlowController.h"
#include "game/shell/StaticBuildings.h"
#include "game/shell/StaticEnvironment.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;

struct DayRun
{
    testsupport::ScratchFolder device;
    engine::World world;
    GameRoot root{world, GameBootOptions{device.Path(), "", ""}};

    DayRun() { root.Boot(); }
    // The day's objects go while the project's services they were given still exist.
    ~DayRun()
    {
        for (engine::GameObject* object : world.RootObjects())
            world.DestroyImmediate(*object);
    }

    bool RunUntilLoaded(const char* staticScene, const char* levelScene, int maxFrames = 900)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (world.Scenes().IsLoaded(staticScene) && world.Scenes().IsLoaded(levelScene))
                return true;
            world.RunFrame(FRAME);
        }
        return false;
    }

    engine::GameObject* EnvironmentRoot()
    {
        auto* environment = world.FindObjectOfType<game::StaticEnvironment>();
        return environment ? &environment->Owner() : nullptr;
    }

    // Which mountain shows, by name, and how many side rocks are out.
    std::string ShownMountain()
    {
        std::string shown;
        for (engine::Transform* child : EnvironmentRoot()->GetTransform().Children())
        {
            const std::string& name = child->Owner().Name();
            if (name.rfind("Mountain_", 0) == 0 && child->Owner().IsActiveSelf())
                shown += (shown.empty() ? "" : ",") + name;
        }
        return shown;
    }
    int ShownSideRocks()
    {
        engine::Transform* rocks = EnvironmentRoot()->GetTransform().Find("SideRocks");
        int shown = 0;
        for (engine::Transform* rock : rocks->Children())
            shown += rock->Owner().IsActiveSelf() ? 1 : 0;
        return shown;
    }
};

constexpr int ROCKS_PER_GROUP = 3;

// An object of the level scene that takes the static scene's three, as offer trucks do.
class SiteProbe : public engine::Component
{
public:
    void Construct(game::EnvironmentController* environment, game::StaticEnvironment* rocks,
                   game::StaticBuildings* buildings)
    {
        Environment = environment;
        Rocks = rocks;
        Buildings = buildings;
    }
    game::EnvironmentController* Environment = nullptr;
    game::StaticEnvironment* Rocks = nullptr;
    game::StaticBuildings* Buildings = nullptr;
};

TEST(DaySites, TheTutorialDayStandsInTheDesertWithTheSmallMountain)
{
    DayRun run;
    ASSERT_TRUE(run.RunUntilLoaded("Static_Desert", "Level_Tutorial"));
    ASSERT_NE(run.EnvironmentRoot(), nullptr);
    EXPECT_EQ(run.ShownMountain(), "Mountain_Small");
    EXPECT_EQ(run.ShownSideRocks(), 4 * ROCKS_PER_GROUP);
    // The project container hands out this day's environment objects.
    auto& container = run.root.Container();
    EXPECT_EQ(container.TryResolve<game::StaticEnvironment>(),
              run.world.FindObjectOfType<game::StaticEnvironment>());
    auto* buildings = container.TryResolve<game::StaticBuildings>();
    ASSERT_NE(buildings, nullptr);
    EXPECT_NE(buildings->ConverterBuilding, nullptr);
    EXPECT_NE(buildings->MineBuilding, nullptr);
    auto* environment = container.TryResolve<game::EnvironmentController>();
    ASSERT_NE(environment, nullptr);
    EXPECT_NE(environment->GateOpenController(), nullptr);
}

TEST(DaySites, AWinterDayReplacesTheDesertAndRebindsItsObjects)
{
    DayRun run;
    ASSERT_TRUE(run.RunUntilLoaded("Static_Desert", "Level_Tutorial"));
    auto* desertBuildings = run.root.Container().TryResolve<game::StaticBuildings>();

    // Day index 2 is the second main-flow day: winter, mid mountain.
    run.root.Container().Resolve<game::User>().SetLevelIndex(2);
    run.root.Container().Resolve<game::LevelFlowController>().Load().Forget();
    ASSERT_TRUE(run.RunUntilLoaded("Static_Winter", "Level_Winter"));
    EXPECT_FALSE(run.world.Scenes().IsLoaded("Static_Desert"));
    EXPECT_EQ(run.ShownMountain(), "Mountain_Mid");
    EXPECT_EQ(run.ShownSideRocks(), 6 * ROCKS_PER_GROUP);
    auto* winterBuildings = run.root.Container().TryResolve<game::StaticBuildings>();
    EXPECT_NE(winterBuildings, desertBuildings);
    EXPECT_EQ(winterBuildings, run.world.FindObjectOfType<game::StaticBuildings>());

    // An object injected after the winter scene loaded is given the winter site's three.
    engine::GameObject& probeObject = run.world.CreateObject("Probe");
    auto& probe = probeObject.AddComponent<SiteProbe>();
    run.world.InjectTree(probeObject, run.root.Container());
    EXPECT_EQ(probe.Environment, run.world.FindObjectOfType<game::EnvironmentController>());
    EXPECT_EQ(probe.Rocks, run.world.FindObjectOfType<game::StaticEnvironment>());
    EXPECT_EQ(probe.Buildings, winterBuildings);
    EXPECT_NE(probe.Environment, nullptr);
    EXPECT_NE(probe.Rocks, nullptr);
}
} // namespace
} // namespace content
