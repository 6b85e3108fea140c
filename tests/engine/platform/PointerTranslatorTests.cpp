/*
 * Checks how raw pointer samples, given in points from the top left, become window events in
 * pixels from the bottom left, and how a size flag is parsed. SetSizes comes before Translate
 * because the scale and the vertical flip depend on both sizes. A translator remembers pressed
 * pointers between calls, so the order of the samples matters in these tests.
 */
#include <gtest/gtest.h>

#include "engine/platform/PointerTranslator.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace
{
PointerSample Sample(PointerPhase phase, PointerKind kind, int id, Vec2 point, bool synthetic = false)
{
    return {.phase = phase, .kind = kind, .id = id, .point = point, .synthetic = synthetic};
}
} // namespace

TEST(PointerTranslator, ConvertsToPixelsFromTheBottomLeftWithDeltas)
{
    PointerTranslator t;
    t.SetSizes({540, 960}, {1080, 1920}); // a high-DPI screen: two pixels per point
    WindowEvent e;
    ASSERT_TRUE(t.Translate(Sample(PointerPhase::Down, PointerKind::Touch, 3, {100.0f, 10.0f}), e));
    EXPECT_EQ(e.type, WindowEventType::PointerDown);
    // Both axes double, then y is flipped against the pixel height: 100 becomes 200, and 10
    // becomes 1920 - 20 = 1900. The move lands on (220, 1880), which gives the delta (20, -20)
    // below.
    EXPECT_EQ(e.position, Vec2(200.0f, 1900.0f));
    EXPECT_EQ(e.pointerId, 3);
    ASSERT_TRUE(t.Translate(Sample(PointerPhase::Move, PointerKind::Touch, 3, {110.0f, 20.0f}), e));
    EXPECT_EQ(e.type, WindowEventType::PointerMove);
    EXPECT_EQ(e.delta, Vec2(20.0f, -20.0f)) << "moving down the screen is a negative y delta";
    ASSERT_TRUE(t.Translate(Sample(PointerPhase::Up, PointerKind::Touch, 3, {110.0f, 25.0f}), e));
    EXPECT_EQ(e.type, WindowEventType::PointerUp);
    EXPECT_EQ(e.delta, Vec2(0.0f, -10.0f));
    EXPECT_EQ(t.ActivePointers(), 0u);
}

TEST(PointerTranslator, DropsWhatMakesNoPress)
{
    struct Case
    {
        const char* what;
        PointerSample sample;
    };
    const Case cases[] = {
        {"the mouse twin of a touch", Sample(PointerPhase::Down, PointerKind::Mouse, 1, {5, 5}, true)},
        {"the touch twin of a mouse", Sample(PointerPhase::Down, PointerKind::Touch, 0, {5, 5}, true)},
        {"a hovering mouse", Sample(PointerPhase::Move, PointerKind::Mouse, 1, {5, 5})},
        {"a release never pressed", Sample(PointerPhase::Up, PointerKind::Touch, 9, {5, 5})},
    };
    for (const Case& c : cases)
    {
        // A new translator for each case keeps a press left by one row from changing the result of
        // the next.
        PointerTranslator t;
        t.SetSizes({100, 100}, {100, 100});
        WindowEvent e;
        EXPECT_FALSE(t.Translate(c.sample, e)) << c.what;
        EXPECT_EQ(t.ActivePointers(), 0u) << c.what;
    }
}

TEST(PointerTranslator, FingersKeepSeparateDeltas)
{
    PointerTranslator t;
    t.SetSizes({100, 100}, {100, 100});
    WindowEvent e;
    t.Translate(Sample(PointerPhase::Down, PointerKind::Touch, 1, {10, 10}), e);
    t.Translate(Sample(PointerPhase::Down, PointerKind::Touch, 2, {50, 50}), e);
    t.Translate(Sample(PointerPhase::Move, PointerKind::Touch, 2, {55, 50}), e);
    EXPECT_EQ(e.delta, Vec2(5.0f, 0.0f));
    t.Translate(Sample(PointerPhase::Move, PointerKind::Touch, 1, {10, 12}), e);
    // Finger 1 is measured from its own last point, (10, 10). Measured from finger 2's last point,
    // (55, 50), the delta would be (-45, 38).
    EXPECT_EQ(e.delta, Vec2(0.0f, -2.0f));
    EXPECT_EQ(t.ActivePointers(), 2u);
}

TEST(Window, ParsesTheSizeFlag)
{
    struct Case
    {
        const char* text;
        std::optional<IVec2> expected;
    };
    // Exactly two positive numbers joined by one x are accepted. 99999x10 has the right form but
    // is still refused, so there is an upper limit as well as a lower one.
    const Case cases[] = {
        {"540x960", IVec2(540, 960)}, {"1080x1920", IVec2(1080, 1920)}, {"x960", std::nullopt},
        {"540x", std::nullopt},       {"0x960", std::nullopt},          {"540x960x2", std::nullopt},
        {"-5x10", std::nullopt},      {"99999x10", std::nullopt},       {"abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window::ParseSize(c.text), c.expected) << c.text;
}
