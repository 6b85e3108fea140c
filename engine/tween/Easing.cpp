/*
 * Computes eased progress from a curve id and converts ids to and from their text names. Evaluate
 * picks the formula, with helpers for the bounce, elastic and power families; many Out curves are
 * the In curve mirrored as 1 - f(1 - t), and InOut curves join two half-size copies at t = 0.5.
 * Names go through one table in both directions. Nothing is stored between calls, and t is not
 * clamped for the caller.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;

// Four arcs of the same parabola, each shifted and raised to meet its neighbours at 1. The first
// lands at t = 1/2.75, about 0.364; the next dips to 0.75 at about 0.545, and later dips are
// shallower, at 0.9375 and 0.984375.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic swing with a given amplitude (at least 1) and period, as an "in" curve.
float InElastic(float t, float amplitude, float period)
{
    // The ends are returned exactly because the formula only comes close: amplitude 1 and period
    // 0.3 would give about -0.0005 at t = 0.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    if (period <= 0.0f)
        period = Easing::DEFAULT_PERIOD;
    float s;
    // asin accepts nothing above 1, so smaller amplitudes are raised to 1. A quarter period is
    // what the other branch yields for amplitude 1.
    if (amplitude < 1.0f)
    {
        amplitude = 1.0f;
        s = period / 4.0f;
    }
    else
    {
        // This phase shift makes the sine equal 1 / amplitude in size at t = 1, so the curve
        // arrives at 1. Amplitude 2 with period 0.3 gives s = 0.025.
        s = period / (2.0f * PI) * std::asin(1.0f / amplitude);
    }
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * PI) / period));
}

// The In curve at half size, then its mirror image. With power 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875; both halves meet at 0.5.
float InOutPower(float t, float power)
{
    if (t < 0.5f)
        return 0.5f * std::pow(2.0f * t, power);
    return 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), power);
}

struct EaseName
{
    Ease ease;
    const char* name;
};

// A new Ease value needs a row here and a case in Evaluate. Without the row FromName cannot find
// it and Name reports "Linear"; without the case it evaluates as linear.
constexpr EaseName NAMES[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
} // namespace

// The third argument means overshoot for Back and amplitude for Elastic. Its default is the Back
// value, so a caller who wants Elastic at amplitude 1 has to pass it.
float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period)
{
    const float s = overshootOrAmplitude;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
        return std::sin(t * HALF_PI);
    case Ease::InOutSine:
        return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return InOutPower(t, 2.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return InOutPower(t, 3.0f);
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return InOutPower(t, 4.0f);
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return InOutPower(t, 5.0f);
    case Ease::InExpo:
        // The power of two never reaches 0 (at t = 0 it is still about 0.001), so that end is set
        // by hand. OutExpo does the same at t = 1.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
            return t <= 0.0f ? 0.0f : 1.0f;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // fmax keeps the root real when t slips past the end: t = 1.01 gives 1 rather than NaN.
        return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
        return t < 0.5f
                   ? 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)))
                   : 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f))) + 1.0f);
    case Ease::InBack:
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot, with a dip
        // to about -0.1.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack:
    {
        // Each half is drawn at half height, so the overshoot is enlarged first. The default
        // 1.70158 becomes about 2.595, which keeps the swing near 0.1, as in InBack.
        const float k = s * 1.525f;
        if (t < 0.5f)
        {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((k + 1.0f) * u - k));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InElastic:
        return InElastic(t, s, period);
    case Ease::OutElastic:
        return 1.0f - InElastic(1.0f - t, s, period);
    case Ease::InOutElastic:
        return t < 0.5f ? 0.5f * InElastic(2.0f * t, s, period)
                        : 1.0f - 0.5f * InElastic(2.0f - 2.0f * t, s, period);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Mirrored bounce first, plain bounce second: t = 0.25 takes OutBounce(0.5) = 0.765625 and
        // gives about 0.117.
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    return t;
}

bool Easing::FromName(const char* name, Ease& out)
{
    for (const EaseName& entry : NAMES)
    {
        // The match is exact, including case, and `out` keeps its value when no name fits.
        if (std::strcmp(entry.name, name) == 0)
        {
            out = entry.ease;
            return true;
        }
    }
    return false;
}

const char* Easing::Name(Ease ease)
{
    for (const EaseName& entry : NAMES)
    {
        if (entry.ease == ease)
            return entry.name;
    }
    return "Linear";
}
} // namespace engine
