#pragma once
// A designer curve: keyframes with in and out tangents, evaluated piecewise as cubic Hermite
// segments. Outside the keys the curve holds the first or last value.
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine
{
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key (value per unit of time)
    float outTangent = 0.0f; // slope leaving the key; an infinite tangent holds the value (a step)
};

class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: starts and ends gently.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Reads designer data: an array of keys, each {"time", "value", "inTangent", "outTangent"}
    // (tangents optional, 0 by default) or [time, value, inTangent, outTangent]. On bad data returns
    // false with `error` saying which key is wrong, and leaves `out` as it was.
    static bool FromJson(const nlohmann::json& document, AnimationCurve& out, std::string& error);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

    void AddKey(Keyframe key); // keeps the keys ordered by time
    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::size_t Length() const { return _keys.size(); }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys; // ordered by time
};
} // namespace engine
