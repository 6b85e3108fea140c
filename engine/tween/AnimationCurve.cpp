/*
 * Stores keyframes ordered by time and interpolates between neighbouring keys. The constructors
 * sort and AddKey inserts in place, and Evaluate's binary search depends on that order. The
 * factory functions and FromJson all build their curves through the sorting constructor, so their
 * input may come in any time order.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine
{
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys))
{
    // The stable sort keeps keys of equal time in the order given, so two keys at one time form a
    // jump whose second key is the value after it.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float span = timeEnd - timeStart;
    // With both tangents equal to this slope the cubic becomes a straight line: (0, 0) to (2, 10)
    // gives 5. Equal times get slope 0 instead of a division by zero.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Zero tangents give the blend 3s² - 2s³, so a quarter of the way through, about 0.156 of the
    // change is done.
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

bool AnimationCurve::FromJson(const nlohmann::json& document, AnimationCurve& out, std::string& error)
{
    if (!document.is_array())
    {
        error = "a curve is an array of keys";
        return false;
    }
    std::vector<Keyframe> keys;
    keys.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i)
    {
        const nlohmann::json& item = document[i];
        const std::string where = "key " + std::to_string(i) + ": ";
        Keyframe key;
        // Both tables share one index, which is also the order of the array form: [0, 1, 2] sets
        // time, value and inTangent, and leaves outTangent at 0.
        float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
        const char* names[] = {"time", "value", "inTangent", "outTangent"};
        if (item.is_array())
        {
            if (item.size() < 2 || item.size() > 4)
            {
                error = where + "expected [time, value] with up to two tangents";
                return false;
            }
            for (std::size_t f = 0; f < item.size(); ++f)
            {
                if (!item[f].is_number())
                {
                    error = where + names[f] + " is not a number";
                    return false;
                }
                *fields[f] = item[f].get<float>();
            }
        }
        else if (item.is_object())
        {
            for (std::size_t f = 0; f < 4; ++f)
            {
                auto it = item.find(names[f]);
                if (it == item.end())
                {
                    // Time and value are required; a missing tangent keeps the Keyframe default.
                    if (f < 2)
                    {
                        error = where + "missing \"" + names[f] + "\"";
                        return false;
                    }
                    continue;
                }
                if (!it->is_number())
                {
                    error = where + names[f] + " is not a number";
                    return false;
                }
                *fields[f] = it->get<float>();
            }
        }
        else
        {
            error = where + "expected an object or an array";
            return false;
        }
        keys.push_back(key);
    }
    // `out` is first touched here, after every key has passed, so an earlier error return leaves
    // it unchanged.
    out = AnimationCurve(std::move(keys));
    return true;
}

void AnimationCurve::AddKey(Keyframe key)
{
    // Inserts after keys of equal time, matching the tie order of the constructor's stable sort.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0.0f;
    // These two end checks also guarantee that the search below finds a key with another before
    // it. A single-key curve is answered here.
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;

    // First key strictly after `time`; the segment is [next - 1, next].
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    // An infinite tangent on either side of the segment holds the left value until the next key.
    // It must be caught before the blend, where infinity times a zero weight would give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor `span`. With flat
    // keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
} // namespace engine
