/*
 * Checks easing functions and keyframe curves as plain calculations, with no world and no frames.
 * The easing tests sweep a list of eases for shared properties, then compare chosen points with
 * exact values. The curve tests evaluate curves built in code, grown key by key or parsed from
 * JSON. Tables are walked by a loop, and SCOPED_TRACE names the row that failed.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace
{
// Kept by hand: an ease added to the enum is not covered by the sweep below until it is listed
// here.
constexpr Ease ALL_EASES[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};
} // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsName)
{
    for (Ease ease : ALL_EASES)
    {
        SCOPED_TRACE(Easing::Name(ease));
        // The tolerance is looser than in the other tests because an exponential formula may give
        // 2^-10, about 0.00098, at the start instead of exactly 0.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-3f);
        Ease parsed = Ease::Linear;
        // Names must survive a round trip, so a name changed in only one direction of the lookup
        // fails here.
        ASSERT_TRUE(Easing::FromName(Easing::Name(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease unused = Ease::Linear;
    EXPECT_FALSE(Easing::FromName("OutWobble", unused));
}

TEST(Easing, KnownValuesAlongTheCurves)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // In-out curves use half the range for each side: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. Out
    // curves mirror the in curves, so OutBounce 0.765625 and InBounce 0.234375 add up to 1 at the
    // midpoint. The Back curves leave the 0 to 1 range on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, ElasticOvershootsAndItsAmplitudeShapesTheSwing)
{
    float highest = 0.0f;
    // Samples 101 points, both ends included, so the test need not know where the peak lies.
    for (int i = 0; i <= 100; ++i)
        highest = std::fmax(highest, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
    // An amplitude below 1 is treated as 1: the swing never shrinks below the full travel.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.2f, 0.5f),
                    Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f));
    EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.2f, 2.0f), Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f));
}

TEST(AnimationCurve, HermiteSegmentsWithTangents)
{
    struct Case
    {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Keys list time, value, in tangent and out tangent; tangents are slopes, so they scale with
    // the segment's width. For the three-key row at time 2, the segment runs from 1 to 3: the
    // values average to 3, the tangents add 0.125 * 2 * 1 and take away 0.125 * 2 * 2, giving
    // 2.75.
    const Case cases[] = {
        {"linear midpoint", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f), 0.5f, 1.0f},
        {"linear off the ends holds the last value", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f), 1.5f,
         2.0f},
        {"before the first key holds the first value", AnimationCurve::Linear(0.2f, 3.0f, 1.0f, 5.0f), 0.0f,
         3.0f},
        {"flat tangents at a quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"flat tangents midpoint", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"a hump: rises with slope 4, falls back", AnimationCurve({{0, 0, 0, 4}, {1, 0, -4, 0}}), 0.5f, 1.0f},
        {"keys given out of order", AnimationCurve({{1, 1, 0, 0}, {0, 0, 0, 0}}), 0.5f, 0.5f},
        {"an infinite tangent holds a step", AnimationCurve({{0, 0, 0, INFINITY}, {1, 1, 0, 0}}), 0.9f, 0.0f},
        {"three keys, second segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {3, 5, 2, 2}}), 2.0f,
         2.75f},
        {"an empty curve is zero", AnimationCurve(), 0.5f, 0.0f},
        {"constant", AnimationCurve::Constant(0.0f, 1.0f, 7.0f), 0.3f, 7.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder)
{
    AnimationCurve curve;
    curve.AddKey({1.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f});
    // Goes between two existing keys, which neither appending nor prepending would get right.
    curve.AddKey({0.5f, 5.0f});
    ASSERT_EQ(curve.Length(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
}

TEST(AnimationCurve, ReadsDesignerJson)
{
    AnimationCurve curve;
    std::string error;
    // Mixes both key forms; the third number of the array form is the in tangent. The result is
    // the hump from the table above, with 1 at its middle.
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"([
        {"time": 0, "value": 0, "outTangent": 4},
        [1, 0, -4]
    ])"),
                                         curve, error))
        << error;
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);

    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case bad[] = {
        {R"({"time": 0})", "a curve is an array of keys"},
        {R"([{"value": 1}])", "key 0: missing \"time\""},
        {R"([[0, 0], [1]])", "key 1: expected [time, value]"},
        {R"([[0, "high"]])", "key 0: value is not a number"},
        {R"([{"time": 0, "value": 0, "inTangent": null}])", "key 0: inTangent is not a number"},
        {R"([true])", "key 0: expected an object or an array"},
    };
    for (const Case& c : bad)
    {
        SCOPED_TRACE(c.text);
        // A constant 3 makes a partial overwrite visible, since an emptied curve would evaluate to
        // 0. A failed parse must leave the caller's curve as it was.
        AnimationCurve kept = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
        std::string message;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(c.text), kept, message));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_FLOAT_EQ(kept.Evaluate(0.5f), 3.0f);
    }
}
