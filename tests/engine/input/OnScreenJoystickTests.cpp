/*
 * Feeds presses and drags on a touch area through an input system and compares the stick's value
 * and handle position with worked numbers. The scene puts the stick on a full-screen area with a
 * background and a handle under it, and a subclass records what reaches the input hook. Offsets
 * are in pixels and handle positions in canvas units, so one unit of input is 75 of the first and
 * 150 of the second.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/engine/canvas/UiTestKit.h"

using namespace uitest;
using engine::input::InputSystem;

namespace
{
// Remembers what the input hook was given, like a following stick would use it.
class RecordingStick : public OnScreenJoystick
{
public:
    // A length cannot be negative, so -1 means the hook has not run yet.
    float magnitude = -1.0f;
    Vec2 normalised{0.0f};
    Vec2 radius{0.0f};

protected:
    void HandleInput(float m, Vec2 n, Vec2 r) override
    {
        magnitude = m;
        normalised = n;
        radius = r;
        OnScreenJoystick::HandleInput(m, n, r);
    }
};

// A full-screen touch area holding the stick; its 300-unit background sits at canvas (540, 600),
// screen (270, 300) on the half-scale 540 x 960 screen, so one unit of input is 75 pixels.
struct StickScene : UiScene
{
    InputSystem input{world};
    RecordingStick* stick = nullptr;
    RectTransform* handle = nullptr;
    const Vec2 centre{270.0f, 300.0f};

    StickScene()
    {
        GameObject& area = world.CreateObject("TouchArea", &root->GetTransform());
        area.AddComponent<RectTransform>().Stretch();
        area.AddComponent<HitArea>();
        stick = &area.AddComponent<RecordingStick>();
        Image& background = Panel("Background", &area, {0.5f, 0.0f}, {0, 600}, {300, 300});
        background.GetRectTransform().SetPivot({0.5f, 0.5f});
        // With the pivot in the middle this position is the background's centre, which the pixel
        // offsets in the tests start from.
        background.GetRectTransform().SetAnchoredPosition({0, 600});
        Image& knob = Panel("Handle", &background.Owner(), {0.5f, 0.5f}, {0, 0}, {120, 120});
        stick->SetBackground(&background.GetRectTransform());
        stick->SetHandle(&knob.GetRectTransform());
        handle = &knob.GetRectTransform();
    }
};

void ExpectVec(Vec2 actual, Vec2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
} // namespace

TEST(OnScreenJoystick, TheHandleFollowsTheFingerInsideTheBackground)
{
    struct Case
    {
        const char* what;
        JoystickAxis axis;
        float deadZone;
        Vec2 offset; // pixels from the background's centre
        Vec2 input;
    };
    // Offsets divide by 75: 37.5 gives 0.5, and 150 gives 2, cut to 1. With a dead zone of 0.2,
    // 7.5 gives 0.1 and so zero, while 22.5 gives 0.3 and is passed on as it is, not rescaled from
    // the zone's edge.
    const Case cases[] = {
        {"half way right", JoystickAxis::Both, 0.0f, {37.5f, 0.0f}, {0.5f, 0.0f}},
        {"past the rim is clamped to length one", JoystickAxis::Both, 0.0f, {150.0f, 0.0f}, {1.0f, 0.0f}},
        {"diagonal past the rim", JoystickAxis::Both, 0.0f, {-150.0f, -150.0f}, {-0.70711f, -0.70711f}},
        {"inside the dead zone", JoystickAxis::Both, 0.2f, {7.5f, 0.0f}, {0.0f, 0.0f}},
        {"just outside the dead zone", JoystickAxis::Both, 0.2f, {22.5f, 0.0f}, {0.3f, 0.0f}},
        {"horizontal only", JoystickAxis::Horizontal, 0.0f, {30.0f, 30.0f}, {0.4f, 0.0f}},
        {"vertical only", JoystickAxis::Vertical, 0.0f, {30.0f, 30.0f}, {0.0f, 0.4f}},
    };
    for (const Case& c : cases)
    {
        StickScene scene;
        scene.stick->SetAxis(c.axis);
        scene.stick->SetDeadZone(c.deadZone);
        scene.input.InjectPointerDown(scene.centre + c.offset); // a press is handled as a drag
        ExpectVec(scene.stick->Input(), c.input, c.what);
        ExpectVec(scene.handle->AnchoredPosition(), c.input * 150.0f, c.what);
        EXPECT_EQ(scene.stick->radius, Vec2(150.0f)) << c.what;
        scene.input.InjectPointerUp(scene.centre + c.offset);
        ExpectVec(scene.stick->Input(), {0.0f, 0.0f}, c.what);
        ExpectVec(scene.handle->AnchoredPosition(), {0.0f, 0.0f}, c.what);
    }
}

TEST(OnScreenJoystick, DragsUpdateTheInputAndTheHookSeesTheRawValue)
{
    StickScene scene;
    scene.stick->SetHandleRange(0.5f);
    scene.input.InjectPointerDown(scene.centre);
    scene.input.InjectPointerMove(scene.centre + Vec2{0.0f, 150.0f});
    // 150 pixels / 75 = 2: the hook gets the length before clamping, while Input() is cut to 1 and
    // the handle moves 1 x 150 x 0.5 = 75 units.
    EXPECT_FLOAT_EQ(scene.stick->magnitude, 2.0f);
    ExpectVec(scene.stick->normalised, {0.0f, 1.0f}, "up");
    ExpectVec(scene.stick->Input(), {0.0f, 1.0f}, "up");
    ExpectVec(scene.handle->AnchoredPosition(), {0.0f, 75.0f}, "half the range");
}

TEST(OnScreenJoystick, SnappingRoundsEachAxisByTheInputsDirection)
{
    struct Case
    {
        Vec2 offset;
        float horizontal;
        float vertical;
    };
    // Direction decides, not size: (67.5, 15) is (0.9, 0.2), and its small upward part is dropped
    // because the stick points mostly sideways. On the diagonal both axes count, so both snap to a
    // whole step.
    const Case cases[] = {
        {{67.5f, 15.0f}, 1.0f, 0.0f},     // mostly right
        {{-15.0f, 60.0f}, 0.0f, 1.0f},    // mostly up
        {{-45.0f, -45.0f}, -1.0f, -1.0f}, // diagonal
        {{0.0f, 0.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        StickScene scene;
        scene.stick->SetSnap(true, true);
        scene.input.InjectPointerDown(scene.centre + c.offset);
        EXPECT_EQ(scene.stick->Horizontal(), c.horizontal) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(scene.stick->Vertical(), c.vertical) << c.offset.x << "," << c.offset.y;
    }
}
