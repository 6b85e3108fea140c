/*
 * Builds the object trees of three interface managers and registers a builder for each with the
 * world's templates. A builder makes a canvas root, lays out its panels and labels beneath it
 * through UiLook, then passes pointers to the parts that change at run time to the manager
 * component with SetParts. The sorting orders 90, 95 and 100 rank countdown, toast and curtain, so
 * a new canvas has to pick its number against these.
 */
#include "content/ui/UiManagerTemplates.h"

#include "content/ui/UiLook.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/shell/UIFader.h"
#include "game/shell/UIIntermissionController.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/UIOverlayMessage.h"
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

// The root hangs under context.parent. All three canvases share one reference resolution, so the
// sizes and offsets in the builders are measured in the same units.
GameObject& CanvasRoot(engine::TemplateContext& context, const char* name, int sortingOrder)
{
    GameObject& root = context.world.CreateObject(name, context.parent);
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution(game::UIUtils::ReferenceResolution);
    return root;
}

// Title, track and fill are children of the curtain, so the one CanvasGroup on it spans the whole
// picture while UIFader itself sits on the root.
GameObject& BuildFader(engine::TemplateContext& context)
{
    UiLook look(context.world);
    GameObject& root = CanvasRoot(context, game::UIFader::TYPE_NAME, 100);
    GameObject& curtain = look.Stretch("Curtain", root);
    auto& group = curtain.AddComponent<engine::ui::CanvasGroup>();
    curtain.AddComponent<engine::ui::Image>().SetColor(Color::FromHex(0x2B1E16));
    look.Text("Title", curtain, CENTER, {0.0f, 120.0f}, {900.0f, 160.0f}, "采石的一天", 120.0f,
              UiPalette::Gold());
    look.Panel("Track", curtain, CENTER, {0.0f, -200.0f}, {720.0f, 44.0f}, Color::FromHex(0x5A4334), 22.0f,
               false);
    // Same centre, size and corner radius as the track, so a full bar covers it exactly; created
    // after the track to lie over it.
    auto& fill = look.Panel("Fill", curtain, CENTER, {0.0f, -200.0f}, {720.0f, 44.0f}, UiPalette::Gold(),
                            22.0f, false);
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    // The bar starts empty; UIFader receives the pointer to move it.
    fill.SetFillAmount(0.0f);
    root.AddComponent<game::UIFader>().SetParts(&group, &fill, 0.35f, 1.2f, engine::Ease::InOutSine);
    return root;
}

GameObject& BuildIntermission(engine::TemplateContext& context)
{
    UiLook look(context.world);
    GameObject& root = CanvasRoot(context, game::UIIntermissionController::TYPE_NAME, 90);
    GameObject& overlay = look.Stretch("Overlay", root);
    auto& group = overlay.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false); // the countdown never stops the player
    auto& card = look.Panel("Card", overlay, {0.5f, 1.0f}, {0.0f, -420.0f}, {700.0f, 300.0f},
                            UiPalette::PanelDark(), 48.0f);
    look.Text("Text", card.Owner(), {0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 90.0f}, "广告即将开始", 64.0f,
              WHITE);
    // Text and timer are offset 30 units inward from the card's top and bottom edges.
    auto& timer = look.Text("Timer", card.Owner(), {0.5f, 0.0f}, {0.0f, 30.0f}, {300.0f, 150.0f}, "5", 130.0f,
                            UiPalette::Gold());
    auto& appear = look.PopAnimation(overlay, true, 0.25f);
    root.AddComponent<game::UIIntermissionController>().SetParts(&overlay, &timer, &appear);
    return root;
}

// Here the manager component sits on the stretched child, which carries its type name, and not on
// the canvas root.
GameObject& BuildToast(engine::TemplateContext& context)
{
    UiLook look(context.world);
    GameObject& root = CanvasRoot(context, "OverlayMessageCanvas", 95);
    GameObject& toast = look.Stretch(game::UIOverlayMessage::TYPE_NAME, root);
    auto& background = look.Panel("Background", toast, CENTER, {0.0f, 420.0f}, {900.0f, 150.0f},
                                  UiPalette::PanelDark(), 40.0f);
    // Shares the background's centre and is smaller by 40 by 30 units, leaving a margin of 20 at
    // the sides and 15 above and below.
    auto& label = look.Text("Message", toast, CENTER, {0.0f, 420.0f}, {860.0f, 120.0f}, "", 60.0f, WHITE);
    game::UIOverlayMessage::Parts parts;
    parts.messageLabel = &label;
    parts.labelRect = &label.GetRectTransform();
    parts.backgroundRect = &background.GetRectTransform();
    toast.AddComponent<game::UIOverlayMessage>().SetParts(parts);
    return root;
}

// The key comes from the manager class itself, so no template name is spelt out here.
template <class T> void RegisterManager(engine::World& world, engine::TemplateBuilder builder)
{
    world.Templates().Register(T::GetManager(), std::move(builder));
}
} // namespace

// Only builder functions are handed over; a tree is made when its builder runs with a context.
void UiManagerTemplates::Register(engine::World& world)
{
    RegisterManager<game::UIOverlayMessage>(world, &BuildToast);
    RegisterManager<game::UIFader>(world, &BuildFader);
    RegisterManager<game::UIIntermissionController>(world, &BuildIntermission);
}
} // namespace content
