// Each day's static scene hands the project container its own gate, side rocks and building
// marks, so the level scene added after it is given the objects standing on today's site.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/shell/EnvironmentController.h"
#include "game/shell/StaticBuildings.h"
#include "game/shell/StaticEnvironment.h"
#include "game/shell/StaticEnvironmentInstaller.h"
#include "tests/TestSupport.h"

namespace game
{
namespace
{
// A level-scene object that takes all three, as the offer trucks and the tutorial's arrows do.
class SiteReader : public engine::Component
{
public:
    // Nothing in this fixture calls Construct. Adding the component in the Level scene leads to
    // it, so the stored pointers show what injection supplied at that moment. A null is accepted
    // and kept, which the half-built day relies on.
    void Construct(EnvironmentController* environment, StaticEnvironment* rocks, StaticBuildings* buildings)
    {
        Environment = environment;
        Rocks = rocks;
        Buildings = buildings;
    }
    EnvironmentController* Environment = nullptr;
    StaticEnvironment* Rocks = nullptr;
    StaticBuildings* Buildings = nullptr;
};

// What the scene builder made for one day, kept as the expected side of the comparisons. The
// pointers own nothing; the objects belong to the world.
struct StaticDay
{
    EnvironmentController* environment = nullptr;
    StaticEnvironment* rocks = nullptr;
    StaticBuildings* buildings = nullptr;
};

class StaticEnvironmentInstallerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The world needs the container before the first load, because the tests look in this same
        // container for what the static scene bound.
        _world.SetProjectContainer(&_container);
        // The name is captured by value. It points at a string literal, so it stays valid long
        // after the loop variable is gone, when the scene is finally built.
        for (const char* name : {"SandYard", "SnowYard"})
            _world.Scenes().Register(name, [this, name](engine::SceneContext& context)
                                     { BuildStaticScene(context, name); });
        _world.Scenes().Register("HalfBuiltYard", [this](engine::SceneContext& context)
                                 { BuildStaticScene(context, "HalfBuiltYard", false); });
        _world.Scenes().Register(
            "Level", [this](engine::SceneContext& context)
            { _reader = &context.world.CreateObject("Reader").AddComponent<SiteReader>(); });
    }
    void TearDown() override
    {
        for (engine::GameObject* object : _world.RootObjects())
            _world.DestroyImmediate(*object);
    }

    void BuildStaticScene(engine::SceneContext& context, const char* name, bool withBuildings = true)
    {
        engine::GameObject& root = context.world.CreateObject(name);
        // The first visit to a day creates its entry and a later visit overwrites it, so the entry
        // describes the latest build. References into a std::map survive later insertions.
        StaticDay& day = _built[name];
        day.environment =
            &context.world.CreateObject("Gate", &root.GetTransform()).AddComponent<EnvironmentController>();
        day.rocks =
            &context.world.CreateObject("Rocks", &root.GetTransform()).AddComponent<StaticEnvironment>();
        day.buildings = withBuildings ? &context.world.CreateObject("Buildings", &root.GetTransform())
                                             .AddComponent<StaticBuildings>()
                                      : nullptr;
        auto& installer = root.AddComponent<StaticEnvironmentInstaller>();
        // Setup comes first, since the bindings are made from the three pointers it passes, one of
        // which may be null.
        installer.Setup(day.environment, day.rocks, day.buildings);
        installer.InstallBindings(*context.container);
    }

    // The return type has to stay void, because the ASSERT macros leave the function with a plain
    // return.
    void LoadDay(const char* staticScene)
    {
        // The static scene loads first so that its bindings exist when the reader is created.
        // Level is then added beside it; a second Single load would replace the site.
        ASSERT_TRUE(_world.Scenes().LoadNow(staticScene, engine::LoadSceneMode::Single));
        ASSERT_TRUE(_world.Scenes().LoadNow("Level", engine::LoadSceneMode::Additive));
        ASSERT_NE(_reader, nullptr);
    }

    // Declared before the world, so it is destroyed after it and the world's pointer to it stays
    // valid throughout.
    engine::di::Container _container;
    engine::World _world;
    std::map<std::string, StaticDay> _built;
    SiteReader* _reader = nullptr;
};

TEST_F(StaticEnvironmentInstallerTest, EachDaysLevelSceneIsGivenThatDaysSiteObjects)
{
    // SandYard comes round twice, so the third pass checks that a returning day gets its newly
    // built objects and not those bound on the first pass.
    for (const char* day : {"SandYard", "SnowYard", "SandYard"})
    {
        SCOPED_TRACE(day);
        LoadDay(day);
        const StaticDay& built = _built[day];
        EXPECT_EQ(_container.TryResolve<EnvironmentController>(), built.environment);
        EXPECT_EQ(_container.TryResolve<StaticEnvironment>(), built.rocks);
        EXPECT_EQ(_container.TryResolve<StaticBuildings>(), built.buildings);
        EXPECT_EQ(_reader->Environment, built.environment);
        EXPECT_EQ(_reader->Rocks, built.rocks);
        EXPECT_EQ(_reader->Buildings, built.buildings);
    }
}

TEST_F(StaticEnvironmentInstallerTest, AMissingObjectIsLoggedAndNeverHandsOutTheLastDays)
{
    LoadDay("SandYard");
    // The guard starts after SandYard has loaded, so the expected error has to come from the
    // half-built day.
    testsupport::ExpectLoggedErrors guard({"no StaticBuildings set"});
    LoadDay("HalfBuiltYard");
    // SandYard left a real StaticBuildings bound, so null here means that the old binding was
    // withdrawn, not that none was ever made.
    EXPECT_EQ(_container.TryResolve<StaticBuildings>(), nullptr);
    EXPECT_EQ(_reader->Buildings, nullptr);
    // One missing object does not stop the others from being bound.
    EXPECT_EQ(_reader->Environment, _built["HalfBuiltYard"].environment);
}
} // namespace
} // namespace game
