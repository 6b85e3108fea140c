/*
 * Builds the in-level HUD canvas and registers its builder as a spawn template. Build creates the
 * loader's badge and two timer rings, gathers their components and a factory for floating texts
 * into one Parts value, and moves that into the InGameUISystem on the root. The announcer
 * controller is added last because it takes a pointer to that system. The raw pointers exchanged
 * here join components of one object tree under the root.
 */
#include "content/ui/InGameHudTemplate.h"

#include "content/ui/UiLook.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/ui/AnnouncerController.h"
#include "game/ui/InGameUISystem.h"
#include "game/ui/UIAnnouncer.h"
#include "game/ui/UIBoerBuildingHud.h"
#include "game/ui/UIPlayerHud.h"
#include "game/ui/UIRefuelingBuildingHud.h"
#include "game/ui/UIUtils.h"

namespace content
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Vec2 CENTER{0.5f, 0.5f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A ring: a dark disc with a radial fill, shown while its timer runs.
template <class T>
T& Ring(UiLook& look, GameObject& root, const char* name, Color color, engine::ui::IconType icon)
{
    // The marker holds the component and stays active, while the visuals sit in a child that
    // starts hidden. Timer code can therefore show and hide the ring without switching off its own
    // object.
    GameObject& marker = look.Element(name, root, CENTER, {0.0f, 0.0f}, {150.0f, 150.0f});
    GameObject& progress = look.Element("Progress", marker, CENTER, {0.0f, 0.0f}, {150.0f, 150.0f});
    look.Panel("Back", progress, CENTER, {0.0f, 0.0f}, {150.0f, 150.0f}, UiPalette::PanelDark(), 75.0f,
               false);
    // A corner radius of half the side turns a square into a disc. The 130 fill on the 150 back
    // leaves a 10 unit rim, and the 96 hole leaves a coloured band (130 - 96) / 2 = 17 units wide.
    engine::ui::Image& fill =
        look.Panel("Fill", progress, CENTER, {0.0f, 0.0f}, {130.0f, 130.0f}, color, 65.0f, false);
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Radial360);
    fill.SetFillOrigin(engine::ui::FillOrigin::Top);
    look.Panel("Hole", progress, CENTER, {0.0f, 0.0f}, {96.0f, 96.0f}, UiPalette::PanelDark(), 48.0f, false);
    look.Icon("Icon", progress, CENTER, {0.0f, 0.0f}, 70.0f, icon);
    T& ring = marker.AddComponent<T>();
    ring.SetParts(&progress, &fill);
    progress.SetActive(false);
    return ring;
}

GameObject& Build(engine::TemplateContext& context)
{
    UiLook look(context.world);
    GameObject& root = context.world.CreateObject("InGameHud", context.parent);
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(5); // under the windows
    root.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution(game::UIUtils::ReferenceResolution);
    auto& group = root.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false); // presses go through to the touch area

    GameObject& player = look.Element("PlayerHud", root, CENTER, {0.0f, 0.0f}, {220.0f, 90.0f});
    engine::ui::Image& badge =
        look.Panel("Full", player, CENTER, {0.0f, 0.0f}, {220.0f, 90.0f}, UiPalette::Red(), 45.0f);
    look.Text("Text", badge.Owner(), CENTER, {0.0f, 0.0f}, {200.0f, 70.0f}, "装满了!", 50.0f, WHITE);
    auto& playerHud = player.AddComponent<game::UIPlayerHud>();
    // The group is the badge panel, not the player object, so hiding the badge leaves the
    // component's own object active.
    playerHud.SetFullGroup(&badge.Owner());

    game::InGameUISystem::Parts parts;
    parts.playerHud = &playerHud;
    parts.boerBuildingHud = &Ring<game::UIBoerBuildingHud>(look, root, "BoerBuildingHud", UiPalette::Gold(),
                                                           engine::ui::IconType::Play);
    parts.refuelingBuildingHud = &Ring<game::UIRefuelingBuildingHud>(
        look, root, "RefuelingBuildingHud", UiPalette::Green(), engine::ui::IconType::FuelDrop);
    parts.canvasGroup = &group;
    engine::World* world = &context.world;
    // The factory can run after Build has returned and its UiLook is gone. It therefore captures
    // the world pointer by value and makes a fresh UiLook per call; capturing look by reference
    // would dangle.
    parts.uiAnnouncerTemplate = [world](engine::Transform& parent) -> game::UIAnnouncer&
    {
        UiLook builder(*world);
        GameObject& object =
            builder.Element("Announcer", parent.Owner(), CENTER, {0.0f, 0.0f}, {300.0f, 90.0f});
        engine::ui::Label& text =
            builder.Text("Text", object, CENTER, {0.0f, 0.0f}, {300.0f, 90.0f}, "", 64.0f, UiPalette::Gold());
        auto& announcer = object.AddComponent<game::UIAnnouncer>();
        announcer.SetParts(&text, &builder.PopAnimation(object, true, 0.2f));
        return announcer;
    };
    auto& system = root.AddComponent<game::InGameUISystem>();
    system.SetParts(std::move(parts));
    root.AddComponent<game::AnnouncerController>().SetParts(&system, UiPalette::Gold(),
                                                            Color::FromHex(0x5EC8FF));
    return root;
}
} // namespace

void InGameHudTemplate::Register(engine::World& world)
{
    world.Templates().Register(NAME, &Build);
}
} // namespace content
