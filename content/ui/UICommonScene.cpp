/*
 * Builds the shared UI canvas: touch area, windows and popups, balance bar and flying currency
 * icons, then connects them to the container. Build first sets the screen size, which the
 * placement helpers rely on, then calls one builder per piece in back-to-front order. Pointers
 * needed after construction travel in a Built value. The window manager is added once the windows
 * exist, and the installer gets its parts before it is injected and asked to bind. Register only
 * records this scene and the templates by name.
 */
#include "content/ui/UICommonScene.h"

#include <vector>

#include "content/ui/InGameHudTemplate.h"
#include "content/ui/UiLook.h"
#include "content/ui/UiManagerTemplates.h"
#include "content/upgrades/UpgradeWindowLayout.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/player/JoystickController.h"
#include "game/player/UIJoystick.h"
#include "game/ui/AdvertisingAccess.h"
#include "game/ui/BoerWindow.h"
#include "game/ui/BounceButton.h"
#include "game/ui/EmptyGraphics.h"
#include "game/ui/EmptyWindow.h"
#include "game/ui/GameWindow.h"
#include "game/ui/LeftResourcesWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/ResultWindow.h"
#include "game/ui/SelfLoopedTweenController.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/TNTWindow.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UICommonSceneInstaller.h"
#include "game/ui/UICurrencyBar.h"
#include "game/ui/UICurrencyItem.h"
#include "game/ui/UIFenceController.h"
#include "game/ui/UIFenceItem.h"
#include "game/ui/UIFlyCurrency.h"
#include "game/ui/UIScreenAnnouncer.h"
#include "game/ui/UISystem.h"
#include "game/ui/UIUtils.h"

namespace content
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::IconType;
using engine::ui::Image;
using engine::ui::Label;

const Vec2 TOP{0.5f, 1.0f};
const Vec2 BOTTOM{0.5f, 0.0f};
const Vec2 CENTER{0.5f, 0.5f};
const Vec2 TOP_RIGHT{1.0f, 1.0f};
const Vec2 TOP_LEFT{0.0f, 1.0f};
const Vec2 BOTTOM_LEFT{0.0f, 0.0f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// Icons are made in advance per currency, so these counts are the sizes of the two pools: 10 + 6 =
// 16 images in the flying layer.
constexpr int FLYING_COINS = 10;
constexpr int FLYING_GEMS = 6;

// Everything the builder makes that the installer and the windows need.
struct Built
{
    game::UISystem* uiSystem = nullptr;
    // The joystick and the flying icons are kept because the installer needs them at the end of
    // Build, long after their builders have returned.
    game::JoystickController* joystick = nullptr;
    game::UIFlyCurrency* flyCurrency = nullptr;
    // These two windows receive the advertising service, which can be resolved only after the
    // bindings are installed, so their builders leave the pointers here.
    game::LeftResourcesWindow* leftResources = nullptr;
    game::ResultWindow* result = nullptr;
};

// A window filling the screen, with its pop-in show and hide animations.
template <class T> T& MakeWindow(UiLook& look, GameObject& container, const char* name, bool animated = true)
{
    // The window component sits on the full-screen object itself, and the builders hang their
    // content below it through Owner(). Showing or hiding a window thus affects its whole subtree.
    GameObject& object = look.Stretch(name, container);
    object.AddComponent<engine::ui::CanvasGroup>();
    T& window = object.AddComponent<T>();
    // Show and hide are two separate animations on the same object, told apart by the flag. With
    // animated set to false, SetAnimations is not called at all, so such a window has to work
    // without them.
    if (animated)
        window.SetAnimations(&look.PopAnimation(object, true), &look.PopAnimation(object, false));
    return window;
}

// The dimmed backdrop of a popup: it takes presses, so nothing under the popup reacts.
void Backdrop(UiLook& look, GameObject& window)
{
    GameObject& backdrop = look.Stretch("Backdrop", window);
    auto& image = backdrop.AddComponent<Image>();
    image.SetColor(UiPalette::Backdrop());
}

// Each window that needs the gear builds its own button here. As the place and size are shared,
// the gear stays in the same spot when one window replaces another.
game::BounceButton& SettingsButton(UiLook& look, GameObject& window)
{
    // The offset is negated here and subtracted below, so the result is the base position plus
    // Offset().y. An Offset().y of -60 gives offset 60 and a button at -190 - 60 = -250, which is
    // 60 units lower. The other top-anchored pieces use the same sign, so they shift together.
    const float offset = -game::UIUtils::Offset().y;
    return look.RoundButton("SettingsButton", window, TOP_RIGHT, {-80.0f, -190.0f - offset}, 110.0f,
                            IconType::Gear, UiPalette::Blue());
}

void BuildMainWindow(UiLook& look, GameObject& container)
{
    auto& window = MakeWindow<game::MainWindow>(look, container, "MainWindow");
    GameObject& root = window.Owner();
    const float offset = -game::UIUtils::Offset().y;

    Image& card = look.Panel("DayCard", root, TOP, {0.0f, -330.0f - offset}, {820.0f, 520.0f},
                             UiPalette::PanelDark(), 48.0f);
    Label& day = look.Text("DayLabel", card.Owner(), TOP, {0.0f, -40.0f}, {700.0f, 140.0f}, "第 1 天", 110.0f,
                           UiPalette::Gold());

    // The fence: four day markers joined by bridges, and the next environment's picture.
    GameObject& fence = look.Element("Fence", card.Owner(), BOTTOM, {-70.0f, 70.0f}, {600.0f, 190.0f});
    Image& environment = look.Panel("NextEnvironment", card.Owner(), {1.0f, 0.0f}, {-40.0f, 70.0f},
                                    {150.0f, 150.0f}, Color::FromHex(0xE9C27A), 75.0f);
    look.Text("NextLabel", environment.Owner(), BOTTOM, {0.0f, -46.0f}, {200.0f, 44.0f}, "下一站", 34.0f,
              WHITE);

    auto& fenceController = root.AddComponent<game::UIFenceController>();
    // The marker factory is handed to the fence controller and may be called after this builder's
    // UiLook is gone. The world pointer is what it keeps, and it builds a new UiLook from that.
    engine::World* world = &look.World();
    fenceController.SetParts(
        {{game::LevelEnvironmentType::Desert, look.Sprite(UiIcon::Desert), WHITE},
         {game::LevelEnvironmentType::Winter, look.Sprite(UiIcon::Winter), WHITE}},
        &environment, &fence,
        [world](engine::Transform& parent) -> game::UIFenceItem&
        {
            UiLook marker(*world);
            UiLook* builder = &marker;
            GameObject& fenceObject = parent.Owner();
            // The slot is the number of children the fence has before this marker is added: 0, 1,
            // 2, 3 give x = 20, 170, 320, 470. The fourth marker ends at 470 + 110 = 580, inside
            // the 600 wide fence. Count before creating the item, and put nothing else under the
            // fence, or the markers shift by a slot.
            const int slot = static_cast<int>(parent.Children().size());
            GameObject& item = builder->Element("FenceItem", fenceObject, {0.0f, 0.5f},
                                                {20.0f + slot * 150.0f, 0.0f}, {110.0f, 110.0f});
            // Slots are 150 apart and markers 110 wide, which leaves a gap of 40. The bridge is 60
            // wide, so it spans the gap with 20 to spare. It is made before the outline and body
            // so that these cover its end on this marker.
            Image& bridge = builder->Panel("Bridge", item, {1.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 22.0f},
                                           UiPalette::Panel(), 11.0f, false);
            Image& outline =
                builder->Panel("Outline", item, CENTER, {0.0f, 0.0f}, {110.0f, 110.0f}, WHITE, 55.0f);
            Image& body = builder->Panel("Body", item, CENTER, {0.0f, 0.0f}, {88.0f, 88.0f},
                                         UiPalette::Gold(), 44.0f, false);
            // The check and the day number are in separate groups, so the item can switch between
            // its completed and active looks without touching the outline and body they share.
            GameObject& completed = builder->Element("Completed", item, CENTER, {0.0f, 0.0f}, {70.0f, 70.0f});
            builder->Icon("Check", completed, CENTER, {0.0f, 0.0f}, 64.0f, IconType::Check);
            GameObject& active = builder->Element("Active", item, CENTER, {0.0f, 0.0f}, {110.0f, 110.0f});
            Label& number =
                builder->Text("Day", active, CENTER, {0.0f, 0.0f}, {90.0f, 70.0f}, "1", 54.0f, WHITE);
            auto& fenceItem = item.AddComponent<game::UIFenceItem>();
            game::UIFenceItem::Parts parts;
            parts.outlineImage = &outline;
            parts.image = &body;
            parts.bridgeGroup = &bridge.Owner();
            parts.bridgeImage = &bridge;
            parts.completedGroup = &completed;
            parts.activeGroup = &active;
            parts.dayLabel = &number;
            parts.appearController = &builder->PopAnimation(item, true, 0.3f);
            fenceItem.SetParts(parts);
            return fenceItem;
        });

    Label& hint = look.Text("TapToStart", root, BOTTOM, {0.0f, 330.0f}, {900.0f, 110.0f}, "点击屏幕开始挖矿",
                            72.0f, WHITE);
    // The tween and its loop controller share the label's object, and the tween is added and set
    // up before the controller is validated. The scale swings between 1.0 and 1.08, so the 900
    // wide hint reaches 972 at its widest.
    auto& pulse = hint.Owner().AddComponent<game::TweenAnimation>();
    pulse.Setup(game::TweenAnimationKind::Scale, engine::Vec3{1.0f}, engine::Vec3{1.08f}, 0.4f, 0.0f,
                engine::Ease::OutSine);
    hint.Owner().AddComponent<game::SelfLoopedTweenController>().Validate();
    look.Icon("Hand", root, BOTTOM, {0.0f, 180.0f}, 130.0f, IconType::Hand);

    auto& settings = SettingsButton(look, root);
    window.SetParts({&day}, &fenceController, &settings);
}

void BuildGameWindow(UiLook& look, GameObject& container)
{
    auto& window = MakeWindow<game::GameWindow>(look, container, "GameWindow");
    GameObject& root = window.Owner();
    const float offset = -game::UIUtils::Offset().y;

    Image& plate = look.Panel("DayPlate", root, TOP, {0.0f, -200.0f - offset}, {560.0f, 200.0f},
                              UiPalette::PanelDark(), 40.0f);
    Label& day = look.Text("DayLabel", plate.Owner(), TOP, {0.0f, -16.0f}, {500.0f, 100.0f}, "第 1 天", 76.0f,
                           UiPalette::Gold());
    look.Panel("ProgressTrack", plate.Owner(), BOTTOM, {0.0f, 30.0f}, {480.0f, 44.0f},
               Color::FromHex(0x1A120C), 22.0f, false);
    // The fill has the same rectangle as the track and is cut by its fill amount, not resized. An
    // amount of 0.25 shows 480 * 0.25 = 120 units. Changing the size or place of one means
    // changing the other too.
    Image& fill = look.Panel("ProgressFill", plate.Owner(), BOTTOM, {0.0f, 30.0f}, {480.0f, 44.0f},
                             UiPalette::Green(), 22.0f, false);
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    // The bar starts empty; without this a full bar could show before the window first writes its
    // progress.
    fill.SetFillAmount(0.0f);

    game::BounceButton& next =
        look.Button("NextDayButton", root, BOTTOM, {0.0f, 300.0f + game::UIUtils::ButtomOffset()},
                    {560.0f, 170.0f}, UiPalette::Green(), "下一天", 78.0f);
    look.Icon("Arrow", next.Owner(), {0.0f, 0.5f}, {30.0f, 4.0f}, 116.0f, UiIcon::NextDay);
    auto& appear = look.PopAnimation(next.Owner(), true, 0.35f);
    // The button's own object already carries the appear animation. The pulse lives on a small
    // child and is pointed at the button with SetTarget, which keeps the two tweens and their
    // controllers apart. Being a child, it is also inactive while the button is hidden.
    GameObject& loopObject = look.Element("Pulse", next.Owner(), CENTER, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& pulse = loopObject.AddComponent<game::TweenAnimation>();
    pulse.SetTarget(&next.Owner());
    // The tween runs from the enlarged scale back to 1.0, so a round ends at the normal size: the
    // 560 wide button starts at about 594 and settles at 560.
    pulse.Setup(game::TweenAnimationKind::Scale, engine::Vec3{1.06f}, engine::Vec3{1.0f}, 0.45f, 0.0f,
                engine::Ease::OutElastic);
    auto& loop = loopObject.AddComponent<game::SelfLoopedTweenController>();
    loop.Validate();
    // The button is hidden only after its children and animations are in place. The window is
    // given the button, both controllers and the delay, and decides when it appears.
    next.Owner().SetActive(false);

    game::GameWindow::Parts parts;
    parts.nextDayButton = &next;
    parts.nextDayAppearController = &appear;
    parts.nextDayLoopController = &loop;
    parts.filledImage = &fill;
    parts.dayLabel = &day;
    parts.settingsButton = &SettingsButton(look, root);
    parts.delayBeforeNextDayButtonAppear = 1.0f;
    window.SetParts(parts);
    // Places kept for the HUD's offer list (left edge), the exhibit strip (under the day plate)
    // and the shop button (top left): their features add them.
    look.Element("ProposalListPlace", root, {0.0f, 0.5f}, {20.0f, 0.0f}, {240.0f, 700.0f});
    look.Element("ExhibitStripPlace", root, TOP, {0.0f, -420.0f - offset}, {900.0f, 160.0f});
    look.Element("ShopButtonPlace", root, TOP_LEFT, {90.0f, -230.0f - offset}, {120.0f, 120.0f});
}

void BuildBoerWindow(UiLook& look, GameObject& container, game::UICommonSceneInstaller& installer)
{
    auto& window = MakeWindow<game::BoerWindow>(look, container, "BoerWindow");
    GameObject& root = window.Owner();
    const float offset = -game::UIUtils::Offset().y;

    // The fuel gauge: a dial, a needle turning from -90 (full) to +90 degrees (empty), the percentage.
    Image& dial = look.Panel("FuelGauge", root, TOP, {0.0f, -200.0f - offset}, {460.0f, 300.0f},
                             UiPalette::PanelDark(), 150.0f);
    // The arc is a 360 disc whose top is 30 below the dial's top, so its centre lies at -30 - 180
    // = -210. The cover and the needle pivot below depend on that centre.
    Image& arc = look.Panel("Arc", dial.Owner(), TOP, {0.0f, -30.0f}, {360.0f, 360.0f}, UiPalette::Green(),
                            180.0f, false);
    arc.SetType(engine::ui::ImageType::Filled);
    arc.SetFillMethod(engine::ui::FillMethod::Radial360);
    arc.SetFillOrigin(engine::ui::FillOrigin::Left);
    // Half of a 360 degree fill is 180 degrees. Starting at the left and running clockwise it
    // covers the upper semicircle, the same span as the needle's -90 to +90, so 0.5 stands for a
    // full gauge and not 1.0.
    arc.SetFillAmount(0.5f);
    arc.SetFillClockwise(true);
    // The cover has radius 120 and its top at -90, so its centre is also -90 - 120 = -210. It
    // hides the middle of the disc and leaves a band 180 - 120 = 60 units wide. Move or resize the
    // arc and the cover together, or the band becomes uneven.
    look.Panel("ArcCover", dial.Owner(), TOP, {0.0f, -90.0f}, {240.0f, 240.0f}, Color::FromHex(0x2B1E16),
               120.0f, false);
    // The pivot has no size and sits exactly on the arc's centre, so a rotation of its transform
    // turns about the middle of the gauge.
    GameObject& needlePivot = look.Element("Needle", dial.Owner(), TOP, {0.0f, -210.0f}, {0.0f, 0.0f});
    // The needle turns where the host draws rotation; here the arc shows the level.
    look.Icon("Fuel", dial.Owner(), BOTTOM, {-120.0f, 40.0f}, 70.0f, IconType::FuelDrop);
    Label& percent =
        look.Text("FuelLabel", dial.Owner(), BOTTOM, {30.0f, 30.0f}, {220.0f, 90.0f}, "100%", 70.0f, WHITE);

    // The two notices are separate 100 tall plates at -530 and -650, which leaves 20 units between
    // them, so both can be visible at once without overlapping.
    Image& lowFuel =
        look.Panel("LowFuel", root, TOP, {0.0f, -530.0f - offset}, {520.0f, 100.0f}, UiPalette::Red(), 50.0f);
    look.Text("Text", lowFuel.Owner(), CENTER, {0.0f, 0.0f}, {480.0f, 80.0f}, "燃料不足!", 60.0f, WHITE);
    Image& morePower = look.Panel("MorePower", root, TOP, {0.0f, -650.0f - offset}, {520.0f, 100.0f},
                                  UiPalette::Gold(), 50.0f);
    look.Text("Text", morePower.Owner(), CENTER, {0.0f, 0.0f}, {480.0f, 80.0f}, "加大马力!", 60.0f, WHITE);
    // Both notices start hidden, and the window receives their objects as groups to switch on by
    // itself.
    lowFuel.Owner().SetActive(false);
    morePower.Owner().SetActive(false);

    // Encouragements in the middle of the screen.
    GameObject& announcerObject = look.Element("Announcer", root, CENTER, {0.0f, 260.0f}, {900.0f, 160.0f});
    Label& cheer = look.Text("Text", announcerObject, CENTER, {0.0f, 0.0f}, {900.0f, 160.0f}, "", 110.0f,
                             UiPalette::Gold());
    auto& announcerAnimation = look.PopAnimation(announcerObject, true, 0.3f);
    auto& announcer = announcerObject.AddComponent<game::UIScreenAnnouncer>();
    announcer.SetParts({&cheer}, &announcerAnimation);
    // The announcer is made invisible through its alpha and its object stays active, so its
    // components can still run. The group is used without a null check, so it must already be on
    // the object here; keep this line after the animation and the announcer are added.
    announcerObject.GetComponent<engine::ui::CanvasGroup>()->SetAlpha(0.0f);
    (void)installer;

    game::BounceButton& back =
        look.Button("BackButton", root, BOTTOM_LEFT, {200.0f, 160.0f + game::UIUtils::ButtomOffset()},
                    {300.0f, 130.0f}, UiPalette::Blue(), "返回", 60.0f);
    look.Icon("BackIcon", back.Owner(), {0.0f, 0.5f}, {18.0f, 4.0f}, 70.0f, UiIcon::Back);

    game::BoerWindow::Parts parts;
    parts.button = &back;
    // The window is given the pivot's transform to turn, along with the arc and the label, so the
    // three displays of one fuel level are updated from one place.
    parts.fuelLevel = &needlePivot.GetTransform();
    parts.fuelArc = &arc;
    parts.fuelLevelLabel = &percent;
    parts.lowFuelGroup = &lowFuel.Owner();
    parts.morePowerGroup = &morePower.Owner();
    parts.settingsButton = &SettingsButton(look, root);
    parts.announcer = &announcer;
    window.SetParts(parts);
    look.Element("ProposalListPlace", root, {0.0f, 0.5f}, {20.0f, 0.0f}, {240.0f, 700.0f});
}

void BuildTntWindow(UiLook& look, GameObject& container)
{
    auto& window = MakeWindow<game::TNTWindow>(look, container, "TNTWindow");
    window.SetSettingsButton(&SettingsButton(look, window.Owner()));
}

// A popup's card with its title; the card is what pops in.
GameObject& PopupCard(UiLook& look, GameObject& window, Vec2 size, const char* title)
{
    // The backdrop is made before the card, so the card comes later among the window's children
    // and lies over it. In the other order the backdrop would cover the card and take its presses.
    Backdrop(look, window);
    Image& card = look.Panel("Card", window, CENTER, {0.0f, 0.0f}, size, UiPalette::Panel(), 56.0f);
    // The title's width follows the card: a card 880 wide gives 880 - 80 = 800, a margin of 40 on
    // either side.
    look.Text("Title", card.Owner(), TOP, {0.0f, -40.0f}, {size.x - 80.0f, 110.0f}, title, 80.0f,
              UiPalette::Ink(), false);
    return card.Owner();
}

void BuildLeftResources(UiLook& look, GameObject& container, Built& built)
{
    auto& window = MakeWindow<game::LeftResourcesWindow>(look, container, "LeftResourcesWindow");
    GameObject& card = PopupCard(look, window.Owner(), {880.0f, 820.0f}, "还有钱没捡!");
    look.Text("Hint", card, TOP, {0.0f, -160.0f}, {780.0f, 80.0f}, "看个广告，全部带走", 52.0f,
              UiPalette::Ink(), false);
    std::vector<game::LeftResourcesWindow::CurrencyPreset> presets;
    // One row per currency that can be left behind. Rows are 140 apart and 120 tall, which leaves
    // 20 between them. The object name below is picked by a test for Coin, so a further currency
    // needs a name of its own there as well as a row here.
    const struct
    {
        game::RewardType type;
        IconType icon;
        float y;
    } rows[] = {{game::RewardType::Coin, IconType::Coin, -330.0f},
                {game::RewardType::Gem, IconType::Gem, -470.0f}};
    for (const auto& row : rows)
    {
        Image& group = look.Panel(row.type == game::RewardType::Coin ? "Coins" : "Gems", card, TOP,
                                  {0.0f, row.y}, {560.0f, 120.0f}, Color::FromHex(0xF1DFC0), 60.0f, false);
        look.Icon("Icon", group.Owner(), {0.0f, 0.5f}, {40.0f, 0.0f}, 96.0f, row.icon);
        Label& count = look.Text("Count", group.Owner(), CENTER, {60.0f, 0.0f}, {340.0f, 90.0f}, "0", 70.0f,
                                 UiPalette::Ink(), false);
        // The window gets the row's object beside its label, so it can hide a currency with
        // nothing left and not just show a zero.
        presets.push_back({row.type, &group.Owner(), &count});
    }
    // The spaces at the start of the caption push the text to the right, clear of the play icon
    // placed at the button's left.
    game::BounceButton& claim = look.Button("ClaimButton", card, BOTTOM, {0.0f, 90.0f}, {560.0f, 150.0f},
                                            UiPalette::Green(), "   全部领取", 64.0f);
    look.Icon("Play", claim.Owner(), {0.0f, 0.5f}, {90.0f, 0.0f}, 70.0f, IconType::Play);
    game::BounceButton& close = look.RoundButton("CloseButton", card, TOP_RIGHT, {-10.0f, -10.0f}, 110.0f,
                                                 IconType::Cross, UiPalette::Red());
    window.SetParts(&claim, &close, std::move(presets));
    built.leftResources = &window;
}

void BuildResultWindow(UiLook& look, GameObject& container, Built& built)
{
    auto& window = MakeWindow<game::ResultWindow>(look, container, "ResultWindow");
    GameObject& root = window.Owner();
    Backdrop(look, root);
    Image& card =
        look.Panel("Card", root, CENTER, {0.0f, 120.0f}, {880.0f, 900.0f}, UiPalette::Panel(), 56.0f);
    Label& day = look.Text("DayLabel", card.Owner(), TOP, {0.0f, -60.0f}, {760.0f, 150.0f}, "第 1 天", 120.0f,
                           UiPalette::Gold());
    look.Text("Done", card.Owner(), TOP, {0.0f, -220.0f}, {760.0f, 110.0f}, "完成!", 90.0f, UiPalette::Ink(),
              false);
    Image& reward = look.Panel("Reward", card.Owner(), CENTER, {0.0f, -60.0f}, {600.0f, 180.0f},
                               Color::FromHex(0xF1DFC0), 90.0f, false);
    look.Icon("Coin", reward.Owner(), {0.0f, 0.5f}, {50.0f, 0.0f}, 140.0f, IconType::Coin);
    Label& amount = look.Text("RewardLabel", reward.Owner(), CENTER, {80.0f, 0.0f}, {360.0f, 130.0f}, "+100",
                              100.0f, UiPalette::Gold());
    game::BounceButton& next = look.Button("ContinueButton", card.Owner(), BOTTOM, {0.0f, 90.0f},
                                           {560.0f, 160.0f}, UiPalette::Green(), "继续", 80.0f);
    window.SetParts(&next, &day, &amount);
    // Kept for the end of Build, where the advertising service becomes available.
    built.result = &window;
}

game::ToggleButton& Switch(UiLook& look, GameObject& card, const char* caption, UiIcon icon, float y)
{
    look.Icon("Icon", card, TOP, {-310.0f, y}, 96.0f, icon, UiPalette::Blue());
    // The caption doubles as the object's name, which keeps the labels of the rows distinct under
    // the card. Left alignment makes captions of different lengths start at the same x.
    look.Text(caption, card, TOP, {-110.0f, y}, {300.0f, 100.0f}, caption, 64.0f, UiPalette::Ink(), false)
        .SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
    GameObject& object = look.Element("Switch", card, TOP, {220.0f, y}, {220.0f, 100.0f});
    auto& face = object.AddComponent<Image>();
    // The radius is half the height of 100, which rounds the ends fully into a pill. Change both
    // together.
    face.SetCornerRadius(50.0f);
    face.SetOutline(6.0f, WHITE);
    look.Panel("Knob", object, CENTER, {0.0f, 0.0f}, {76.0f, 76.0f}, WHITE, 38.0f, false);
    auto& toggle = object.AddComponent<game::ToggleButton>();
    toggle.SetTargetGraphic(&face);
    game::ToggleButtonLook colours;
    colours.activeIconColor = UiPalette::Green();
    colours.disabledIconColor = Color::FromHex(0xA89A8C);
    colours.activeTextColor = WHITE;
    colours.disabledTextColor = Color::FromHex(0xF2ECE4);
    toggle.SetParts(&face, nullptr, colours);
    // Setup comes after SetParts so that the face and colours are known when the first state is
    // applied. The switch starts on with an empty callback; the popup gets the toggle through its
    // own SetParts and can set it up with the real state.
    toggle.Setup(true, {});
    return toggle;
}

void BuildSettingsPopup(UiLook& look, GameObject& container)
{
    auto& window = MakeWindow<game::SettingsPopup>(look, container, "SettingsPopup");
    GameObject& card = PopupCard(look, window.Owner(), {860.0f, 900.0f}, "设置");
    // Rows are 160 apart. With switches 100 tall this leaves 60 between them, and a further row
    // would go to -700, where it would come close to the version text at the card's bottom.
    game::ToggleButton& music = Switch(look, card, "音乐", UiIcon::Music, -220.0f);
    game::ToggleButton& sound = Switch(look, card, "音效", UiIcon::Sound, -380.0f);
    game::ToggleButton& vibration = Switch(look, card, "振动", UiIcon::Vibration, -540.0f);
    Label& version = look.Text("Version", card, BOTTOM, {0.0f, 70.0f}, {700.0f, 70.0f}, "version", 44.0f,
                               Color::FromHex(0x8C7460), false);
    window.SetParts(&music, &sound, &vibration, &version);
    window.SetBackButton(&look.RoundButton("CloseButton", card, TOP_RIGHT, {-10.0f, -10.0f}, 110.0f,
                                           IconType::Cross, UiPalette::Red()));
}

void BuildRateUsPopup(UiLook& look, GameObject& container)
{
    auto& window = MakeWindow<game::RateUsPopup>(look, container, "RateUsPopup");
    GameObject& card = PopupCard(look, window.Owner(), {860.0f, 700.0f}, "玩得开心吗?");
    look.Text("Ask", card, TOP, {0.0f, -190.0f}, {760.0f, 160.0f}, "给我们打个五星好评吧!", 56.0f,
              UiPalette::Ink(), false);
    game::BounceButton& rate = look.Button("RateButton", card, BOTTOM, {0.0f, 90.0f}, {520.0f, 150.0f},
                                           UiPalette::Gold(), "去评分", 72.0f);
    window.SetParts(&rate, UICommonScene::STORE_URL);
    window.SetBackButton(&look.RoundButton("CloseButton", card, TOP_RIGHT, {-10.0f, -10.0f}, 110.0f,
                                           IconType::Cross, UiPalette::Red()));
}

// The balance bar: a pill per currency at the top of the screen.
void BuildCurrencyBar(UiLook& look, GameObject& root)
{
    const float offset = -game::UIUtils::Offset().y;
    // The pills are 400 wide and centred at -230 and 230, so they cover -430 to -30 and 30 to 430.
    // That leaves 60 between them and fits the 1000 wide bar.
    GameObject& bar = look.Element("CurrencyBar", root, TOP, {0.0f, -20.0f - offset}, {1000.0f, 140.0f});
    auto& currencyBar = bar.AddComponent<game::UICurrencyBar>();
    std::vector<game::UICurrencyItem*> items;
    const struct
    {
        const char* name;
        IconType icon;
        float x;
        bool coin;
    } pills[] = {{"Coins", IconType::Coin, -230.0f, true}, {"Gems", IconType::Gem, 230.0f, false}};
    for (const auto& pill : pills)
    {
        GameObject& object = look.Element(pill.name, bar, TOP, {pill.x, 0.0f}, {400.0f, 110.0f});
        auto& face = object.AddComponent<Image>();
        face.SetColor(UiPalette::PanelDark());
        face.SetCornerRadius(55.0f);
        auto& button = object.AddComponent<engine::ui::Button>();
        // Anchored at the left edge: these positions are of the left sides.
        look.Icon("Icon", object, {0.0f, 0.5f}, {0.0f, 0.0f}, 110.0f, pill.icon);
        Label& count =
            look.Text("Count", object, {0.0f, 0.5f}, {125.0f, 0.0f}, {250.0f, 90.0f}, "0", 72.0f, WHITE);
        count.SetAlignment(engine::ui::HorizontalAlign::Left, engine::ui::VerticalAlign::Middle);
        // The two item classes are siblings, and the conditional operator needs one common pointer
        // type. Casting one side to the base lets the other convert to it; without the cast the
        // expression does not compile.
        game::UICurrencyItem* item =
            pill.coin ? static_cast<game::UICurrencyItem*>(&object.AddComponent<game::UICurrencyCoinItem>())
                      : &object.AddComponent<game::UICurrencyGemItem>();
        item->SetParts(&button, &count);
        items.push_back(item);
    }
    // The bar receives plain pointers; the items themselves belong to the pill objects below it.
    currencyBar.SetItems(std::move(items));
}

game::UIFlyCurrency& BuildFlyCurrency(UiLook& look, GameObject& root)
{
    // The layer hangs on the root and not in a window, so icons can fly across the screen to the
    // balance bar whichever window is open.
    GameObject& layer = look.Stretch("FlyCurrency", root);
    auto& fly = layer.AddComponent<game::UIFlyCurrency>();
    for (auto [type, icon, count] : {std::tuple{game::RewardType::Coin, IconType::Coin, FLYING_COINS},
                                     std::tuple{game::RewardType::Gem, IconType::Gem, FLYING_GEMS}})
    {
        game::FlyCurrencyPreset preset;
        preset.RewardType = type;
        for (int i = 0; i < count; ++i)
        {
            // Icons are anchored to the bottom left corner, so their positions count from the
            // screen's corner and a flight can start and end anywhere. The preset keeps pointers
            // to their transforms, so the icons must stay alive as long as the layer does.
            Image& image = look.Icon("Flying", layer, BOTTOM_LEFT, {0.0f, 0.0f}, 84.0f, icon);
            preset.Transforms.push_back(&image.GetRectTransform());
        }
        fly._presets.push_back(std::move(preset));
    }
    return fly;
}

// The touch area under every window, and the visible stick that follows the finger.
game::JoystickController& BuildTouchArea(UiLook& look, GameObject& root)
{
    GameObject& area = look.Stretch("TouchArea", root);
    area.AddComponent<game::EmptyGraphics>();
    auto& joystick = area.AddComponent<game::JoystickController>();
    joystick._minRad = 0.02f;
    joystick._maxRad = 0.12f;
    joystick._lerpPower = 12.0f;
    // The controller and the visible stick share this object but have different jobs: the
    // controller is returned for the installer, while the stick just gets the two images to move.
    auto& stick = area.AddComponent<game::UIJoystick>();
    Image& ring = look.Panel("StickBackground", area, BOTTOM_LEFT, {540.0f, 420.0f}, {280.0f, 280.0f},
                             Color::FromHex(0xFFFFFF, 0.5f), 140.0f, false);
    ring.SetOutline(8.0f, Color::FromHex(0xFFFFFF, 0.9f));
    // The handle is a child of the ring, so moving the ring to the finger takes the handle along,
    // and the handle's own position is measured from the ring's centre.
    Image& handle =
        look.Panel("StickHandle", ring.Owner(), CENTER, {0.0f, 0.0f}, {130.0f, 130.0f}, WHITE, 65.0f);
    stick.SetBackground(&ring.GetRectTransform());
    stick.SetHandle(&handle.GetRectTransform());
    stick.SetHandleRange(1.0f);
    stick._isFollowing = true;
    stick._moveThreshold = 1.0f;
    stick._activeAlpha = 0.9f;
    // With zero alpha the idle stick disappears while its object stays active and ready for the
    // next touch.
    stick._disabledAlpha = 0.0f;
    return joystick;
}

game::ScreenAnnouncerSettings AnnouncerTexts()
{
    game::ScreenAnnouncerSettings settings;
    settings.AnnouncerTexts = {"太棒了!", "继续挖!", "好样的!", "势不可挡!", "真厉害!", "冲啊!"};
    settings.AnnouncerShowTime = 1.4f;
    return settings;
}
} // namespace

void UICommonScene::Register(engine::World& world)
{
    // Registration passes the builder as a function pointer and creates no objects. The templates
    // are registered along with the scene so that code spawning them by name finds them in the
    // same world.
    world.Scenes().Register(NAME, &UICommonScene::Build);
    UiManagerTemplates::Register(world);
    InGameHudTemplate::Register(world);
    UpgradeWindowLayout::RegisterTemplates(world);
}

void UICommonScene::Build(engine::SceneContext& context)
{
    engine::World& world = context.world;
    UiLook look(world);
    // This has to come before the builders, because they read UIUtils::Offset() and ButtomOffset()
    // while placing their parts and the positions are not worked out again here. Without a canvas
    // system the size is left as it was.
    if (auto* canvases = world.Service<engine::ui::CanvasSystem>())
        game::UIUtils::SetScreenSize(canvases->ScreenSize());

    GameObject& root = world.CreateObject(NAME);
    root.AddComponent<engine::ui::RectTransform>();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    // Higher than the in-level HUD's order of 5, so windows and popups are drawn over the HUD.
    canvas.SetSortingOrder(10);
    root.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution(game::UIUtils::ReferenceResolution);
    auto& installer = root.AddComponent<game::UICommonSceneInstaller>();
    installer.SetAnnouncerSettings(AnnouncerTexts());

    Built built;
    // The order of these calls is the order of the root's children and so of drawing: touch area,
    // windows, balance bar, flying icons. Building the touch area later would put it over the
    // buttons and let it take their presses.
    built.joystick = &BuildTouchArea(look, root);
    GameObject& windows = look.Stretch("Windows", root);
    BuildMainWindow(look, windows);
    BuildGameWindow(look, windows);
    BuildBoerWindow(look, windows, installer);
    BuildTntWindow(look, windows);
    // The empty window has no content to pop in, so it is made without animations.
    MakeWindow<game::EmptyWindow>(look, windows, "EmptyWindow", false);
    BuildResultWindow(look, windows, built);
    BuildLeftResources(look, windows, built);
    BuildSettingsPopup(look, windows);
    BuildRateUsPopup(look, windows);
    // The upgrade window is laid out elsewhere but goes into the same container, and before the
    // window manager is added, like the windows above.
    UpgradeWindowLayout::Build(world, windows);
    BuildCurrencyBar(look, root);
    built.flyCurrency = &BuildFlyCurrency(look, root);

    // The window manager last, so it finds every window when it wakes.
    auto& uiSystem = root.AddComponent<game::UISystem>();
    uiSystem.SetWindowsContainer(&windows);
    uiSystem.SetCamera(&canvas);
    // The root is kept across scene changes. The container below is given pointers into this tree,
    // so the tree must not go away with a level.
    world.MarkPersistent(root);

    // Without a container the canvas is still built in full, but nothing is bound and the two
    // reward windows get no advertising service.
    if (context.container)
    {
        // The order matters: the installer needs its parts and its injected dependencies before
        // InstallBindings publishes them, and the advertising service is resolved after that from
        // the same container.
        installer.SetParts(&uiSystem, built.joystick, built.flyCurrency);
        context.container->Inject(installer);
        installer.InstallBindings(*context.container);
        game::IAdvertisingService* adverts = game::AdvertisingAccess::Resolve(*context.container);
        // Both pointers were set by builders that run on every path through Build, so they need no
        // null check here. A builder made conditional would need one.
        built.leftResources->SetAdvertisingService(adverts);
        built.result->SetAdvertisingService(adverts);
    }
}
} // namespace content
