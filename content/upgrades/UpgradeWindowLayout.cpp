/*
 * Builds the upgrade window's objects in code and hands pointers to them to the game components
 * that drive them. Small helpers make one placed element each; the template builders combine them
 * into a perk card, a level pip and a group tab, and Build makes the fixed frame: title, two
 * buttons and two empty containers. Cards, pips and tabs find their place from the number of
 * children their parent already has, so those containers must hold nothing else. The templates
 * have to be registered before the window spawns from them.
 */
#include "content/upgrades/UpgradeWindowLayout.h"

#include <string>

#include "content/upgrades/UpgradeIconPainter.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/ui/BounceButton.h"
#include "game/ui/UICurrencyElement.h"
#include "game/ui/UIPerkItem.h"
#include "game/ui/UIPerkLevelStage.h"
#include "game/ui/UITab.h"
#include "game/ui/UIUniversalButton.h"
#include "game/ui/UIUtils.h"
#include "game/ui/UpgradeWindow.h"

namespace content
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::HorizontalAlign;
using engine::ui::IconType;
using engine::ui::VerticalAlign;

// The alpha of 0.94 lets a little of the scene show through the sheet.
const Color SHEET{0.10f, 0.11f, 0.15f, 0.94f};
const Color CARD{0.99f, 0.94f, 0.83f, 1.0f};
const Color CARD_TOP{1.0f, 0.98f, 0.92f, 1.0f};
const Color INK{0.27f, 0.18f, 0.10f, 1.0f};
const Color INK_SOFT{0.45f, 0.36f, 0.27f, 1.0f};
const Color GOLD{1.0f, 0.78f, 0.22f, 1.0f};
const Color GREEN{0.35f, 0.74f, 0.30f, 1.0f};
const Color GREEN_TOP{0.55f, 0.86f, 0.42f, 1.0f};
const Color RED{0.87f, 0.30f, 0.25f, 1.0f};
const Color BLUE{0.24f, 0.52f, 0.88f, 1.0f};
const Color ORANGE{0.96f, 0.55f, 0.15f, 1.0f};
const Color PURPLE{0.56f, 0.36f, 0.86f, 1.0f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color OUTLINE{0.16f, 0.10f, 0.05f, 0.85f};
const Color TAB_IDLE{0.30f, 0.28f, 0.27f, 1.0f};
const Color PIP_LIT{0.38f, 0.80f, 0.32f, 1.0f};
// Mostly transparent, so an unlit pip takes on the cream of the card behind it.
const Color PIP_DARK{0.42f, 0.36f, 0.30f, 0.35f};
const Color SHADOW{0.0f, 0.0f, 0.0f, 0.35f};
constexpr float PIP_STEP = 26.0f;
// Distances from the top of the screen to the tops of the header, the tab strip and the first card.
constexpr float HEADER_Y = 185.0f;
// The strip is 180 high and ends at 520, which leaves 40 before the first card at 560.
constexpr float TABS_Y = 340.0f;
constexpr float PERKS_Y = 560.0f;

// Offsets start at the parent's anchor point with y pointing up, so parts hung from a top edge
// have a negative y. The layouts below count on the anchor marking the element's own reference
// point too: {1, 0} with {-30, 30} sets a lower right corner 30 inside the parent's.
GameObject& Element(engine::World& world, engine::Transform* parent, const std::string& name, Vec2 anchor,
                    Vec2 position, Vec2 size)
{
    GameObject& object = world.CreateObject(name, parent);
    object.AddComponent<engine::ui::RectTransform>().Place(anchor, position, size);
    return object;
}

// Takes no presses, so a panel laid over a button or tab does not block it. A part that must be
// pressed needs an Image of its own that still takes raycasts, as in Button and BuildTab.
engine::ui::Image& Panel(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                         Vec2 position, Vec2 size, Color color, float radius)
{
    GameObject& object = Element(world, &parent.GetTransform(), name, anchor, position, size);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Label& Text(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                        Vec2 position, Vec2 size, const std::string& text, float fontSize, Color color,
                        HorizontalAlign align, bool outlined)
{
    GameObject& object = Element(world, &parent.GetTransform(), name, anchor, position, size);
    auto& label = object.AddComponent<engine::ui::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Lets a long text shrink to fit its box, with 60 percent of the asked size as the limit: 34.8
    // for a perk name set at 58.
    label.SetBestFit(true, fontSize * 0.6f);
    label.SetColor(color);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetRaycastTarget(false);
    if (outlined)
        label.SetOutline(3.0f, OUTLINE);
    return label;
}

// A square panel without rounding; the tint multiplies nothing away by default, as WHITE keeps the
// picture's own colours.
engine::ui::Image& Icon(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                        Vec2 position, float size, IconType icon, Color tint = WHITE)
{
    engine::ui::Image& image = Panel(world, parent, name, anchor, position, {size, size}, tint, 0.0f);
    image.SetIcon(icon);
    return image;
}

// Raycasts stay on for this image, unlike in Panel, because it is the surface that gets pressed.
// Icons and labels added to the button later leave theirs off and so do not get in its way.
game::BounceButton& Button(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                           Vec2 position, Vec2 size, Color color, Color top)
{
    GameObject& object = Element(world, &parent.GetTransform(), name, anchor, position, size);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetGradientTop(top);
    // Rounding follows the height: 38.4 for the 120 high price button, 41.6 for the 130 high
    // header buttons.
    image.SetCornerRadius(size.y * 0.32f);
    image.SetShadow({SHADOW, {0.0f, -8.0f}, 12.0f});
    auto& button = object.AddComponent<game::BounceButton>();
    button.SetTargetGraphic(&image);
    // The bounce scales the button's own rect, so the icon and texts parented to it move along.
    button.SetScaleObjects({object.GetComponent<engine::ui::RectTransform>()}, 1.0f);
    return button;
}

// A small ribbon on a card ("新阶段", "满级").
GameObject& Badge(engine::World& world, GameObject& card, const std::string& name, const std::string& text,
                  Vec2 anchor, Vec2 position, Color color)
{
    // The ribbon has a fixed size; its text box is 20 narrower and 6 lower, which keeps the
    // letters off the rounded ends.
    engine::ui::Image& ribbon = Panel(world, card, name, anchor, position, {230.0f, 62.0f}, color, 24.0f);
    Text(world, ribbon.Owner(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 56.0f}, text, 34.0f, WHITE,
         HorizontalAlign::Center, true);
    return ribbon.Owner();
}

GameObject& BuildPip(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    // Pips sit side by side in the order they are made.
    const float index = context.parent ? static_cast<float>(context.parent->ChildCount()) : 0.0f;
    // The index was read before this pip exists, so the first gets 0. The third starts at 2 * 26 =
    // 52, and a width of 20 leaves a gap of 6 between neighbours.
    GameObject& pip =
        Element(world, context.parent, "Pip", {0.0f, 0.5f}, {index * PIP_STEP, 0.0f}, {20.0f, 38.0f});
    auto& image = pip.AddComponent<engine::ui::Image>();
    image.SetCornerRadius(8.0f);
    image.SetRaycastTarget(false);
    // The stage gets both colours and the image to put them on; no colour is set here.
    pip.AddComponent<game::UIPerkLevelStage>().SetParts(&image, PIP_LIT, PIP_DARK);
    return pip;
}

// Fills its parent, so children anchored in a group land where they would on the parent itself,
// while the whole group can be switched on or off as one object.
GameObject& Group(engine::World& world, GameObject& parent, const std::string& name)
{
    GameObject& group = world.CreateObject(name, &parent.GetTransform());
    group.AddComponent<engine::ui::RectTransform>().Stretch();
    return group;
}

// The price display: a number with its currency, an advert offer (dimmed while none is ready) or
// a free gift.
game::UICurrencyElement& PriceDisplay(engine::World& world, GameObject& button,
                                      engine::ui::Image*& currencyIcon)
{
    // The currency, advert and gift groups all cover the same area, and none is switched off here.
    // The element that receives them has to choose which one shows, or they would overlap.
    GameObject& display = Group(world, button, "Display");
    auto& element = display.AddComponent<game::UICurrencyElement>();
    game::UICurrencyElement::Parts parts;
    // The button must already carry its Image at this point; Button adds it.
    parts.backgroundImage = button.GetComponent<engine::ui::Image>();
    parts.currencyGroup = &Group(world, display, "CurrencyGroup");
    parts.currencyImage =
        &Icon(world, *parts.currencyGroup, "Currency", {0.0f, 0.5f}, {22.0f, 4.0f}, 76.0f, IconType::Coin);
    parts.currencyLabel = &Text(world, *parts.currencyGroup, "Cost", {1.0f, 0.5f}, {-14.0f, 4.0f},
                                {168.0f, 90.0f}, "0", 56.0f, WHITE, HorizontalAlign::Center, true);
    parts.adsGroup = &Group(world, display, "AdsGroup");
    parts.adsAvailable = &Group(world, *parts.adsGroup, "Ready");
    Icon(world, *parts.adsAvailable, "Play", {0.0f, 0.5f}, {22.0f, 4.0f}, 76.0f, IconType::Play);
    Text(world, *parts.adsAvailable, "Free", {1.0f, 0.5f}, {-18.0f, 4.0f}, {180.0f, 90.0f}, "免费", 52.0f,
         WHITE, HorizontalAlign::Center, true);
    parts.adsUnavailable = &Group(world, *parts.adsGroup, "Waiting");
    Icon(world, *parts.adsUnavailable, "Play", {0.5f, 0.5f}, {0.0f, 4.0f}, 76.0f, IconType::Play,
         {1.0f, 1.0f, 1.0f, 0.45f});
    parts.freeGroup = &Group(world, display, "FreeGroup");
    Text(world, *parts.freeGroup, "Free", {0.5f, 0.5f}, {0.0f, 4.0f}, {240.0f, 90.0f}, "免费", 56.0f, WHITE,
         HorizontalAlign::Center, true);
    element.SetParts(parts);
    // The price button needs this icon as well, so it is passed out through the reference
    // parameter. That is why parts is handed to SetParts without being moved from.
    currencyIcon = parts.currencyImage;
    return element;
}

// The order matters: the button brings the Image that the display takes as its background, and the
// universal button then needs both the button and the display.
game::UIUniversalButton& PriceButton(engine::World& world, GameObject& card)
{
    game::BounceButton& button =
        Button(world, card, "Price", {1.0f, 0.0f}, {-30.0f, 30.0f}, {290.0f, 120.0f}, GREEN, GREEN_TOP);
    engine::ui::Image* currencyIcon = nullptr;
    game::UICurrencyElement& display = PriceDisplay(world, button.Owner(), currencyIcon);
    auto& priceButton = button.Owner().AddComponent<game::UIUniversalButton>();
    priceButton.SetParts(&button, &display, currencyIcon);
    // The colours are told apart by their position in the list, so reordering them changes which
    // case gets which colour. The image is the same one the display holds as its background.
    priceButton.SetFace(button.Owner().GetComponent<engine::ui::Image>(), {GREEN, PURPLE, ORANGE, GREEN});
    return priceButton;
}

GameObject& BuildRow(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    const float index = context.parent ? static_cast<float>(context.parent->ChildCount()) : 0.0f;
    // Each card starts 330 + 36 = 366 below the one before, so the third is at -732. Three cards
    // take 1062 of the 1300 high container; a fourth would end at 1428.
    const float y = -index * (UpgradeWindowLayout::ROW_HEIGHT + UpgradeWindowLayout::ROW_SPACING);
    GameObject& row = Element(world, context.parent, "PerkRow", {0.5f, 1.0f}, {0.0f, y},
                              {980.0f, UpgradeWindowLayout::ROW_HEIGHT});
    engine::ui::Image& cardImage = row.AddComponent<engine::ui::Image>();
    cardImage.SetColor(CARD);
    cardImage.SetGradientTop(CARD_TOP);
    cardImage.SetCornerRadius(40.0f);
    cardImage.SetShadow({SHADOW, {0.0f, -10.0f}, 18.0f});
    // Only the price button on a card reacts to presses; the card itself lets them through.
    cardImage.SetRaycastTarget(false);

    // A radius of half the side turns the square panel into a circle.
    engine::ui::Image& disc =
        Panel(world, row, "IconDisc", {0.0f, 1.0f}, {40.0f, -40.0f}, {180.0f, 180.0f}, GOLD, 90.0f);
    disc.SetShadow({SHADOW, {0.0f, -6.0f}, 10.0f});
    engine::ui::Image& icon =
        Icon(world, disc.Owner(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, 120.0f, IconType::Gear);

    auto& item = row.AddComponent<game::UIPerkItem>();
    // The left edge at 250 clears the disc, which ends at 40 + 180 = 220. The box ends at 690,
    // just where the percentage box begins: 980 - 30 - 260.
    engine::ui::Label& name = Text(world, row, "Name", {0.0f, 1.0f}, {250.0f, -40.0f}, {440.0f, 72.0f},
                                   "升级", 58.0f, INK, HorizontalAlign::Left, false);
    engine::ui::Label& description = Text(world, row, "Description", {0.0f, 1.0f}, {250.0f, -118.0f},
                                          {440.0f, 56.0f}, "", 38.0f, INK_SOFT, HorizontalAlign::Left, false);
    engine::ui::Label& level = Text(world, row, "Level", {0.0f, 0.0f}, {30.0f, 40.0f}, {220.0f, 60.0f},
                                    "LVL. 1", 44.0f, INK, HorizontalAlign::Center, false);
    engine::ui::Label& percentage =
        Text(world, row, "Percentage", {1.0f, 1.0f}, {-30.0f, -40.0f}, {260.0f, 60.0f}, "(+0.0%)", 44.0f,
             GREEN, HorizontalAlign::Right, false);
    // The four labels have the same type, so a swapped pair would still build. Percentage comes
    // before level here, though it is made after it.
    item.SetTexts(&icon, &name, &description, &percentage, &level);

    // Starts empty, and BuildPip counts its children. The width of 400 has room for 15 pips, which
    // need 14 * 26 + 20 = 384.
    GameObject& pips =
        Element(world, &row.GetTransform(), "Pips", {0.0f, 0.0f}, {250.0f, 46.0f}, {400.0f, 48.0f});
    GameObject& fresh =
        Icon(world, row, "New", {0.0f, 1.0f}, {176.0f, -26.0f}, 60.0f, IconType::Arrow, GREEN).Owner();
    // Sits 14 above the price button, which covers 30 to 150 from the card's lower edge.
    GameObject& newStage = Badge(world, row, "NewStage", "新阶段", {1.0f, 0.0f}, {-30.0f, 164.0f}, BLUE);
    // Lies within the price button's area, at 60 to 122, so the two cannot both be read at once.
    GameObject& max = Badge(world, row, "Max", "满级", {1.0f, 0.0f}, {-30.0f, 60.0f}, RED);
    game::UIUniversalButton& price = PriceButton(world, row);
    // Shares its centre with the disc, 130 in and 130 down from the card's corner, and being 240
    // wide shows as a ring 30 wide around it.
    GameObject& fx =
        Element(world, &row.GetTransform(), "UpgradeFx", {0.0f, 1.0f}, {10.0f, -10.0f}, {240.0f, 240.0f});
    engine::ui::Image& glow = fx.AddComponent<engine::ui::Image>();
    glow.SetColor({1.0f, 0.95f, 0.6f, 0.55f});
    glow.SetCornerRadius(120.0f);
    glow.SetRaycastTarget(false);
    // None of these parts is hidden here; which of them show is left to the item.
    item.SetGroups(&pips, &fresh, &newStage, &max, &price, &fx);
    return row;
}

GameObject& BuildTab(engine::TemplateContext& context)
{
    engine::World& world = context.world;
    const float index = context.parent ? static_cast<float>(context.parent->ChildCount()) : 0.0f;
    // Tabs repeat every 196 + 12 = 208, so five take 4 * 208 + 196 = 1028 of the 1040 wide strip.
    const float x = index * (UpgradeWindowLayout::TAB_WIDTH + UpgradeWindowLayout::TAB_SPACING);
    GameObject& object = Element(world, context.parent, "Tab", {0.0f, 0.5f}, {x, 0.0f},
                                 {UpgradeWindowLayout::TAB_WIDTH, 180.0f});
    // Invisible but needed: every other graphic on the tab has raycasts off, so this image is what
    // catches a press, over the tab's full area.
    auto& hit = object.AddComponent<engine::ui::Image>();
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    GameObject& active =
        Panel(world, object, "Active", {0.5f, 0.5f}, {0.0f, 0.0f}, {196.0f, 180.0f}, CARD, 36.0f).Owner();
    // Smaller than the active back and 10 lower, so the lit tab stands out by size as well as
    // colour. Both backs exist together, and the tab is given both to switch between.
    GameObject& disabled =
        Panel(world, object, "Disabled", {0.5f, 0.5f}, {0.0f, -10.0f}, {180.0f, 150.0f}, TAB_IDLE, 32.0f)
            .Owner();
    engine::ui::Image& image =
        Icon(world, object, "GroupIcon", {0.5f, 0.5f}, {0.0f, 22.0f}, 96.0f, IconType::Gear);
    engine::ui::Label& label = Text(world, object, "GroupName", {0.5f, 0.0f}, {0.0f, 18.0f}, {186.0f, 48.0f},
                                    "", 34.0f, INK, HorizontalAlign::Center, false);
    auto& tab = object.AddComponent<game::UITab>();
    tab.SetParts(&button, &active, &disabled, &label, &image);
    // The pictures keep their own colours on the lit tab and fade on the others.
    tab.SetColors(WHITE, {0.70f, 0.68f, 0.66f, 0.75f});
    return object;
}
} // namespace

// The names come from the game classes that spawn these parts, so those classes need not know this
// layout.
void UpgradeWindowLayout::RegisterTemplates(engine::World& world)
{
    world.Templates().Register(game::UIPerkItem::LEVEL_STAGE_TEMPLATE, &BuildPip);
    world.Templates().Register(game::UpgradeWindow::PERK_TEMPLATE, &BuildRow);
    world.Templates().Register(game::UpgradeWindow::TAB_TEMPLATE, &BuildTab);
}

game::UpgradeWindow& UpgradeWindowLayout::Build(engine::World& world, engine::GameObject& windowsContainer)
{
    // Without a canvas system the pictures are skipped and the window is still built. Building
    // again adds no duplicates, as Register passes over names the atlas already holds.
    if (auto* canvases = world.Service<engine::ui::CanvasSystem>())
        UpgradeIconPainter::Register(canvases->Atlas());
    GameObject& root = world.CreateObject("UpgradeWindow", &windowsContainer.GetTransform());
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& sheet = root.AddComponent<engine::ui::Image>();
    sheet.SetColor(SHEET);

    // The header sits under the currency bar, which is drawn over every window and comes down on
    // tall screens to clear the notch; everything below moves down with it.
    const float notch = -game::UIUtils::Offset().y;
    // An offset y of -60 gives a notch of 60, which puts the title at -255 and the buttons at
    // -245. The extra 10 centres the 110 high title on the 130 high buttons.
    Text(world, root, "Title", {0.5f, 1.0f}, {0.0f, -HEADER_Y - notch - 10.0f}, {560.0f, 110.0f}, "升级",
         84.0f, GOLD, HorizontalAlign::Center, true);
    game::BounceButton& close = Button(world, root, "Close", {1.0f, 1.0f}, {-50.0f, -HEADER_Y - notch},
                                       {130.0f, 130.0f}, RED, {0.96f, 0.45f, 0.38f, 1.0f});
    Icon(world, close.Owner(), "Cross", {0.5f, 0.5f}, {0.0f, 0.0f}, 70.0f, IconType::Cross);
    game::BounceButton& settings = Button(world, root, "Settings", {0.0f, 1.0f}, {50.0f, -HEADER_Y - notch},
                                          {130.0f, 130.0f}, BLUE, {0.42f, 0.68f, 0.96f, 1.0f});
    Icon(world, settings.Owner(), "Gear", {0.5f, 0.5f}, {0.0f, 0.0f}, 76.0f, IconType::Gear);

    // Left empty for tabs spawned from the template; any other child would shift them to the
    // right.
    GameObject& tabs = Element(world, &root.GetTransform(), "Tabs", {0.5f, 1.0f}, {0.0f, -TABS_Y - notch},
                               {1040.0f, 180.0f});
    GameObject& perks = Element(world, &root.GetTransform(), "Perks", {0.5f, 1.0f}, {0.0f, -PERKS_Y - notch},
                                {980.0f, 1300.0f});

    // Added once its parts exist, since SetParts takes pointers to them.
    auto& window = root.AddComponent<game::UpgradeWindow>();
    window.SetParts(&close, &perks, &tabs, &settings);
    return window;
}
} // namespace content
