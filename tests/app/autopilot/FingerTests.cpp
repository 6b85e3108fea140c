// The autopilot's finger: its touches reach the game as a person's would, one press or lift per
// frame, through the input system.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/Finger.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;
using app::autopilot::Finger;

namespace
{
// The game's touch area: what reaches the world.
class TouchArea : public PointerHandler
{
public:
    // In order of arrival, so the tests can check the sequence as well as the number of touches.
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
};

// A button and a touch area share one input system, which lets a test see which of the two a touch
// went to. The finger is built on the input and the input on the world, so the order of the
// members matters.
struct FingerScene : UiScene
{
    engine::input::InputSystem input{world};
    Finger finger{input};
    Button* button = nullptr;
    int clicks = 0;
    TouchArea* area = nullptr;

    // A 400 x 200 button in the middle of a 540 x 960 screen.
    FingerScene()
    {
        Image& image = Panel("Button", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 200});
        button = &image.Owner().AddComponent<Button>();
        button->Clicked.Add([this] { ++clicks; });
        area = &world.CreateObject("TouchArea").AddComponent<TouchArea>();
        // As a world listener the area hears touches that land on open ground; a press on the
        // button does not show up in its events.
        input.AddWorldListener(*area);
    }
    // Opens a new frame for the finger, which renews its allowance of one press or lift. The lift
    // owed by a tap is also made here.
    void Frame() { finger.BeginFrame(); }
};

// The button covers 70 to 470 across and 380 to 580 in height, so the first point is its centre
// and the second lies well outside it.
const Vec2 ON_BUTTON{270.0f, 480.0f};
const Vec2 OPEN_GROUND{270.0f, 150.0f};
} // namespace

TEST(Finger, ATapPressesThisFrameAndLiftsOnTheNextSoTheButtonIsClickedOnce)
{
    FingerScene scene;
    scene.Frame();
    scene.finger.Tap(ON_BUTTON);
    EXPECT_TRUE(scene.finger.IsDown());
    EXPECT_TRUE(scene.button->IsPressed());
    EXPECT_EQ(scene.clicks, 0);

    // Beginning the frame is enough to lift the finger, and the click comes with the lift. The
    // further frame below shows that the tap leaves nothing behind to click again.
    scene.Frame();
    EXPECT_FALSE(scene.finger.IsDown());
    EXPECT_EQ(scene.clicks, 1);
    scene.Frame();
    EXPECT_EQ(scene.clicks, 1);
}

TEST(Finger, TakesOnePressOrLiftPerFrame)
{
    struct Case
    {
        const char* name;
        void (*act)(Finger&); // run on one frame, right after a press on the same frame
        std::vector<std::string> expected;
    };
    // In each row the press has used up the frame, so the area has heard one "down" and the finger
    // stays down.
    const std::vector<Case> cases = {
        {"a lift on the press's frame waits", [](Finger& f) { f.Lift(); }, {"down"}},
        {"a second press on the press's frame is dropped", [](Finger& f) { f.Press(OPEN_GROUND); }, {"down"}},
        {"a tap on the press's frame is dropped", [](Finger& f) { f.Tap(OPEN_GROUND); }, {"down"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FingerScene scene;
        scene.Frame();
        scene.finger.Press(OPEN_GROUND);
        c.act(scene.finger);
        EXPECT_EQ(scene.area->events, c.expected);
        EXPECT_TRUE(scene.finger.IsDown());
    }
}

TEST(Finger, APressWhileDownLiftsFirstAndPressesOnALaterFrame)
{
    FingerScene scene;
    scene.Frame();
    scene.finger.Press(OPEN_GROUND);
    scene.Frame();
    // The lift uses up this frame, so the press is not made or remembered; the caller has to ask
    // again on a later frame.
    scene.finger.Press(ON_BUTTON); // lifts
    EXPECT_FALSE(scene.finger.IsDown());
    scene.Frame();
    scene.finger.Press(ON_BUTTON);
    EXPECT_TRUE(scene.button->IsPressed());
    // The second press went to the button, so the area has no second "down".
    EXPECT_EQ(scene.area->events, (std::vector<std::string>{"down", "up"}));
}

TEST(Finger, SlidingAPressedFingerDragsOnTheTouchAreaAndAnUpFingerDoesNot)
{
    FingerScene scene;
    scene.Frame();
    scene.finger.MoveTo(OPEN_GROUND + Vec2(30.0f, 0.0f)); // not down: nothing
    scene.finger.Press(OPEN_GROUND);
    // Slides are not held to one per frame: both drags happen on the frame of the press.
    scene.finger.MoveTo(OPEN_GROUND + Vec2(30.0f, 0.0f));
    scene.finger.MoveTo(OPEN_GROUND + Vec2(30.0f, 0.0f)); // no movement: no event
    scene.finger.MoveTo(OPEN_GROUND + Vec2(30.0f, 40.0f));
    scene.Frame();
    scene.finger.Lift();
    EXPECT_EQ(scene.area->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    // The press position stays where the finger first came down, through the slides and the lift,
    // since steering measures its slide from there.
    EXPECT_EQ(scene.finger.PressPosition(), OPEN_GROUND);
    // A pointer still tracked after the lift would mean that the input system had missed the
    // release.
    EXPECT_EQ(scene.input.TrackedPointers(), 0u);
}
