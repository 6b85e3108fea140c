/*
 * Injects taps, drags and window events into an input system over a small canvas scene and checks
 * who hears what, and in which order. The scene holds one centred button whose events are logged
 * as words, so a test can compare word lists. A press picks its target at the down, and later
 * moves and the lift go to that target even when the finger is elsewhere. Presses that no canvas
 * element takes go on to listeners in the world, which a probe component logs in the same way.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/WindowEvent.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;
using engine::input::InputSystem;

namespace
{
// Records every event a button raises, as short words.
struct ButtonLog
{
    std::vector<std::string> events;
    std::vector<Vec2> dragDeltas;

    // The handlers capture this, so the log has to stay at the same address for as long as the
    // button can raise events; watch from its final place and do not copy it afterwards.
    void Watch(Button& button)
    {
        button.PointerDown.Add([this](const PointerEventData&) { events.push_back("down"); });
        button.PointerUp.Add([this](const PointerEventData&) { events.push_back("up"); });
        button.Clicked.Add([this] { events.push_back("click"); });
        button.PointerEntered.Add([this](const PointerEventData&) { events.push_back("enter"); });
        button.PointerExited.Add([this](const PointerEventData&) { events.push_back("exit"); });
        button.DragStarted.Add([this](const PointerEventData&) { events.push_back("begin"); });
        button.Dragged.Add(
            [this](const PointerEventData& e)
            {
                events.push_back("drag");
                dragDeltas.push_back(e.delta);
            });
        button.DragEnded.Add([this](const PointerEventData&) { events.push_back("end"); });
    }
};

// Stands in for the joystick's touch area: logs what reaches the world.
class WorldProbe : public PointerHandler
{
public:
    std::vector<std::string> events;
    std::vector<Vec2> deltas;
    void OnPointerDown(const PointerEventData& e) override
    {
        // A press that came through the canvas gets its own word, so an expected list holding
        // plain "down" also checks that overUi was false.
        events.push_back(e.overUi ? "down(ui)" : "down");
    }
    void OnDrag(const PointerEventData& e) override
    {
        events.push_back("drag");
        deltas.push_back(e.delta);
    }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
};

using Words = std::vector<std::string>;

struct InputScene : UiScene
{
    InputSystem input{world};
    Button* button = nullptr;
    ButtonLog log;

    // A 400 x 200 button in the middle of a 540 x 960 screen: pixels (170, 430) to (370, 530).
    InputScene()
    {
        Image& image = Panel("Button", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 200}, Color::FromHex(0x35C46A));
        button = &image.Owner().AddComponent<Button>();
        log.Watch(*button);
    }
};

// The exact centre of the button, 100 pixels from its left and right edges and 50 from the others,
// so small moves from here stay on it.
const Vec2 ON_BUTTON{270.0f, 480.0f};
const Vec2 OFF_BUTTON{50.0f, 50.0f};
} // namespace

TEST(InputSystem, ATapOnAButtonRaisesDownUpAndClick)
{
    InputScene scene;
    scene.input.InjectPointerDown(ON_BUTTON);
    EXPECT_TRUE(scene.button->IsPressed());
    scene.input.InjectPointerUp(ON_BUTTON);
    // Touching counts as entering, so "enter" comes before "down"; lifting ends the hover, so
    // "exit" comes last, after the click.
    EXPECT_EQ(scene.log.events, (Words{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(scene.button->IsPressed());
}

TEST(InputSystem, ReleasingAwayFromTheButtonIsNoClick)
{
    InputScene scene;
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerMove(OFF_BUTTON);
    scene.input.InjectPointerUp(OFF_BUTTON);
    // The move off the button raises "exit" first and then starts the drag. The up still goes to
    // the pressed button, but without a click, and the drag ends after it. No second "exit"
    // follows because the pointer had already left.
    EXPECT_EQ(scene.log.events, (Words{"enter", "down", "exit", "begin", "drag", "up", "end"}));

    // Sliding back onto the button before lifting still clicks.
    scene.log.events.clear();
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerMove(OFF_BUTTON);
    scene.input.InjectPointerMove(ON_BUTTON);
    scene.input.InjectPointerUp(ON_BUTTON);
    // The finger lifts on the button this time, so the hover ends with the release and "exit"
    // comes even after the drag's "end".
    EXPECT_EQ(scene.log.events.back(), "exit");
    EXPECT_NE(std::find(scene.log.events.begin(), scene.log.events.end(), "click"), scene.log.events.end());
}

TEST(InputSystem, ADragReportsEachMoveAsItsOwnDelta)
{
    InputScene scene;
    scene.input.InjectPointerDown(ON_BUTTON);
    // The first step is only 5 pixels, so it also shows that the default threshold does not hold
    // it back. The values are multiples of a quarter, which floats hold exactly, so the deltas can
    // be compared without a tolerance.
    const Vec2 steps[] = {{5, 0}, {3, -2}, {-10, 4}, {0.5f, 0.25f}};
    Vec2 at = ON_BUTTON;
    for (Vec2 step : steps)
    {
        at += step;
        scene.input.InjectPointerMove(at);
    }
    scene.input.InjectPointerUp(at);
    ASSERT_EQ(scene.log.dragDeltas.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(scene.log.dragDeltas[i], steps[i]) << i;
    EXPECT_EQ(std::count(scene.log.events.begin(), scene.log.events.end(), "begin"), 1);
    EXPECT_EQ(scene.log.events.back(), "exit");
}

TEST(InputSystem, TheDragThresholdHoldsBackSmallMoves)
{
    InputScene scene;
    scene.input.SetDragThreshold(10.0f);
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerMove(ON_BUTTON + Vec2{6, 0});
    EXPECT_TRUE(scene.log.dragDeltas.empty());
    // Distance is measured from the press, not from the last move: this step is only 6 pixels
    // long, but the finger is now 12 away and the drag starts.
    scene.input.InjectPointerMove(ON_BUTTON + Vec2{12, 0});
    ASSERT_EQ(scene.log.dragDeltas.size(), 1u);
    // The first delta runs from the last move, 12 - 6 = 6. The 6 pixels held back earlier are not
    // added to it.
    EXPECT_EQ(scene.log.dragDeltas[0], Vec2(6, 0));
}

TEST(InputSystem, OpacityGroupsBlockOrPassPresses)
{
    struct Case
    {
        const char* what;
        float alpha;
        bool blocks;
        bool interactable;
        bool clicks;
    };
    // The outcome follows blocks alone: alpha 0 still swallows the press, and neither alpha 1 nor
    // 0.3 stops one when blocks is off.
    const Case cases[] = {
        {"an invisible blocking overlay swallows the press", 0.0f, true, true, false},
        {"a visible overlay that does not block lets it through", 1.0f, false, true, true},
        {"a fading overlay that does not block lets it through", 0.3f, false, true, true},
    };
    for (const Case& c : cases)
    {
        InputScene scene;
        GameObject& overlay = scene.world.CreateObject("Overlay", &scene.root->GetTransform());
        overlay.AddComponent<RectTransform>().Stretch();
        overlay.AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
        auto& group = overlay.AddComponent<CanvasGroup>();
        group.SetAlpha(c.alpha);
        group.SetBlocksRaycasts(c.blocks);
        group.SetInteractable(c.interactable);
        scene.input.InjectPointerDown(ON_BUTTON);
        scene.input.InjectPointerUp(ON_BUTTON);
        const bool clicked =
            std::find(scene.log.events.begin(), scene.log.events.end(), "click") != scene.log.events.end();
        EXPECT_EQ(clicked, c.clicks) << c.what;
    }
}

// Here the group sits on the button's own object. Turning off interactable and turning off blocks
// both silence the button, but they differ in where the press ends up, which is why the probe is
// checked as well.
TEST(InputSystem, AGroupAroundTheButtonDecidesWhetherItTakesInput)
{
    struct Case
    {
        bool blocks;
        bool interactable;
        Words events;
        bool world; // the press went on to the world
    };
    const Case cases[] = {
        {true, true, {"enter", "down", "up", "click", "exit"}, false},
        {true, false, {}, false}, // not interactable: the button swallows the press and does nothing
        {false, true, {}, true},  // not blocking: the press goes through to the world
    };
    for (const Case& c : cases)
    {
        InputScene scene;
        auto& group = scene.button->Owner().AddComponent<CanvasGroup>();
        group.SetBlocksRaycasts(c.blocks);
        group.SetInteractable(c.interactable);
        GameObject& area = scene.world.CreateObject("TouchArea");
        auto& probe = area.AddComponent<WorldProbe>();
        scene.input.AddWorldListener(probe);
        scene.input.InjectPointerDown(ON_BUTTON);
        scene.input.InjectPointerUp(ON_BUTTON);
        EXPECT_EQ(scene.log.events, c.events);
        EXPECT_EQ(!probe.events.empty(), c.world);
    }
}

TEST(InputSystem, PressesOnNoElementGoToTheWorldListeners)
{
    InputScene scene;
    GameObject& area = scene.world.CreateObject("TouchArea");
    auto& probe = area.AddComponent<WorldProbe>();
    scene.input.AddWorldListener(probe);

    scene.input.InjectPointerDown(OFF_BUTTON);
    scene.input.InjectPointerMove(OFF_BUTTON + Vec2{4, 7});
    // Moving over a button while the world holds the press keeps the press in the world.
    scene.input.InjectPointerMove(ON_BUTTON);
    scene.input.InjectPointerUp(ON_BUTTON);
    // The press belongs to the world from the down on, so the move onto the button is one more
    // drag and the lift there is the world's up.
    EXPECT_EQ(probe.events, (Words{"down", "drag", "drag", "up"}));
    EXPECT_EQ(probe.deltas[0], Vec2(4, 7));
    EXPECT_TRUE(std::find(scene.log.events.begin(), scene.log.events.end(), "click") ==
                scene.log.events.end());

    // A press on the button does not reach the world.
    probe.events.clear();
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerUp(ON_BUTTON);
    EXPECT_TRUE(probe.events.empty());

    // A destroyed listener is skipped, not called.
    scene.world.DestroyImmediate(area);
    // probe refers to a component of the object just destroyed and must not be read any more.
    // There is nothing to compare: the test passes if this tap runs to its end.
    scene.input.InjectPointerDown(OFF_BUTTON);
    scene.input.InjectPointerUp(OFF_BUTTON);
}

TEST(InputSystem, PressesFindTheHandlerUpTheTree)
{
    InputScene scene;
    // An icon and a caption on the button: presses on them belong to the button.
    Image& icon = scene.Panel("Icon", &scene.button->Owner(), {0.0f, 0.5f}, {20, 0}, {100, 100});
    icon.SetIcon(IconType::Coin);
    const Vec2 onIcon = scene.Screen(icon.GetRectTransform().WorldRect().Center());
    scene.input.InjectPointerDown(onIcon);
    scene.input.InjectPointerUp(onIcon);
    // The icon has no handler of its own, so the search climbs to its parent, and the button
    // reports a full tap as if hit directly.
    EXPECT_EQ(scene.log.events, (Words{"enter", "down", "up", "click", "exit"}));

    // An element that is no raycast target lets the press reach what is under it; one that is,
    // with no handler, swallows it.
    GameObject& area = scene.world.CreateObject("TouchArea");
    auto& probe = area.AddComponent<WorldProbe>();
    scene.input.AddWorldListener(probe);
    Image& badge = scene.Panel("Badge", nullptr, {0, 0}, {0, 0}, {200, 200});
    const Vec2 onBadge = scene.Screen({100, 100});
    badge.SetRaycastTarget(false);
    scene.input.InjectPointerDown(onBadge);
    scene.input.InjectPointerUp(onBadge);
    EXPECT_EQ(probe.events, (Words{"down", "up"}));
    probe.events.clear();
    badge.SetRaycastTarget(true);
    scene.input.InjectPointerDown(onBadge);
    scene.input.InjectPointerUp(onBadge);
    EXPECT_TRUE(probe.events.empty());
}

TEST(InputSystem, TheTopMostCanvasTakesThePress)
{
    InputScene scene;
    GameObject& popup = scene.world.CreateObject("Popup");
    popup.AddComponent<RectTransform>();
    // The popup is a separate canvas with no link to the scene's root; the sorting order ranks it
    // against the scene's own canvas.
    popup.AddComponent<Canvas>().SetSortingOrder(5);
    popup.AddComponent<CanvasScaler>();
    GameObject& close = scene.world.CreateObject("Close", &popup.GetTransform());
    close.AddComponent<RectTransform>().Stretch();
    close.AddComponent<Image>();
    ButtonLog popupLog;
    popupLog.Watch(close.AddComponent<Button>());

    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerUp(ON_BUTTON);
    EXPECT_TRUE(scene.log.events.empty());
    EXPECT_EQ(popupLog.events.size(), 5u);

    popup.SetActive(false);
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.input.InjectPointerUp(ON_BUTTON);
    EXPECT_EQ(scene.log.events.size(), 5u);
}

TEST(InputSystem, ButtonsThatTurnOffMidPressRaiseNothingMore)
{
    InputScene scene;
    scene.input.InjectPointerDown(ON_BUTTON);
    scene.button->SetInteractable(false);
    // The lift finds the button no longer interactable, so it raises neither "up" nor "click", and
    // not even the "exit" that would pair with the earlier "enter".
    scene.input.InjectPointerUp(ON_BUTTON);
    EXPECT_EQ(scene.log.events, (Words{"enter", "down"}));

    // A button destroyed by its own click handler ends the press quietly.
    InputScene other;
    // The object goes away while its own Clicked is still being raised, and a tap would normally
    // raise "exit" after that, so the input system has to notice that its target is gone. From
    // then on other.button must not be used.
    other.button->Clicked.Add([&other] { other.world.DestroyImmediate(other.button->Owner()); });
    other.input.InjectPointerDown(ON_BUTTON);
    other.input.InjectPointerUp(ON_BUTTON);
    other.input.InjectPointerDown(ON_BUTTON);
    other.input.InjectPointerUp(ON_BUTTON);
}

TEST(InputSystem, WindowEventsDriveThePointerAndTheBackAction)
{
    InputScene scene;
    int backs = 0;
    scene.input.BackPressed.Add([&backs] { ++backs; });
    auto send = [&scene](WindowEventType type, Vec2 position)
    {
        WindowEvent e;
        e.type = type;
        e.position = position;
        scene.input.HandleWindowEvent(e);
    };
    send(WindowEventType::PointerDown, ON_BUTTON);
    send(WindowEventType::PointerUp, ON_BUTTON);
    send(WindowEventType::Back, {});
    EXPECT_EQ(scene.log.events, (Words{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(backs, 1);

    // A resize changes where the canvas puts the button: the old spot misses it.
    WindowEvent resize;
    resize.type = WindowEventType::Resize;
    // The centre is now (540, 960). Even at one pixel per unit the button begins at x = 540 - 200
    // = 340, so (270, 480) lies outside it.
    resize.size = {1080, 1920};
    scene.input.HandleWindowEvent(resize);
    scene.log.events.clear();
    send(WindowEventType::PointerDown, ON_BUTTON);
    send(WindowEventType::PointerUp, ON_BUTTON);
    EXPECT_TRUE(scene.log.events.empty());
    send(WindowEventType::PointerDown, {540, 960});
    send(WindowEventType::PointerUp, {540, 960});
    EXPECT_EQ(scene.log.events.size(), 5u);
}

TEST(InputSystem, TwoFingersKeepTheirOwnPresses)
{
    InputScene scene;
    GameObject& area = scene.world.CreateObject("TouchArea");
    auto& probe = area.AddComponent<WorldProbe>();
    scene.input.AddWorldListener(probe);
    scene.input.InjectPointerDown(OFF_BUTTON, 1);
    scene.input.InjectPointerDown(ON_BUTTON, 2);
    scene.input.InjectPointerUp(ON_BUTTON, 2);
    scene.input.InjectPointerMove(OFF_BUTTON + Vec2{1, 1}, 1);
    scene.input.InjectPointerUp(OFF_BUTTON, 1);
    // Finger 2 leaves no trace in the probe, and its lift in between does not end finger 1's drag.
    EXPECT_EQ(probe.events, (Words{"down", "drag", "up"}));
    EXPECT_EQ(std::count(scene.log.events.begin(), scene.log.events.end(), "click"), 1);
    EXPECT_FALSE(scene.input.IsPointerDown(1));
}

TEST(InputSystem, APressedButtonDarkensUntilReleased)
{
    InputScene scene;
    Graphic& body = *scene.button->TargetGraphic();
    const Color normal{1, 1, 1, 1};
    EXPECT_EQ(body.Tint(), normal);
    scene.input.InjectPointerDown(ON_BUTTON);
    // No frame has been run since the press, so the darker tint has to be set at once and not
    // faded in over time.
    EXPECT_LT(body.Tint().r, 1.0f);
    scene.input.InjectPointerMove(OFF_BUTTON); // still pressed while the finger slides away
    EXPECT_LT(body.Tint().r, 1.0f);
    scene.input.InjectPointerUp(OFF_BUTTON);
    EXPECT_EQ(body.Tint(), normal);
    scene.button->SetInteractable(false);
    EXPECT_LT(body.Tint().a, 1.0f); // a disabled button looks faded
    scene.button->SetInteractable(true);
    EXPECT_EQ(body.Tint(), normal);
}

TEST(InputSystem, EveryTouchIsForgottenWhenItLifts)
{
    InputScene scene;
    // Each touch gets a number not used before, so a pointer that stayed tracked after its lift
    // would make the count grow past 1.
    for (int finger = 100; finger < 400; ++finger)
    {
        scene.input.InjectPointerDown(finger % 2 ? ON_BUTTON : OFF_BUTTON, finger);
        EXPECT_EQ(scene.input.TrackedPointers(), 1u);
        scene.input.InjectPointerUp(finger % 2 ? ON_BUTTON : OFF_BUTTON, finger);
    }
    EXPECT_EQ(scene.input.TrackedPointers(), 0u);
    // Half of the 300 fingers, the odd ones from 101 to 399, tap the button: 150 clicks.
    EXPECT_EQ(std::count(scene.log.events.begin(), scene.log.events.end(), "click"), 150);
    // An up with no down is ignored.
    scene.input.InjectPointerUp(ON_BUTTON, 7);
    EXPECT_EQ(scene.input.TrackedPointers(), 0u);
}
