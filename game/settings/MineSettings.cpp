/*
 * Fills the mine's settings from a JSON object and converts its price list both ways. ReadJson
 * reads the plain values itself but hands the price list to ConvertJsonToConfig, so a list inside
 * the settings and a separate price document pass the same check. ConvertConfigToJson turns the
 * current list back into escaped text.
 */
#include "game/settings/MineSettings.h"

#include "engine/core/Log.h"
#include "game/progress/JsonHelper.h"
#include "game/settings/SettingsJson.h"

#include <nlohmann/json.hpp>

namespace game
{
bool MineSettings::ConvertJsonToConfig(std::string_view jsonData)
{
    auto parsed = JsonHelper::Convert<std::vector<PriceData>>(std::string(jsonData));
    if (!parsed)
    {
        engine::Log::Warning("The mine price document is empty, not JSON or not a price list; the current "
                             "price stays");
        return false;
    }
    // Reached only after the whole document has parsed, so a bad one never leaves the list half
    // replaced.
    UnlockPriceData = std::move(*parsed);
    return true;
}

void MineSettings::ReadJson(const nlohmann::json& json)
{
    SettingsJson::ReadInt(json, "UnlockLevelIndex", UnlockLevelIndex, ASSET_NAME);
    SettingsJson::ReadFloat(json, "FuelCapacity", FuelCapacity, ASSET_NAME);
    SettingsJson::ReadFloat(json, "FuelValueAtGameStartup", FuelValueAtGameStartup, ASSET_NAME);
    SettingsJson::ReadFloat(json, "FuelTickDelay", FuelTickDelay, ASSET_NAME);
    SettingsJson::ReadInt(json, "ResourceCountInSingleModel", ResourceCountInSingleModel, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ConveyorMovementSpeed", ConveyorMovementSpeed, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ConveyorSecondPartMovementSpeed", ConveyorSecondPartMovementSpeed,
                            ASSET_NAME);
    SettingsJson::ReadFloat(json, "ConveyorRotationSpeed", ConveyorRotationSpeed, ASSET_NAME);
    SettingsJson::ReadFloat(json, "DelayBeforeDeliveryCurrency", DelayBeforeDeliveryCurrency, ASSET_NAME);
    SettingsJson::ReadFloat(json, "SpawnCurrencyItemDelay", SpawnCurrencyItemDelay, ASSET_NAME);
    SettingsJson::ReadFloat(json, "FullDeliveryTime", FullDeliveryTime, ASSET_NAME);
    SettingsJson::ReadCurve(json, "DistributeCurrencyCurve", DistributeCurrencyCurve, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ResourceTransferDelay", ResourceTransferDelay, ASSET_NAME);
    SettingsJson::ReadFloat(json, "ScrollSpeed", ScrollSpeed, ASSET_NAME);
    // The kind is checked first because get<std::string>() throws on a value that is not a string.
    if (auto it = json.find("ScrollMaterial"); it != json.end() && it->is_string())
        ScrollMaterial = it->get<std::string>();
    // Dumped back to text because ConvertJsonToConfig takes a string. Its result can be ignored: a
    // list that fails to parse leaves the old one in place.
    if (auto it = json.find("UnlockPriceData"); it != json.end())
        ConvertJsonToConfig(it->dump());
}

void MineSettings::ConvertConfigToJson()
{
    FormattedJsonData = JsonHelper::EscapeQuotes(nlohmann::json(UnlockPriceData).dump());
}
} // namespace game
