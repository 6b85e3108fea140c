/*
 * Turns the level table's scene records into scene builders. A record names a static scene and a
 * level scene, and a lambda that builds the scene is registered under each name. The first
 * registration of a name wins.
 */
#include "content/scenes/SiteScenes.h"

#include "content/scenes/LevelSiteScene.h"
#include "content/scenes/StaticSiteScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/config/LevelSettings.h"

namespace content
{
namespace
{
void RegisterPair(engine::World& world, const game::LevelSceneConfig& config, bool tutorial)
{
    // The lambdas copy this value and the tutorial flag, so they do not depend on config after the
    // function returns.
    const game::LevelEnvironmentType environment = config.LevelEnvironmentType;
    if (config.StaticSceneName.empty() || config.SceneName.empty())
    {
        engine::Log::Warning("site scenes: a scene record without names is skipped");
        return;
    }
    // Two records may share a static scene (the tutorial stands in the desert).
    if (!world.Scenes().Has(config.StaticSceneName))
        world.Scenes().Register(config.StaticSceneName, [environment](engine::SceneContext& context)
                                { StaticSiteScene::Build(context, environment); });
    if (!world.Scenes().Has(config.SceneName))
        world.Scenes().Register(config.SceneName, [environment, tutorial](engine::SceneContext& context)
                                { LevelSiteScene::Build(context, environment, tutorial); });
}
} // namespace

void SiteScenes::Register(engine::World& world, const game::LevelSettings& levelSettings)
{
    // The tutorial goes first, so a level scene name it shared with a later record would keep the
    // tutorial builder.
    RegisterPair(world, levelSettings.GetSceneConfigAt(0, game::LevelEnvironmentType::Desert), true);
    for (game::LevelEnvironmentType environment :
         {game::LevelEnvironmentType::Desert, game::LevelEnvironmentType::Winter})
        RegisterPair(world, levelSettings.GetSceneConfigAt(1, environment), false);
}
} // namespace content
