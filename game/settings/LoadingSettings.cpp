/*
 * Overwrites the loading screen's timings and fade curve from a JSON object, one named member at a
 * time.
 */
#include "game/settings/LoadingSettings.h"

#include "game/settings/SettingsJson.h"

namespace game
{
void LoadingSettings::ReadJson(const nlohmann::json& json)
{
    SettingsJson::ReadFloat(json, "LoadingTime", LoadingTime, ASSET_NAME);
    SettingsJson::ReadFloat(json, "FadeTime", FadeTime, ASSET_NAME);
    SettingsJson::ReadCurve(json, "FadeCurve", FadeCurve, ASSET_NAME);
}
} // namespace game
