// The day scenes are registered under whatever names the level table's scene records give.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/scenes/SiteScenes.h"
#include "engine/core/World.h"
#include "game/config/LevelSettings.h"
#include "tests/TestSupport.h"

namespace content
{
namespace
{
// Starts from the built-in settings and passes in just the two scene keys, so a test spells out
// only the records it cares about.
game::LevelSettings WithScenes(const nlohmann::json& tutorial, const nlohmann::json& levels)
{
    game::LevelSettings settings = game::LevelSettings::LoadBuiltIn();
    settings.LoadDesignerData({{"_tutorialSceneConfig", tutorial}, {"_levelSceneConfigs", levels}});
    return settings;
}

nlohmann::json Record(int environment, const char* level, const char* site)
{
    // Each inner pair starts with a string, which makes the JSON library read the braces as an
    // object and not as a list of lists.
    return {{"LevelEnvironmentType", environment}, {"SceneName", level}, {"StaticSceneName", site}};
}

TEST(SiteScenes, TheShippedTableNamesTheTutorialAndBothEnvironments)
{
    engine::World world;
    SiteScenes::Register(world, game::LevelSettings::LoadBuiltIn());
    for (const char* name :
         {"Static_Desert", "Static_Winter", "Level_Tutorial", "Level_Desert", "Level_Winter"})
        EXPECT_TRUE(world.Scenes().Has(name)) << name;
}

TEST(SiteScenes, RenamedRecordsAreRegisteredUnderTheirNewNames)
{
    engine::World world;
    // Three records give six names but only five different ones: the tutorial and the sand day
    // share SandYard, so registering has to cope with a repeated static scene.
    SiteScenes::Register(world, WithScenes(Record(0, "FirstDay", "SandYard"),
                                           nlohmann::json::array({Record(0, "SandDay", "SandYard"),
                                                                  Record(1, "SnowDay", "SnowYard")})));
    for (const char* name : {"FirstDay", "SandYard", "SandDay", "SnowDay", "SnowYard"})
        EXPECT_TRUE(world.Scenes().Has(name)) << name;
    // The built-in name must be gone, which shows that the names come from the records and not
    // from a fixed list.
    EXPECT_FALSE(world.Scenes().Has("Static_Desert"));
    // The renamed scenes build the site: the yard of the static scene, the tutorial's marks.
    EXPECT_TRUE(world.Scenes().LoadNow("SandYard", engine::LoadSceneMode::Single));
    // Loaded additively so that the roots of the static scene stay, and come first in the string
    // built below.
    EXPECT_TRUE(world.Scenes().LoadNow("FirstDay", engine::LoadSceneMode::Additive));
    std::string roots;
    for (engine::GameObject* root : world.RootObjects())
        roots += root->Name() + " ";
    // These are object names, which do not follow the renamed scenes. The trailing space comes
    // from the loop, which adds one after every root.
    EXPECT_EQ(roots, "StaticSite LevelSite_Tutorial ");
}

TEST(SiteScenes, ARecordWithoutNamesIsSkippedWithAWarning)
{
    engine::World world;
    // The nameless record sits before the winter one, so finding Static_Winter proves that
    // registering went on past it.
    SiteScenes::Register(world,
                         WithScenes(Record(0, "Level_Tutorial", "Static_Desert"),
                                    nlohmann::json::array({Record(0, "", "Static_Desert"),
                                                           Record(1, "Level_Winter", "Static_Winter")})));
    EXPECT_TRUE(world.Scenes().Has("Static_Winter"));
    EXPECT_FALSE(world.Scenes().Has(""));
    bool warned = false;
    for (const std::string& warning : testsupport::LoggedWarnings())
        warned = warned || warning.find("without names") != std::string::npos;
    EXPECT_TRUE(warned);
}
} // namespace
} // namespace content
