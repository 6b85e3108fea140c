// The finger as input: touch down, drags and lift, the speed measured from the touch-down point
// and the smoothed direction, and the visible stick that only shows on the game window.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/player/JoystickController.h"
#include "game/player/UIJoystick.h"
#include "game/ui/EmptyGraphics.h"
#include "game/ui/GameWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UISystem.h"

namespace game
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;
const engine::Vec2 SCREEN{1000.0f, 2000.0f}; // pixels: one viewport unit is 1000 px across

// Sends injected pointer events through the input system to a full-screen touch area. The
// JoystickController on that area turns them into speed, direction and events, and the UIJoystick
// beside it moves and fades the ring. The order of the members matters: the canvas and input
// systems are built on the world, so the world comes first.
struct JoystickTest : testing::Test
{
    engine::World world;
    engine::ui::CanvasSystem canvases{world};
    engine::input::InputSystem input{world};
    UISystem* ui = nullptr;
    JoystickController* joystick = nullptr;
    UIJoystick* stick = nullptr;
    engine::ui::Image* ring = nullptr;
    std::vector<std::string> events;
    // Declared last, so the subscriptions are released before the event list that their handlers
    // write to.
    std::vector<engine::Subscription> subscriptions;

    void SetUp() override
    {
        canvases.SetScreenSize(SCREEN);
        world.BeginBuild();
        engine::GameObject& root = world.CreateObject("UI");
        root.AddComponent<engine::ui::RectTransform>();
        auto& canvas = root.AddComponent<engine::ui::Canvas>();
        canvas.SetScreenSize(SCREEN);
        engine::GameObject& area = world.CreateObject("TouchArea", &root.GetTransform());
        area.AddComponent<engine::ui::RectTransform>().Stretch();
        area.AddComponent<EmptyGraphics>();
        joystick = &area.AddComponent<JoystickController>();
        stick = &area.AddComponent<UIJoystick>();
        engine::GameObject& background = world.CreateObject("Ring", &area.GetTransform());
        // {500, 400} is the ring's place at rest, which the last test expects it to return to
        // after a lift.
        background.AddComponent<engine::ui::RectTransform>().Place({0.0f, 0.0f}, {500.0f, 400.0f},
                                                                   {200.0f, 200.0f});
        ring = &background.AddComponent<engine::ui::Image>();
        // The ring lies on top of the touch area, and as a raycast target it could take the touch
        // away from it.
        ring->SetRaycastTarget(false);
        stick->SetBackground(background.GetComponent<engine::ui::RectTransform>());
        engine::GameObject& windows = world.CreateObject("Windows", &root.GetTransform());
        windows.AddComponent<engine::ui::RectTransform>().Stretch();
        for (const char* name : {"GameWindow", "MainWindow"})
        {
            engine::GameObject& w = world.CreateObject(name, &windows.GetTransform());
            w.AddComponent<engine::ui::RectTransform>().Stretch();
            if (std::string(name) == "GameWindow")
                w.AddComponent<GameWindow>();
            else
                w.AddComponent<MainWindow>();
        }
        ui = &root.AddComponent<UISystem>();
        ui->SetWindowsContainer(&windows);
        ui->SetCamera(&canvas);
        ui->Find<GameWindow>(); // windows are found when the manager wakes
        world.EndBuild(nullptr);
        // The casts give both pointers the common base type that the braced list needs.
        for (Window* w :
             {static_cast<Window*>(ui->Find<GameWindow>()), static_cast<Window*>(ui->Find<MainWindow>())})
            w->Construct(nullptr, *ui);
        joystick->Construct(*ui);
        subscriptions.push_back(joystick->Clicked.Subscribe([this] { events.push_back("clicked"); }));
        subscriptions.push_back(joystick->Released.Subscribe([this] { events.push_back("released"); }));
        // Offsets are cut to whole pixels, so the tests can compare plain strings.
        subscriptions.push_back(joystick->Dragged.Subscribe(
            [this](engine::Vec2 d)
            { events.push_back("dragged " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y))); }));
        world.RunFrame(FRAME);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(FRAME);
    }
};

TEST_F(JoystickTest, ATapInsideTheInnerRadiusGivesNoSpeedButStillClicksAndReleases)
{
    // Radii are measured in screen widths: 0.05 is 50 pixels here, and the finger moves only 20.
    joystick->_minRad = 0.05f;
    input.InjectPointerDown({500.0f, 500.0f});
    input.InjectPointerMove({520.0f, 500.0f}); // 0.02 of the screen: inside
    Frames(5);
    EXPECT_TRUE(joystick->IsHolding());
    EXPECT_FLOAT_EQ(joystick->Speed(), 0.0f);
    EXPECT_FLOAT_EQ(joystick->InputDirection().x, 0.0f);
    input.InjectPointerUp({520.0f, 500.0f});
    Frames(1);
    EXPECT_FALSE(joystick->IsHolding());
    // Five frames passed while holding, yet there is one drag entry, and the lift at the same
    // point adds no second one.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "dragged 20,0", "released"}));
}

TEST_F(JoystickTest, SpeedGrowsWithTheDistanceFromTheTouchDownPointAndNeverDropsBelowATenthOnceOut)
{
    // Between the radii the speed is (distance - min) / (max - min). At 0.2 that is 0.1 / 0.2 =
    // 0.5, and at 0.4 it would be 1.5 but is held at 1.
    joystick->_minRad = 0.1f;
    joystick->_maxRad = 0.3f;
    // 1000 / 60 is far above one, so a single frame covers the whole way to the target direction.
    joystick->_lerpPower = 1000.0f; // no smoothing: the direction follows at once
    struct Step
    {
        float x;
        float speed;
    } steps[] = {
        {550.0f, 0.0f}, // 0.05: inside
        {700.0f, 0.5f}, // 0.2: half way between the radii
        {900.0f, 1.0f}, // 0.4: past the outer radius
        {500.0f, 0.1f}, // back on the anchor: out once, so at least a tenth
    };
    // One touch serves all the steps, so their order matters. The first must come before the
    // finger has left the inner radius, and the last gives 0.1 instead of 0 only because earlier
    // steps went outside.
    input.InjectPointerDown({500.0f, 500.0f});
    for (const Step& step : steps)
    {
        input.InjectPointerMove({step.x, 500.0f});
        Frames(1);
        EXPECT_NEAR(joystick->Speed(), step.speed, 1e-4f) << step.x;
    }
    EXPECT_FLOAT_EQ(joystick->InputDirection().x, 0.0f) << "on the anchor the direction is zero";
    input.InjectPointerMove({500.0f, 800.0f});
    Frames(1);
    EXPECT_NEAR(joystick->InputDirection().y, 1.0f, 1e-4f) << "a unit direction, up the screen";
}

TEST_F(JoystickTest, EqualRadiiGiveATenthOutsideAndTheDirectionEasesByTheLerpPower)
{
    // With equal radii there is no span to interpolate over, since max - min is zero. The finger
    // is 0.3 out, yet the expected speed is the minimum of a tenth.
    joystick->_minRad = joystick->_maxRad = 0.1f;
    joystick->_lerpPower = 6.0f;
    input.InjectPointerDown({500.0f, 500.0f});
    input.InjectPointerMove({800.0f, 500.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(joystick->Speed(), 0.1f);
    // One frame covers 6 / 60 = 0.1 of the way from zero to the unit direction.
    EXPECT_NEAR(joystick->InputDirection().x, 6.0f * FRAME, 1e-4f);
    // If each frame leaves 0.9 of the remaining gap, about 0.000003 is left after these frames,
    // well within the tolerance.
    Frames(120);
    EXPECT_NEAR(joystick->InputDirection().x, 1.0f, 1e-3f);
    // Counted after the click and the drag, so only events raised by holding still could change
    // it.
    const size_t before = events.size();
    Frames(30);
    EXPECT_EQ(events.size(), before) << "holding still raises nothing";
    EXPECT_FLOAT_EQ(joystick->Speed(), 0.1f);
}

TEST_F(JoystickTest, TheStickJumpsUnderTheFingerAndShowsOnlyOnTheGameWindow)
{
    auto* rect = ring->Owner().GetComponent<engine::ui::RectTransform>();
    ui->ShowWindow<GameWindow>();
    Frames(1);
    input.InjectPointerDown({300.0f, 900.0f});
    // Half a second, enough for the fade to finish before the alpha is compared.
    Frames(30);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{300.0f, 900.0f}));
    EXPECT_NEAR(stick->CurrentAlpha(), stick->_activeAlpha, 1e-4f);

    // The finger is still down, so the window change alone must hide the stick.
    ui->ShowWindow<MainWindow>();
    Frames(30);
    EXPECT_NEAR(stick->CurrentAlpha(), 0.0f, 1e-4f) << "faded out off the game window";
    // The lift still sends the ring back to its resting place although the stick is hidden.
    // Position and visibility are handled separately.
    input.InjectPointerUp({300.0f, 900.0f});
    Frames(30);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{500.0f, 400.0f})) << "back at rest";
    EXPECT_NEAR(stick->CurrentAlpha(), 0.0f, 1e-4f) << "a lift off the game window does not show it";
}
} // namespace
} // namespace game
