#include "content/scenes/LevelSiteScene.h"

#include <string>

#include "content/scenes/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelController.h"
#include "game/shell/ResourceController.h" // LevelController owns one

namespace content
{
namespace
{
SitePlacement PlacementOf(std::string_view mark, const SiteLayout& layout)
{
    if (mark == "PlayerSpawn" || mark == "GameCamera")
        return layout.playerSpawn;
    if (mark == "Boer")
        return layout.drillPad;
    if (mark == "WallRow")
        return layout.wallRow;
    if (mark == "ConverterBuilding")
        return layout.converter;
    if (mark == "RefuelingBuilding")
        return layout.refueling;
    if (mark == "BoerUpgrade")
        return layout.drillUpgrade;
    if (mark == "TruckUpgrade")
        return layout.converterUpgrade;
    if (mark == "RefuelingUpgrade")
        return layout.refuelingUpgrade;
    if (mark == "OfferArea")
        return layout.offerArea;
    if (mark == "MuseumBuilding")
        return layout.museum;
    return layout.mine;
}
} // namespace

void LevelSiteScene::Build(engine::SceneContext& context, game::LevelEnvironmentType environment,
                           bool tutorial)
{
    engine::World& world = context.world;
    const SiteLayout& layout = SiteLayout::Standard();
    engine::GameObject& level =
        world.CreateObject(tutorial                                            ? "LevelSite_Tutorial"
                           : environment == game::LevelEnvironmentType::Winter ? "LevelSite_Winter"
                                                                               : "LevelSite_Desert");
    if (context.container && context.container->IsBound<game::InGameDataContainer>())
        level.AddComponent<game::LevelController>();

    for (const SiteMark& entry : MARKS)
    {
        const SitePlacement placement = PlacementOf(entry.mark, layout);
        engine::GameObject& mark = world.CreateObject(std::string(entry.mark), &level.GetTransform());
        mark.GetTransform().SetLocalPosition(placement.position);
        mark.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, placement.yaw, 0.0f));
        const std::string templateName(entry.templateName);
        if (world.Templates().Has(templateName))
            world.Templates().Instantiate(templateName, &mark.GetTransform(), context.container);
    }
}
} // namespace content
