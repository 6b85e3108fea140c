#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/AnimationCurve.h"

namespace game
{
// The boot's loading screen: how long it stays up at least and how its layers fade out.
class LoadingSettings
{
public:
    static constexpr const char* ASSET_NAME = "LoadingSettings";

    float LoadingTime = 2.0f; // seconds: the least time the screen stays, and the bar's time scale
    float FadeTime = 0.35f;   // seconds per layer
    engine::AnimationCurve FadeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f); // on 0..1

    // Reads the members it knows; a member of the wrong kind keeps its value with a warning.
    void ReadJson(const nlohmann::json& json);
};
} // namespace game
