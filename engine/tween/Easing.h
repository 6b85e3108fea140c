#pragma once
// Standard easing curves: maps a linear progress 0..1 to an eased progress (Back and Elastic
// overshoot on purpose, so results may leave 0..1 between the ends).

namespace engine
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing
{
public:
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f; // Back: how far it swings past the ends
    static constexpr float DEFAULT_AMPLITUDE = 1.0f;     // Elastic: height of the swings
    static constexpr float DEFAULT_PERIOD = 0.3f;        // Elastic: length of one swing (of 1)

    // `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude; `period` is used by
    // Elastic only. Every curve gives 0 at t = 0 and 1 at t = 1.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT,
                          float period = DEFAULT_PERIOD);

    // The curve's name as written in designer data ("OutBack"); false for an unknown name.
    static bool FromName(const char* name, Ease& out);
    static const char* Name(Ease ease);
};
} // namespace engine
