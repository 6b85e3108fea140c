#include "content/scenes/LevelSiteScene.h"

#include <string>

#include "content/scenes/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "game/drilling/Wall.h"
#include "game/drilling/WallContainer.h"
#include "game/museum/ExhibitController.h" // the wall row takes it
#include "game/player/CameraController.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/settings/WallSettings.h"
#include "game/shell/InGameDataContainer.h"
#include "game/shell/LevelController.h"
#include "game/shell/ResourceController.h" // LevelController owns one

namespace content
{
namespace
{
const engine::Vec3 SITE_CAMERA_EYE{0.0f, 30.0f, -20.0f};
const engine::Vec3 SITE_CAMERA_TARGET{0.0f, 0.0f, 0.0f};
constexpr float SITE_CAMERA_FIELD_OF_VIEW = 50.0f;
// From one wall of the row to the next: a slab and a gap the freed rock falls into. The drill
// advances by this after each wall.
const engine::Vec3 WALL_SPACING{0.0f, 0.0f, 1.6f};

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
    if (mark == "MineUpgrade")
        return layout.mineUpgrade;
    if (mark == "OfferArea")
        return layout.offerArea;
    if (mark == "MuseumBuilding")
        return layout.museum;
    return layout.mine;
}
// Until the game's own camera rig is made on its mark, the day is seen from above the yard.
void AddSiteCamera(engine::World& world, engine::GameObject& mark)
{
    engine::GameObject& eye = world.CreateObject("SiteCamera", &mark.GetTransform());
    eye.GetTransform().SetPosition(SITE_CAMERA_EYE);
    eye.GetTransform().LookAt(SITE_CAMERA_TARGET);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(SITE_CAMERA_FIELD_OF_VIEW);
    camera.SetClipPlanes(0.3f, 300.0f);
}
// The row of walls stands on its mark once the walls can be made and the day's objects it needs
// are bound; the level controller then counts its standing walls.
game::WallContainer* AddWallRow(engine::World& world, engine::di::Container* container,
                                engine::GameObject& mark)
{
    if (!container || !container->IsBound<game::InGameDataContainer>() ||
        !container->IsBound<game::LevelFlowController>() || !container->IsBound<game::LevelSettings>() ||
        !container->IsBound<game::IProgressData>() || !container->IsBound<game::ILevelData>())
        return nullptr;
    auto* wallSettings = container->TryResolve<game::WallSettings>();
    if (!wallSettings || !world.Templates().Has(wallSettings->GetWall(game::WallType::Wall_Granite_1)))
        return nullptr;
    return &mark.AddComponent<game::WallContainer>(WALL_SPACING);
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
    game::LevelController* levelController = nullptr;
    if (context.container && context.container->IsBound<game::InGameDataContainer>())
        levelController = &level.AddComponent<game::LevelController>();

    for (const SiteMark& entry : MARKS)
    {
        const SitePlacement placement = PlacementOf(entry.mark, layout);
        engine::GameObject& mark = world.CreateObject(std::string(entry.mark), &level.GetTransform());
        mark.GetTransform().SetLocalPosition(placement.position);
        mark.GetTransform().SetLocalRotation(engine::math::Euler(0.0f, placement.yaw, 0.0f));
        const std::string templateName(entry.templateName);
        if (world.Templates().Has(templateName))
        {
            engine::GameObject* made =
                world.Templates().Instantiate(templateName, &mark.GetTransform(), context.container);
            // The day's camera is bound before the scene's objects are injected, so the loader's
            // states and the buildings made on the marks before it are given it too.
            game::CameraController* camera = made ? made->GetComponent<game::CameraController>() : nullptr;
            if (camera && context.container)
                camera->InstallBindings(*context.container);
        }
        else if (entry.mark == "GameCamera")
            AddSiteCamera(world, mark);
        else if (entry.mark == "WallRow")
        {
            game::WallContainer* walls = AddWallRow(world, context.container, mark);
            if (walls && levelController)
                levelController->SetWallCountSource([walls] { return walls->Walls().Count(); });
        }
    }
}
} // namespace content
