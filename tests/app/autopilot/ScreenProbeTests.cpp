// What the autopilot reads off the screen: where buttons are drawn in pixels, whether a press
// would reach them, which button of a window to press, and open ground for the touch area.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autopilot/ScreenProbe.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;
using app::autopilot::ScreenProbe;

namespace
{
// Takes presses without being a button, as the joystick's touch area does.
class TouchArea : public PointerHandler
{
};

struct ProbeScene : UiScene
{
    ScreenProbe probe{world};
    GameObject* window = nullptr;

    ProbeScene() { window = &Element("Window", nullptr, {0.5f, 0.5f}, {0, 0}, {1080, 1920}); }

    Button& AddButton(const std::string& name, Vec2 position, Vec2 size = {300, 120})
    {
        Image& image = Panel(name, window, {0.5f, 0.5f}, position, size);
        return image.Owner().AddComponent<Button>();
    }
};
} // namespace

TEST(ScreenProbe, AButtonsScreenRectFollowsTheCanvasScale)
{
    // The canvas is laid out for 1080 x 1920; the screen has half as many pixels.
    ProbeScene scene;
    Button& button = scene.AddButton("Continue", {0, -300}, {300, 120});
    const auto rect = scene.probe.ScreenRect(button.Owner());
    ASSERT_TRUE(rect.has_value());
    EXPECT_FLOAT_EQ(rect->Width(), 150.0f);
    EXPECT_FLOAT_EQ(rect->Height(), 60.0f);
    EXPECT_FLOAT_EQ(rect->Center().x, 270.0f);
    EXPECT_FLOAT_EQ(rect->Center().y, 480.0f - 150.0f);
    EXPECT_FALSE(scene.probe.ScreenRect(scene.world.CreateObject("Loose")).has_value());
}

TEST(ScreenProbe, PressPointAvoidsWhatCoversTheButton)
{
    struct Case
    {
        const char* name;
        Vec2 coverPosition; // a panel over the button, drawn later
        Vec2 coverSize;
        bool reachable;
        bool centre;
    };
    const std::vector<Case> cases = {
        {"nothing over it: the centre", {2000, 2000}, {10, 10}, true, true},
        {"a badge over the centre: beside it", {0, 0}, {60, 60}, true, false},
        {"a full cover: nowhere", {0, 0}, {400, 200}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProbeScene scene;
        Button& button = scene.AddButton("Continue", {0, 0});
        scene.Panel("Cover", nullptr, {0.5f, 0.5f}, c.coverPosition, c.coverSize);
        const auto point = scene.probe.PressPoint(button.Owner());
        ASSERT_EQ(point.has_value(), c.reachable);
        if (point)
        {
            EXPECT_TRUE(scene.probe.PressReaches(*point, button.Owner()));
            EXPECT_EQ(*point == Vec2(270.0f, 480.0f), c.centre);
        }
    }
}

TEST(ScreenProbe, APressOnAButtonsLabelStillReachesTheButton)
{
    ProbeScene scene;
    Button& button = scene.AddButton("Continue", {0, 0});
    scene.Panel("Label", &button.Owner(), {0.5f, 0.5f}, {0, 0}, {200, 80});
    EXPECT_EQ(scene.probe.PressPoint(button.Owner()), std::optional<Vec2>(Vec2(270.0f, 480.0f)));
}

TEST(ScreenProbe, FindsTheShownPressableButtonByName)
{
    ProbeScene scene;
    Button& hidden = scene.AddButton("NextDay (hidden)", {0, 600});
    hidden.Owner().SetActive(false);
    Button& locked = scene.AddButton("Next_Day locked", {0, 400});
    locked.SetInteractable(false);
    Button& settings = scene.AddButton("Settings Next", {0, 200});
    Button& next = scene.AddButton("Next Day Button", {0, 0});

    EXPECT_EQ(scene.probe.FindButton(*scene.window, {"nextday"}), &next);
    EXPECT_EQ(scene.probe.FindButton(*scene.window, {"next"}), &settings);
    EXPECT_EQ(scene.probe.FindButton(*scene.window, {"next"}, {"settings"}), &next);
    EXPECT_EQ(scene.probe.FindButton(*scene.window, {"continue"}), nullptr);
    EXPECT_EQ(ScreenProbe::Simplified("Next_Day Button-2"), "nextdaybutton2");
}

TEST(ScreenProbe, OpenGroundIsAPointOverNoInterface)
{
    struct Case
    {
        const char* name;
        Vec2 panelPosition;
        Vec2 panelSize;
        bool touchArea; // the panel takes presses, as the joystick's area does
        bool found;
    };
    const std::vector<Case> cases = {
        {"an empty screen", {2000, 2000}, {10, 10}, false, true},
        {"a panel on the lower middle", {0, -400}, {600, 600}, false, true},
        {"a full-screen panel", {0, 0}, {1080, 1920}, false, false},
        {"a full-screen touch area", {0, 0}, {1080, 1920}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProbeScene scene;
        Image& panel = scene.Panel("Panel", nullptr, {0.5f, 0.5f}, c.panelPosition, c.panelSize);
        if (c.touchArea)
            panel.Owner().AddComponent<TouchArea>();
        // A button drawn over the lower middle: never open ground.
        scene.Panel("Button", nullptr, {0.5f, 0.5f}, {0, -400}, {300, 300}).Owner().AddComponent<Button>();
        const auto point = scene.probe.OpenGround();
        ASSERT_EQ(point.has_value(), c.found);
        if (point)
        {
            EXPECT_TRUE(scene.probe.IsOpenGround(*point));
            EXPECT_FALSE(scene.probe.PressReaches(*point, *scene.window));
            EXPECT_NE(*point, Vec2(270.0f, 288.0f)); // the first choice, on the button
        }
    }
}
