#pragma once
// Readers of designer values in settings files: a value of the wrong kind is reported and the
// setting keeps its built-in value, so a slip in a file never stops the game.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"

namespace game
{
class SettingsJson
{
public:
    static void ReadFloat(const nlohmann::json& json, const char* member, float& value,
                          const std::string& asset);
    static void ReadInt(const nlohmann::json& json, const char* member, int& value, const std::string& asset);
    // A curve is an array of keys {"time", "value", "inTangent", "outTangent"}.
    static void ReadCurve(const nlohmann::json& json, const char* member, engine::AnimationCurve& value,
                          const std::string& asset);
    // The parsed file "<folder>/<assetName>.json"; null (with a warning when it exists but cannot be
    // read) when there is none.
    static nlohmann::json LoadAsset(const std::string& folder, const std::string& assetName);
};
} // namespace game
