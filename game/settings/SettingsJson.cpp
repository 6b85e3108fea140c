/*
 * Reads designer values from JSON files over the built-in ones. LoadAsset gives the parsed object
 * or null, and the result can go straight to the readers: find on a non-object returns end, so
 * with null each reader leaves its value alone.
 */
#include "game/settings/SettingsJson.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game
{
namespace
{
void WrongKind(const std::string& asset, const char* member, const char* expected)
{
    engine::Log::Warning("settings " + asset + ": \"" + member + "\" is not " + expected +
                         "; the built-in value is kept");
}
} // namespace

void SettingsJson::ReadFloat(const nlohmann::json& json, const char* member, float& value,
                             const std::string& asset)
{
    auto it = json.find(member);
    // A missing member is normal and raises no warning; only a wrong kind does.
    if (it == json.end())
        return;
    // Whole numbers pass too: 3 is read as 3.0f.
    if (!it->is_number())
        return WrongKind(asset, member, "a number");
    value = it->get<float>();
}

void SettingsJson::ReadInt(const nlohmann::json& json, const char* member, int& value,
                           const std::string& asset)
{
    auto it = json.find(member);
    if (it == json.end())
        return;
    // 5.0 is refused, because the parser stores it as a floating-point number although it is
    // whole.
    if (!it->is_number_integer())
        return WrongKind(asset, member, "an integer");
    value = it->get<int>();
}

void SettingsJson::ReadCurve(const nlohmann::json& json, const char* member, engine::AnimationCurve& value,
                             const std::string& asset)
{
    auto it = json.find(member);
    if (it == json.end())
        return;
    if (!it->is_array() || it->empty())
        return WrongKind(asset, member, "a list of curve keys");
    // Keys gather here first, so a bad third key leaves the old curve whole instead of half
    // replaced.
    std::vector<engine::Keyframe> keys;
    for (const auto& key : *it)
    {
        // contains has to come before key[...], since operator[] on a const object requires the
        // member to exist.
        if (!key.is_object() || !key.contains("time") || !key.contains("value") || !key["time"].is_number() ||
            !key["value"].is_number())
            return WrongKind(asset, member, "a list of curve keys");
        engine::Keyframe frame;
        frame.time = key["time"].get<float>();
        frame.value = key["value"].get<float>();
        frame.inTangent = key.value("inTangent", 0.0f);
        frame.outTangent = key.value("outTangent", 0.0f);
        keys.push_back(frame);
    }
    value = engine::AnimationCurve(std::move(keys));
}

nlohmann::json SettingsJson::LoadAsset(const std::string& folder, const std::string& assetName)
{
    const std::string path = folder + "/" + assetName + ".json";
    std::ifstream file(path);
    if (!file)
        return nullptr;
    std::stringstream text;
    text << file.rdbuf();
    // The false turns parse exceptions off: broken or empty text gives a discarded value, which
    // fails the object test below just as a top-level array does.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object())
    {
        engine::Log::Warning("settings " + assetName + ": " + path +
                             " cannot be read; built-in values are used");
        return nullptr;
    }
    return json;
}
} // namespace game
